#pragma once

#include <string_view>

#include "terminal/control_strings.h"

namespace arcscope {

// Bytes that give a terminal back its own cursor and modes (the default
// cursor shape, a visible cursor, bracketed paste off), written at every
// ending of the run: the orderly one and every signal that ends or stops
// the program.

// Who asked for them: the screen for its cursor, the keyboard's terminal
// for the modes it switched on. The two may be the same terminal.
enum class EndingSlot { Screen, Keyboard };

// What a terminal on which replies are drawn needs: its own cursor shape,
// and a visible cursor.
inline constexpr std::string_view kCursorBack = control::kCursorBack;

// Keeps a copy of `bytes` (at most 31) to be written to `fd`; a second call
// for the same slot replaces the first.
void registerEndingBytes(EndingSlot slot, int fd, std::string_view bytes);
// Writes every registration. Async-signal-safe.
void writeEndingBytes();

}  // namespace arcscope
