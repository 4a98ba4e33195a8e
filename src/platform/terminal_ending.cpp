#include "platform/terminal_ending.h"

#include <unistd.h>

#include <algorithm>
#include <cstddef>

namespace arcscope {
namespace {

struct Ending {
  int fd = -1;
  char bytes[31] = {};
  std::size_t size = 0;
};

// Static storage only: the signal handlers read it.
Ending gEndings[2];

}  // namespace

void registerEndingBytes(int fd, std::string_view bytes) {
  for (Ending& ending : gEndings) {
    if (ending.fd != -1 && ending.fd != fd) continue;
    ending.size = 0;  // not complete while it is written
    const std::size_t size = std::min(bytes.size(), sizeof ending.bytes);
    std::copy_n(bytes.data(), size, ending.bytes);
    ending.fd = fd;
    ending.size = size;
    return;
  }
}

void writeEndingBytes() {
  for (const Ending& ending : gEndings) {
    if (ending.fd < 0 || ending.size == 0) continue;
    // A terminal that is gone takes nothing: there is nothing to give back.
    if (::write(ending.fd, ending.bytes, ending.size) < 0) continue;
  }
}

}  // namespace arcscope
