#include "linux_platform/terminal_ending.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstddef>

#include "platform/interrupted.h"

namespace arcscope {
namespace {

struct Ending {
  int fd = -1;
  char bytes[31] = {};
  volatile std::sig_atomic_t size = 0;
};

// Static storage only: the signal handlers read it.
Ending gEnding;

}  // namespace

void registerEndingBytes(int fd, std::string_view bytes) {
  Ending& ending = gEnding;
  ending.size = 0;  // not to be written while it changes
  const std::size_t size = std::min(bytes.size(), sizeof ending.bytes);
  std::copy_n(bytes.data(), size, ending.bytes);
  ending.fd = fd;
  ending.size = static_cast<std::sig_atomic_t>(size);
}

void writeEndingBytes() {
  const Ending& ending = gEnding;
  if (ending.size == 0) return;
  // A terminal that is gone takes nothing: there is nothing to give back.
  againWhileInterrupted(
      [&] { return ::write(ending.fd, ending.bytes, static_cast<std::size_t>(ending.size)); });
}

}  // namespace arcscope
