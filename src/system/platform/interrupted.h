#pragma once

#include <cerrno>

namespace arcscope {

// Asked when a system call is interrupted: true to give the interruption
// up to the caller (a break to be answered), false to make the call again.
using InterruptionCheck = bool (*)();

// The check that makes every interrupted call again.
inline bool neverGiveUp() { return false; }

// Makes a system call again while a signal interrupts it (it fails with
// EINTR) and gives its last result; an interruption ends the repeating only
// when `giveUp` says so, and the result is then the interrupted one (-1,
// errno EINTR). The one way the programs repeat an interrupted call.
// Async-signal-safe when the call and the check are.
template <typename Call>
auto againWhileInterrupted(Call call, InterruptionCheck giveUp = neverGiveUp) {
  for (;;) {
    const auto result = call();
    if (result >= 0 || errno != EINTR) return result;
    if (giveUp()) {
      errno = EINTR;
      return result;
    }
  }
}

}  // namespace arcscope
