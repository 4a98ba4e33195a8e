#include "system/linux_platform/linux_display.h"

#include <langinfo.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <cerrno>
#include <clocale>
#include <cstdlib>
#include <optional>

#include "system/platform/interrupted.h"
#include "system/terminal/cp437_glyphs.h"

namespace arcscope {
namespace {

constexpr std::size_t kSendAbove = 4096;

bool sameLetters(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    char x = a[i] >= 'A' && a[i] <= 'Z' ? static_cast<char>(a[i] - 'A' + 'a') : a[i];
    if (x != b[i]) return false;
  }
  return true;
}

// The character set the C library finds for the user's locale, or nothing
// when that locale is not installed.
std::optional<bool> codesetIsUtf8() {
  const char* current = std::setlocale(LC_CTYPE, nullptr);
  std::string saved = current != nullptr ? current : "C";
  std::optional<bool> answer;
  if (std::setlocale(LC_CTYPE, "") != nullptr) answer = namesUtf8(nl_langinfo(CODESET));
  // Character classification elsewhere in the program stays that of "C".
  std::setlocale(LC_CTYPE, saved.c_str());
  return answer;
}

// The locale variable that decides LC_CTYPE, as the C library picks it.
bool environmentNamesUtf8() {
  for (const char* variable : {"LC_ALL", "LC_CTYPE", "LANG"}) {
    const char* value = std::getenv(variable);
    if (value != nullptr && *value != '\0') return namesUtf8(value);
  }
  return false;
}

}  // namespace

bool namesUtf8(std::string_view name) {
  for (std::size_t i = 0; i + 4 <= name.size(); ++i) {
    if (sameLetters(name.substr(i, 4), "utf8")) return true;
    if (i + 5 <= name.size() && sameLetters(name.substr(i, 5), "utf-8")) return true;
  }
  return false;
}

bool userLocaleIsUtf8() {
  std::optional<bool> answer = codesetIsUtf8();
  return answer.has_value() ? *answer : environmentNamesUtf8();
}

GlyphEncoding LinuxDisplay::encodingFor(int fd) {
  if (::isatty(fd) == 0) return GlyphEncoding::RawBytes;
  return userLocaleIsUtf8() ? GlyphEncoding::Utf8 : GlyphEncoding::PrintableAscii;
}

LinuxDisplay::LinuxDisplay(bool plainText)
    : LinuxDisplay(STDOUT_FILENO, encodingFor(STDOUT_FILENO)) {
  if (plainText) console_ = false;
}

LinuxDisplay::LinuxDisplay(int fd, GlyphEncoding encoding)
    : fd_(fd), console_(::isatty(fd) != 0), encoding_(encoding) {
  // Room for everything held before it is sent, so that the buffer never
  // grows by steps (and copies) on the way.
  buffer_.reserve(kSendAbove + kSendAbove / 2);
}

LinuxDisplay::~LinuxDisplay() { flush(); }

void LinuxDisplay::writeCodes(std::string_view codes) {
  switch (encoding_) {
    case GlyphEncoding::RawBytes:
      buffer_.append(codes);
      break;
    case GlyphEncoding::Utf8:
      for (char c : codes) appendCp437Utf8(static_cast<unsigned char>(c), buffer_);
      break;
    case GlyphEncoding::PrintableAscii:
      for (char c : codes) {
        const auto code = static_cast<unsigned char>(c);
        buffer_.push_back(code >= 32 && code <= 126 ? c : '?');
      }
      break;
  }
  sendIfFull();
}

void LinuxDisplay::writeControl(std::string_view bytes) {
  buffer_.append(bytes);
  sendIfFull();
}

void LinuxDisplay::sendIfFull() {
  if (buffer_.size() > kSendAbove) flush();
}

void LinuxDisplay::flush() {
  std::string_view rest = buffer_;
  while (!rest.empty() && !lost_) {
    const ssize_t taken =
        againWhileInterrupted([&] { return ::write(fd_, rest.data(), rest.size()); });
    if (taken > 0) {
      rest.remove_prefix(static_cast<std::size_t>(taken));
    } else if (taken < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
      // A descriptor someone else made non-blocking: wait as a blocking
      // write would.
      pollfd ready{fd_, POLLOUT, 0};
      ::poll(&ready, 1, -1);
    } else {
      lose(taken < 0 ? errno : EIO);
    }
  }
  buffer_.clear();
}

int LinuxDisplay::columns() const {
  winsize size{};
  if (!console_ || ::ioctl(fd_, TIOCGWINSZ, &size) != 0) return 0;
  return size.ws_col;
}

void LinuxDisplay::lose(int error) {
  // The screen is gone; what was meant for it is dropped. A reader that
  // went away chose not to see the rest: that is no failure of the run.
  lost_ = true;
  if (error != EPIPE) failure_ = error;
}

}  // namespace arcscope
