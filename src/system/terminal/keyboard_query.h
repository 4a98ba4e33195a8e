#pragma once

#include <string>
#include <string_view>

#include "system/terminal/control_strings.h"

namespace arcscope {

// The terminal's answer to the keyboard query: CSI ? u (the kitty keyboard
// protocol's flags) followed by CSI c (primary device attributes, which
// every terminal answers). Fed the bytes that come back, it tells whether
// the protocol's answer CSI ? flags u came, whether the device attributes
// CSI ? ... c came (the end of the answer), and keeps every other byte, in
// order: keys typed meanwhile. Pure.
class KeyboardQueryAnswer {
 public:
  static constexpr std::string_view kQuery = control::kKeyboardQuery;

  void feed(std::string_view bytes);
  // No more bytes come: a sequence begun but not ended was typed keys.
  void finish();

  bool hasProtocol() const { return protocol_; }
  bool complete() const { return complete_; }
  // Whether an answer sequence has begun and not yet ended.
  bool midSequence() const { return !held_.empty(); }
  const std::string& otherBytes() const { return other_; }

 private:
  void endSequence(char final);

  std::string held_;  // an answer sequence under way, ESC first
  std::string other_;
  bool protocol_ = false;
  bool complete_ = false;
};

}  // namespace arcscope
