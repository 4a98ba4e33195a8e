#pragma once

namespace arcscope {

// One read from standard input: a byte, the end of input (a terminal that
// hung up ends it too), a read error of redirected input, a break (Ctrl+C as
// SIGINT) that arrived while waiting, a resume: the program was stopped and
// has been continued, and the terminal needs the reply again, or a resize:
// the terminal's window changed its size (SIGWINCH).
struct InputByte {
  enum class Kind { Byte, End, Failed, Break, Resumed, Resized };
  Kind kind = Kind::End;
  unsigned char value = 0;
};

// Standard input as the program's keyboard.
class Keyboard {
 public:
  virtual ~Keyboard() = default;

  // Whether standard input is a terminal, decided once when the run starts.
  virtual bool isConsole() const = 0;
  // Whether a terminal sends characters beyond ASCII as UTF-8 (the user's
  // locale), rather than one byte each.
  virtual bool typesUtf8() const = 0;

  // Waits for the next byte. A terminal in line mode hands over a typed line
  // with its line end as a carriage return (Enter).
  virtual InputByte read() = 0;

  // Whether a byte can be read without waiting.
  virtual bool byteWaiting() = 0;
  // Whether a byte can be read within the time, waiting for it if need be.
  virtual bool byteWaitingWithin(int milliseconds) = 0;

  // Drops every byte typed ahead and not yet read.
  virtual void discardWaiting() = 0;

  // Takes a recorded break (Ctrl+C pressed at any moment); clears it.
  virtual bool takeBreak() = 0;

  // Whether the terminal hung up (SIGHUP, or a read that found its end or an
  // I/O error): the input has ended.
  virtual bool hungUp() = 0;
  // Whether a check between steps would find nothing to take here: no break
  // recorded and no hang-up. Asked before every step, so cheap.
  virtual bool nothingRecorded() = 0;

  // The key prompt's wait: one key press, not echoed (terminal only); a
  // break or a hang-up ends it too. False when the program was stopped and
  // continued meanwhile: the prompt is to be shown again before the wait
  // goes on.
  virtual bool waitForKey() = 0;
};

}  // namespace arcscope
