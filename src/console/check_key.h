#pragma once

namespace arcscope {

// What a key press is to the keyboard check between steps. The key's
// meaning to the reply editor is told apart from this: a key may be both
// (Ctrl+PrtSc records a printer echo and goes on as an ignored key).
enum class CheckKey {
  Ordinary,     // any other key: goes on to the editor; during a pause it ends the pause
  Break,        // Ctrl+Break (Ctrl+Pause), Alt not held; also Ctrl+C
  Pause,        // Ctrl+NumLock, Alt not held
  PrinterEcho,  // Ctrl+PrtSc (the key also goes on to the editor, as an ignored key)
  AltConsumed,  // Ctrl+Break or Ctrl+NumLock with Alt held: consumed, no event
  PauseExempt,  // Ins, Caps Lock, Num Lock, Scroll Lock, Alt alone: consumed during a pause
  Modifier,     // Ctrl or Shift alone: does not end a pause; goes on (an ignored key)
};

}  // namespace arcscope
