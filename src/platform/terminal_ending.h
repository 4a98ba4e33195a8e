#pragma once

#include <string_view>

#include "terminal/control_strings.h"

namespace arcscope {

// Bytes that give a terminal back its own cursor (the default cursor
// shape, a visible cursor), written at every ending of the run: the orderly
// one and every signal that ends or stops the program. The keyboard's modes
// (paste mode, the keyboard flags) are the terminal mode's to take back.

// Who asked for them: the screen, for its cursor.
enum class EndingSlot { Screen };

// What a terminal on which replies are drawn needs: its own cursor shape,
// and a visible cursor.
inline constexpr std::string_view kCursorBack = control::kCursorBack;

// Keeps a copy of `bytes` (at most 31) to be written to `fd`; a second call
// for the same slot replaces the first.
void registerEndingBytes(EndingSlot slot, int fd, std::string_view bytes);
// Writes every registration. Async-signal-safe.
void writeEndingBytes();

}  // namespace arcscope
