#pragma once

#include <string_view>

namespace arcscope {

// Bytes that give a terminal back its own cursor and modes (the default
// cursor shape, a visible cursor, bracketed paste off), written at every
// ending of the run: the orderly one and every signal that ends or stops
// the program. Each descriptor is registered once with what it needs.

// Keeps a copy of `bytes` (at most 31) for `fd`; up to two descriptors.
void registerEndingBytes(int fd, std::string_view bytes);
// Writes every registration. Async-signal-safe.
void writeEndingBytes();

}  // namespace arcscope
