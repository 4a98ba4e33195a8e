#pragma once

#include <string>
#include <string_view>

#include "figures/numeric_model/numeric_types.h"
#include "program/console/keyboard_check.h"
#include "program/console/reply_editor.h"
#include "program/output/output.h"

namespace arcscope {

// The console questions: "? ", a reply edited until Enter, read as exactly
// one item, and otherwise refused with "Redo from start" and asked again.
// The only ways out other than a value are the break and the end of
// redirected input, which raise their faults.
class ConsoleQuestion {
 public:
  ConsoleQuestion(Output& output, KeyboardCheck& keys) : output_(output), keys_(keys) {}

  std::string askText();
  Single askNumber();

 private:
  // Writes the prompt and runs the reply editor until Enter.
  std::string readReply();
  // Places the characters waiting behind `first` together, with one redraw.
  EditEffect placeTypeAhead(ReplyState& state, Key first);
  void refuseReply(std::string_view message);

  Output& output_;
  KeyboardCheck& keys_;
};

}  // namespace arcscope
