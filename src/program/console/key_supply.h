#pragma once

#include <deque>
#include <optional>

#include "program/console/byte_keys.h"
#include "program/console/key.h"
#include "program/console/terminal_key_decoder.h"
#include "system/faults/fault_code.h"
#include "system/platform/keyboard.h"

namespace arcscope {

// How the input has ended, when it has.
enum class InputEnd {
  None,    // more may come
  Ended,   // the end of a file or pipe, or a terminal that hung up
  Failed,  // redirected input that gave an I/O error
};

// What the reply editor is handed: a key, or the end of the input.
struct NextKey {
  InputEnd end = InputEnd::None;
  Key key{};

  bool isKey() const { return end == InputEnd::None; }
  // The fault an input that ended here raises.
  FaultCode fault() const {
    return end == InputEnd::Failed ? fault::DeviceIoError : fault::InputPastEndOfFile;
  }
};

// Turns the keyboard's bytes into keys, each with what it is to the
// keyboard check: a terminal's key sequences, with the 50 ms wait that
// tells a lone Esc from the start of a sequence and the second after which
// a paste whose end never came is over; or the bytes of redirected input
// one by one. A break recorded as SIGINT is read as the break key, and a
// continue after a stop or a resize as the keys that draw the reply again,
// so that everything has one way in whatever its source. It keeps the keys
// read, in order, until they are taken; it knows nothing of what they do.
class KeySupply {
 public:
  // `encoding` is how a terminal sends characters beyond ASCII.
  explicit KeySupply(Keyboard& keyboard, InputEncoding encoding = InputEncoding::Utf8);
  KeySupply(const KeySupply&) = delete;
  KeySupply& operator=(const KeySupply&) = delete;

  bool isConsole() const { return console_; }

  // The oldest key read and not yet taken, if any; never waits.
  std::optional<DecodedKey> take();
  // Waits once for the keyboard and reads what it gives.
  void readSome();
  // Reads a break recorded as SIGINT, then, at a terminal, every key that
  // can be read without waiting. Redirected input is not read: its bytes
  // are answers, not keys pressed between the steps.
  void readWaiting();
  // Reads a break recorded as SIGINT.
  void readSignalledBreak();
  // Whether the keyboard has a byte that can be read without waiting.
  bool byteWaiting() { return end_ == InputEnd::None && keyboard_.byteWaiting(); }
  // How the input has ended, if it has.
  InputEnd end() const { return end_; }
  // Whether the terminal hung up: its input has ended.
  bool hungUp() { return keyboard_.hungUp(); }
  // Whether a look between steps can find nothing: redirected input (whose
  // bytes are not read there) with no break or hang-up recorded.
  bool nothingToTake() { return !console_ && keyboard_.nothingRecorded(); }

  // Drops every key typed ahead and not yet taken.
  void discardWaiting();
  // The key prompt's wait for one key press; false when the program was
  // stopped and continued meanwhile.
  bool waitForKey() { return keyboard_.waitForKey(); }

 private:
  // Reads what one read of the keyboard gave.
  void read(const InputByte& in);
  void decodeTerminalBytes(unsigned char first);

  Keyboard& keyboard_;
  // The keyboard's, decided once when the run starts; asked before every
  // step, so kept here.
  const bool console_;
  ByteKeyDecoder bytes_;
  TerminalKeyDecoder terminal_;
  std::deque<DecodedKey> read_;
  InputEnd end_ = InputEnd::None;
};

}  // namespace arcscope
