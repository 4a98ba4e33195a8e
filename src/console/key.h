#pragma once

namespace arcscope {

// What a key means to the reply editor, whatever device it came from.
enum class KeyName {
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
  KeyName name = KeyName::Ignored;
  unsigned char code = 0;

  friend bool operator==(const Key&, const Key&) = default;
};

// Whether the key places a plain character, so that it may join a type-ahead
// run. Tab places spaces too, but as an editing key it ends a run.
inline bool placesCharacter(const Key& key) { return key.name == KeyName::Character; }

}  // namespace arcscope
