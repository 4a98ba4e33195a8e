#pragma once

#include <string_view>

namespace arcscope {

// Bytes that give a terminal back its own cursor (the default cursor
// shape, a visible cursor), written at every ending of the run: the orderly
// one and every signal that ends or stops the program. The keyboard's modes
// (paste mode, the keyboard flags) are the terminal mode's to take back.

// Keeps a copy of `bytes` (at most 31) to be written to `fd`, the terminal
// on which replies are drawn; a second call replaces the first.
void registerEndingBytes(int fd, std::string_view bytes);
// Writes what is registered. Async-signal-safe.
void writeEndingBytes();

}  // namespace arcscope
