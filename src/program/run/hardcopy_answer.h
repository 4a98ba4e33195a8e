#pragma once

#include <string>
#include <string_view>

namespace arcscope {

// Texts order by their unsigned 8-bit codes from the first; where one is a
// prefix of the other, the shorter is the lesser. No case folding.
bool textLess(std::string_view a, std::string_view b);

// The reply to the hardcopy question after its one rule: anything below "B"
// (the empty reply, digits, most punctuation, "A") becomes "N".
class HardcopyAnswer {
 public:
  explicit HardcopyAnswer(std::string reply);

  // A printout is wanted unless the answer is "N" or "n".
  bool wanted() const { return text_ != "N" && text_ != "n"; }
  // The three empty printer lines are only for exactly "Y".
  bool isYes() const { return text_ == "Y"; }
  const std::string& text() const { return text_; }

 private:
  std::string text_;
};

}  // namespace arcscope
