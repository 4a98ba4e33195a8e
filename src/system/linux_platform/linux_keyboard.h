#pragma once

#include <cstddef>
#include <string>

#include "system/linux_platform/terminal_mode.h"
#include "system/platform/keyboard.h"

namespace arcscope {

// Standard input (or another descriptor) as the keyboard.
//
// Redirected, the bytes of the file or pipe are handed over one at a time,
// unchanged; its end is End and a read error Failed. On a terminal the bytes
// come as the terminal's current setting gives them: in its own line mode a
// typed line arrives when Enter is pressed, its line feed handed over as a
// carriage return (Enter), and Ctrl+D on an empty line is End; in the raw
// setting every key as it is pressed. A terminal that reads an I/O error, or
// its end in the raw setting, has hung up: End from then on. In both
// cases a break recorded while read() waits (Ctrl+C, once the terminal guard
// records SIGINT) gives Break and is taken; a signal that only interrupts a
// read is no break, and the read goes on.
class LinuxKeyboard : public Keyboard {
 public:
  // Any descriptor (standard input for the run); it is a terminal when
  // `mode`, the owner of the descriptor's settings, found one. The
  // terminal's settings are changed only through `mode`.
  LinuxKeyboard(int fd, TerminalMode& mode);

  bool isConsole() const override { return console_; }
  // At a terminal from the user's locale, decided when the keyboard is made;
  // false for a file or pipe, whose bytes are not decoded.
  bool typesUtf8() const override { return utf8_; }
  InputByte read() override;
  bool byteWaiting() override;
  bool byteWaitingWithin(int milliseconds) override;
  // On a terminal drops the typed lines not yet read. Redirected input
  // keeps everything (see the definition).
  void discardWaiting() override;
  bool takeBreak() override;
  bool hungUp() override;
  bool nothingRecorded() override;
  // On a terminal waits for one key, not echoed and without Enter, and then
  // drops the rest of that key's bytes; the setting it found comes back
  // afterwards. Redirected, returns at once.
  bool waitForKey() override;

  // In the raw setting: asks the terminal whether it has the keyboard
  // protocol that reports every key as an escape code (waiting for the
  // answer no longer than the time; an answer begun by then is read to its
  // end, a second at most), and switches that on when it has. Keys typed
  // meanwhile are kept to be read. What waited before the raw setting began
  // was typed in line mode: a line feed among those bytes is Enter. Whether
  // the protocol was switched on.
  bool askForEveryKey(int milliseconds);

 private:
  enum class Fill { Bytes, End, Failed, Break, Resumed, Resized };
  Fill fill();
  // The bytes typed before the raw setting began, taken without waiting.
  std::string takeLineModeBytes();

  int fd_;
  TerminalMode& mode_;
  bool console_;
  bool utf8_;
  std::string buffer_;
  std::size_t next_ = 0;
  bool ended_ = false;  // a terminal read its end or an error: hung up
};

}  // namespace arcscope
