#pragma once

#include <vector>

#include "program/console/key.h"
#include "program/console/kitty_key_event.h"

namespace arcscope {

// Appends the keys one kitty key event gives: what the reply editor's key
// table makes of the same key sent in its legacy form, and what the key
// press is to the keyboard check between steps. A release gives no key; a
// repeat counts as a press; text of several code points gives one key each.
//
//   text keys      the text placed as code-page-437 codes (the bell for one
//                  without a code); without text, the key's own character
//   Ctrl+key       the control code's key: Ctrl+A places 1, Ctrl+B is word
//                  left, Ctrl+C the break; Ctrl+[ \ ] likewise, Ctrl+2 (or
//                  Space, @), Ctrl+6 (^) and Ctrl+- (_) the bell
//   Alt+key        the bell with a letter, a digit, '-' or '='
//   Ctrl+Alt+S, P  the pause and the printer echo (ignored keys)
//   Enter, Tab, Backspace, Esc    their editing keys; Shift+Tab the bell
//   keypad         digits and operators their characters, Enter, and the
//                  grey keys' meanings
//   lock keys, Shift, Ctrl, Alt alone    ignored keys
//   Ctrl+Pause     the break; Ctrl+NumLock the pause; Ctrl+PrtSc the printer
//                  echo (with Alt held, Ctrl+Pause and Ctrl+NumLock are
//                  consumed); the keys themselves are ignored keys
//
// Super, Hyper and Meta make keys a PC keyboard could not send: ignored.
// The Caps Lock and Num Lock bits change nothing.
void appendKittyKeys(const KittyKeyEvent& event, std::vector<DecodedKey>& out);

}  // namespace arcscope
