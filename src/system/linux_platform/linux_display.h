#pragma once

#include <string>
#include <string_view>

#include "system/platform/display.h"

namespace arcscope {

// How character codes reach the screen's file descriptor.
enum class GlyphEncoding {
  RawBytes,        // redirected: each code is one byte
  Utf8,            // a UTF-8 terminal: each code as its code-page-437 glyph
  PrintableAscii,  // any other terminal: 32 to 126 as themselves, else "?"
};

// Standard output (or another descriptor) as the screen. Output is buffered
// and sent when the buffer passes a few kilobytes, on flush() and when the
// display is destroyed. A failed write drops the rest of the output and is
// kept for writeFailure(), so that the run still completes its files (a
// closed pipe gives EPIPE, not a signal, once SIGPIPE is ignored by the
// terminal guard).
class LinuxDisplay : public Display {
 public:
  // Standard output; console and encoding decided now. A terminal that
  // takes no control string (`plainText`) gets the text a redirected
  // screen gets, in its own glyphs, and counts as no console.
  explicit LinuxDisplay(bool plainText = false);
  // For tests: the descriptor and the encoding given.
  LinuxDisplay(int fd, GlyphEncoding encoding);
  ~LinuxDisplay() override;
  LinuxDisplay(const LinuxDisplay&) = delete;
  LinuxDisplay& operator=(const LinuxDisplay&) = delete;

  bool isConsole() const override { return console_; }
  void writeCodes(std::string_view codes) override;
  void writeControl(std::string_view bytes) override;
  void flush() override;
  // Asked of the terminal each time (TIOCGWINSZ): a window can be resized.
  int columns() const override;
  int writeFailure() const override { return failure_; }

  // RawBytes when fd is not a terminal; on a terminal, Utf8 when the user's
  // locale has the UTF-8 character set, else PrintableAscii.
  static GlyphEncoding encodingFor(int fd);

 private:
  void sendIfFull();
  void lose(int error);

  int fd_;
  bool console_;
  GlyphEncoding encoding_;
  std::string buffer_;
  bool lost_ = false;
  int failure_ = 0;
};

// Whether the user's locale (LC_ALL, LC_CTYPE, LANG) uses UTF-8. The
// program's own locale is left as it was.
bool userLocaleIsUtf8();

// Whether a character set or locale name such as "en_US.UTF-8" names UTF-8.
bool namesUtf8(std::string_view name);

}  // namespace arcscope
