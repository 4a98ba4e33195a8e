#pragma once

#include <cerrno>

namespace arcscope {

// Makes a system call again while a signal interrupts it (it fails with
// EINTR) and gives its last result. Async-signal-safe when the call is.
template <typename Call>
auto againWhileInterrupted(Call call) {
  for (;;) {
    const auto result = call();
    if (result >= 0 || errno != EINTR) return result;
  }
}

}  // namespace arcscope
