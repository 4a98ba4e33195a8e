#pragma once

namespace arcscope {

// What a key means to the reply editor, whatever device it came from.
enum class EditMeaning {
  Character,   // places `code` at the reply cursor
  Enter,       // ends the reply
  Escape,      // erases the reply
  Backspace,   // deletes left of the cursor
  Delete,      // deletes under the cursor
  Left,        // one character left
  Right,       // one character right, or a space at the end
  Home,        // to position 0
  End,         // to the end of the reply
  WordLeft,    // to the start of the word before the cursor
  WordRight,   // to the start of the next word
  EraseToEnd,  // erases from the cursor to the end
  Insert,      // switches between overwrite and insert mode
  Tab,         // spaces up to the next multiple of 8
  CtrlJ,       // ends insert mode, nothing else
  Break,       // Ctrl+C or Ctrl+Break: the run ends
  Bell,        // a key without a function that sounds the bell
  Ignored,     // a key without a function that does nothing silently
  Redraw,      // not a key: the program was continued after a stop, and the
               // terminal needs the reply drawn again
  Resized,     // not a key: the terminal's window changed its size
};

// One key: its meaning and, for a Character key, the 8-bit code it places.
struct Key {
  EditMeaning name = EditMeaning::Ignored;
  unsigned char code = 0;

  friend bool operator==(const Key&, const Key&) = default;
};

// The key for an editing name: no character code.
constexpr Key editKey(EditMeaning name) { return {name, 0}; }

// What a key press is to the keyboard check between steps. The key's
// meaning to the reply editor is told apart from this: a key may be both
// (Ctrl+PrtSc records a printer echo and goes on as an ignored key).
enum class CheckMeaning {
  Ordinary,     // any other key: goes on to the editor; during a pause it ends the pause
  Break,        // Ctrl+Break (Ctrl+Pause), Alt not held; also Ctrl+C
  Pause,        // Ctrl+NumLock, Alt not held
  PrinterEcho,  // Ctrl+PrtSc (the key also goes on to the editor, as an ignored key)
  AltConsumed,  // Ctrl+Break or Ctrl+NumLock with Alt held: consumed, no event
  PauseExempt,  // Ins, Caps Lock, Num Lock, Scroll Lock, Alt alone: consumed during a pause
  Modifier,     // Ctrl or Shift alone: does not end a pause; goes on (an ignored key)
  NotPressed,   // not a key pressed (a redraw after a continue, a resize): goes
                // on to the editor, and never ends a pause
};

// One key read from the terminal. `pasted` marks the keys of bracketed
// paste, which the caller places as type-ahead runs; `check` is what the
// key press is to the keyboard check between steps.
struct DecodedKey {
  Key key;
  bool pasted = false;
  CheckMeaning check = CheckMeaning::Ordinary;

  friend bool operator==(const DecodedKey&, const DecodedKey&) = default;
};

// Whether the key places a plain character, so that it may join a type-ahead
// run. Tab places spaces too, but as an editing key it ends a run.
inline bool placesCharacter(const Key& key) { return key.name == EditMeaning::Character; }

}  // namespace arcscope
