#pragma once

#include <fcntl.h>
#include <poll.h>
#include <stdlib.h>
#include <unistd.h>

#include <string>
#include <string_view>

namespace arcscope {

// For tests: a pseudo-terminal pair. The far end (the terminal's "keyboard
// and screen") is master(); the device a program would use is device(),
// opened without becoming the controlling terminal.
class PseudoTerminal {
 public:
  PseudoTerminal() {
    master_ = ::posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (master_ < 0 || ::grantpt(master_) != 0 || ::unlockpt(master_) != 0) return;
    const char* name = ::ptsname(master_);
    if (name == nullptr) return;
    name_ = name;
    device_ = ::open(name, O_RDWR | O_NOCTTY | O_CLOEXEC);
  }
  ~PseudoTerminal() {
    if (device_ >= 0) ::close(device_);
    if (master_ >= 0) ::close(master_);
  }
  PseudoTerminal(const PseudoTerminal&) = delete;
  PseudoTerminal& operator=(const PseudoTerminal&) = delete;

  bool ready() const { return device_ >= 0; }
  // The terminal goes away, as a closed terminal window does: the device
  // then reads its end or an I/O error.
  void hangUp() {
    if (master_ >= 0) ::close(master_);
    master_ = -1;
  }
  int master() const { return master_; }
  int device() const { return device_; }
  const std::string& name() const { return name_; }

  // Types bytes at the terminal.
  void type(std::string_view keys) const {
    if (::write(master_, keys.data(), keys.size()) < 0) return;
  }
  // What the terminal received, waiting up to timeoutMs for the first byte.
  std::string screen(int timeoutMs = 1000) const {
    std::string got;
    char chunk[512];
    pollfd ready{master_, POLLIN, 0};
    while (::poll(&ready, 1, got.empty() ? timeoutMs : 50) > 0) {
      ssize_t n = ::read(master_, chunk, sizeof chunk);
      if (n <= 0) break;
      got.append(chunk, static_cast<std::size_t>(n));
    }
    return got;
  }

 private:
  int master_ = -1;
  int device_ = -1;
  std::string name_;
};

}  // namespace arcscope
