#pragma once

#include <deque>
#include <optional>

#include "console/byte_keys.h"
#include "console/key.h"
#include "console/terminal_key_decoder.h"
#include "faults/fault_code.h"
#include "platform/keyboard.h"

namespace arcscope {

// Where every key goes as it is read, before it may join the waiting keys:
// the keyboard check between steps.
class KeyCapture {
 public:
  virtual ~KeyCapture() = default;
  // Takes a key as it is read, with what it is to the check. Whether it goes
  // on to the reply editor.
  virtual bool capture(const Key& key, CheckKey check) = 0;
  // Acts on what was captured, before the editor is handed a key or waits
  // for one. Whether a break waits to be reported.
  virtual bool serve() = 0;
  // Whether a break was taken and waits to be reported: the keys after it
  // are not read, since the break ends the reply where it stands.
  virtual bool breakPending() const = 0;
};

// How the input has ended, when it has.
enum class InputEnd {
  None,    // more may come
  Ended,   // the end of a file or pipe, or a terminal that hung up
  Failed,  // redirected input that gave an I/O error
};

// What the key supply hands the reply editor: a key, or the end of the input.
struct NextKey {
  InputEnd end = InputEnd::None;
  Key key{};

  bool isKey() const { return end == InputEnd::None; }
  // The fault an input that ended here raises.
  FaultCode fault() const {
    return end == InputEnd::Failed ? fault::DeviceIoError : fault::InputPastEndOfFile;
  }
};

// Turns the keyboard's bytes into keys (a terminal's key sequences, with the
// 50 ms wait that tells a lone Esc from the start of a sequence and the
// second after which a paste whose end never came is over; or the bytes of
// redirected input one by one) and keeps the keys that wait for the editor.
// Every key read passes the capture first, which decides whether it is kept.
// A break recorded as SIGINT is read as the break key, so a break has one
// way in whatever its source.
class KeySupply {
 public:
  // `encoding` is how a terminal sends characters beyond ASCII.
  explicit KeySupply(Keyboard& keyboard, InputEncoding encoding = InputEncoding::Utf8);
  KeySupply(const KeySupply&) = delete;
  KeySupply& operator=(const KeySupply&) = delete;

  // The capture every key read passes; none keeps every key.
  void captureWith(KeyCapture* capture) { capture_ = capture; }
  bool isConsole() const { return console_; }

  // The next key for the reply editor, waiting for one while the capture
  // serves what it took; the end of the input once every key is handed out.
  // A break that waits is handed out as the Break key, and the capture keeps
  // it, so that the editor can finish the reply before the check reports it.
  NextKey next();
  // The next key if one can be had without waiting, left in place.
  std::optional<Key> waitingKey();

  // Takes a break recorded as SIGINT, then, at a terminal, every key that
  // can be read without waiting. Redirected input is not read: its bytes
  // are answers, not keys pressed between the steps.
  void readWaiting();
  // Waits once for the keyboard and takes what it gives.
  void readSome();
  // How the input has ended, if it has.
  InputEnd end() const { return end_; }
  // Whether the terminal hung up: its input has ended.
  bool hungUp() { return keyboard_.hungUp(); }
  // Whether a look between steps can find nothing: redirected input (whose
  // bytes are not read there) with no break or hang-up recorded.
  bool nothingToTake() { return !console_ && keyboard_.nothingRecorded(); }

  // Drops every key typed ahead and not yet read.
  void discardWaiting();
  // The key prompt's wait for one key press.
  bool waitForKey() { return keyboard_.waitForKey(); }

 private:
  // Takes what one read gave.
  void take(const InputByte& in);
  void decodeTerminalBytes(unsigned char first);
  void takeSignalledBreak();
  void offer(const Key& key, CheckKey check);
  bool breakPending() const { return capture_ != nullptr && capture_->breakPending(); }

  Keyboard& keyboard_;
  // The keyboard's, decided once when the run starts; asked before every
  // step, so kept here.
  const bool console_;
  KeyCapture* capture_ = nullptr;
  ByteKeyDecoder bytes_;
  TerminalKeyDecoder terminal_;
  std::deque<Key> waiting_;
  InputEnd end_ = InputEnd::None;
};

}  // namespace arcscope
