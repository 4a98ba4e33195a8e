/*
 * Looks up the keyboard terminal's device by name and opens it again for writing, so that drawing
 * there does not depend on where standard output goes.
 */
#include "system/linux_platform/typing_terminal.h"

#include <fcntl.h>
#include <unistd.h>

#include "system/file_safety/descriptor_close.h"

namespace arcscope {

TypingTerminal::TypingTerminal(int keyboardFd, bool keyboardIsTerminal, bool screenIsTerminal) {
  if (screenIsTerminal || !keyboardIsTerminal) return;
  const char* name = ::ttyname(keyboardFd);
  if (name == nullptr) return;
  fd_ = ::open(name, O_WRONLY | O_NOCTTY | O_CLOEXEC);
  if (fd_ < 0) return;
  display_.emplace(fd_, LinuxDisplay::encodingFor(fd_));
}

TypingTerminal::~TypingTerminal() {
  // The display writes through fd_, so it must go before the close.
  display_.reset();  // sends what it still holds
  if (fd_ >= 0) closeDescriptor(fd_);
}

}  // namespace arcscope
