#pragma once

#include <optional>
#include <string>

#include "console/byte_keys.h"
#include "console/reply_editor.h"
#include "console/step_check.h"
#include "geometry/numeric_types.h"
#include "platform/keyboard.h"
#include "output/output.h"

namespace arcscope {

// The console questions: "? ", a reply edited until Enter, read as exactly
// one item, and otherwise refused with "Redo from start" and asked again.
// The only ways out other than a value are the break and the end of
// redirected input, which raise their faults.
class ConsoleQuestion {
 public:
  ConsoleQuestion(Output& output, Keyboard& keyboard, StepCheck& steps)
      : output_(output), keyboard_(keyboard), steps_(steps) {}

  std::string askText();
  Single askNumber();

 private:
  // Writes the prompt and runs the reply editor until Enter.
  std::string readReply();
  // The next key, or nothing at the end of redirected input.
  std::optional<Key> nextKey();
  void refuse(std::string_view message);

  Output& output_;
  Keyboard& keyboard_;
  StepCheck& steps_;
  ByteKeyDecoder decoder_;
  std::optional<std::optional<Key>> held_;  // a key read ahead by a type-ahead run
};

}  // namespace arcscope
