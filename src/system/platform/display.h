#pragma once

#include <string_view>

namespace arcscope {

// Standard output as the program's screen. Whether it is the console is
// decided once, when the run starts.
class Display {
 public:
  virtual ~Display() = default;

  // Whether standard output is a terminal rather than a file or pipe.
  virtual bool isConsole() const = 0;

  // Writes 8-bit character codes. Redirected, each code is one byte; on a
  // terminal each code is shown as the display's glyph for it, so that no
  // control byte typed into a reply can drive the terminal.
  virtual void writeCodes(std::string_view codes) = 0;

  // Writes bytes unchanged: line ends, the bell, cursor movement.
  virtual void writeControl(std::string_view bytes) = 0;

  // Sends everything buffered. Called before every wait and at the end.
  virtual void flush() = 0;

  // The terminal's width in columns as it is now; 0 when it tells none (a
  // file or pipe, or a terminal that was never given a size).
  virtual int columns() const { return 0; }

  // The errno of the first write to standard output that failed, other than
  // EPIPE (a reader that went away); 0 when none did. The run goes on
  // without the screen: after any failure, EPIPE included, the rest of the
  // output is dropped.
  virtual int writeFailure() const { return 0; }
};

}  // namespace arcscope
