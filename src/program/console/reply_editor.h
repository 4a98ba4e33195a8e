#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "program/console/key.h"

namespace arcscope {

// The longest reply the editor lets the user type.
inline constexpr std::size_t kReplyLimit = 255;

// The reply being typed: its 8-bit codes, the reply cursor (0 to the
// reply's length) and the edit mode. A fresh state is an empty reply in
// overwrite mode with the cursor at 0.
struct ReplyState {
  std::string text;
  std::size_t cursor = 0;
  bool insert = false;
};

// What one key did, for the display and the console question. After every
// key the display puts the screen cursor at the state's reply cursor.
struct EditEffect {
  bool ended = false;        // Enter: the reply is complete
  bool breakAsked = false;   // Ctrl+C or Ctrl+Break: the run ends
  bool bell = false;         // the bell sounds
  bool textChanged = false;  // the reply's text changed
  // When the text changed: the display redraws from here to the end of the
  // reply, and blanks the positions from the new length up to lengthBefore.
  std::size_t firstChanged = 0;
  std::size_t lengthBefore = 0;  // the reply's length before the key
};

// Applies one key to the reply. Enter and Break also move the reply cursor
// to the end of the reply, where the screen cursor goes when a reply ends.
EditEffect applyKey(ReplyState& state, Key key);

// Places a type-ahead run of characters at the reply cursor as typed
// characters, with the result of placing them one by one, except that a run
// that would take the reply beyond kReplyLimit is refused as a whole, with
// the bell. In overwrite mode only the characters that extend the reply
// count towards the limit. An empty run changes nothing.
EditEffect placeRun(ReplyState& state, std::string_view characters);

}  // namespace arcscope
