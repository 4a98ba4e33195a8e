#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <string>

#include "console/byte_keys.h"
#include "console/check_key.h"
#include "console/key.h"
#include "console/terminal_key_decoder.h"
#include "platform/keyboard.h"

namespace arcscope {

// The one place keys come in: it owns the keyboard, turns its bytes into
// keys (a terminal's key sequences, or the bytes of redirected input one by
// one), keeps the keys that are waiting, and makes the keyboard check.
//
// Every key passes the key capture as it is read: Ctrl+Break (and Ctrl+C)
// and Ctrl+PrtSc are recorded as break and printer-echo events, in order,
// for the check to act on; Ctrl+NumLock switches the pause on. A break,
// however it arrives (typed, or SIGINT from outside), ends in the same path:
// the check makes the break report. While the pause is on, the check waits,
// and the next key that is not exempt ends it and is consumed.
class KeySource {
 public:
  // `encoding` is how a terminal sends characters beyond ASCII. At a
  // terminal the key source is also asked, while the run waits for a
  // printer, whether a break has been typed.
  explicit KeySource(Keyboard& keyboard, InputEncoding encoding = InputEncoding::Utf8);
  ~KeySource();
  KeySource(const KeySource&) = delete;
  KeySource& operator=(const KeySource&) = delete;

  bool isConsole() const { return keyboard_.isConsole(); }

  // Told each time the printer echo is switched (Ctrl+PrtSc).
  void onPrinterEcho(std::function<void(bool)> switched) { echoSwitched_ = std::move(switched); }

  // The next key for the reply editor, waiting for one while the events are
  // served; nothing at the end of input. A break is handed out as the Break
  // key and stays recorded, so that the editor can finish the reply on the
  // screen before it calls check().
  std::optional<Key> next();
  // The next key if one can be had without waiting, left in place.
  std::optional<Key> waitingKey();

  // The keyboard check between steps: takes the keys pressed at a terminal
  // since the last look (the ordinary ones are kept for the next question),
  // acts on the events in order, waits while the pause is on, and makes the
  // break report (raises the break) when a break is recorded.
  void check();

  // Drops every key typed ahead and not yet read.
  void discardWaiting();
  // The key prompt's wait for one key press.
  void waitForKey() { keyboard_.waitForKey(); }

  bool paused() const { return paused_; }

 private:
  enum class Event { Break, PrinterEcho };

  // Reads what one wait gives: keys through the capture, or the end of input.
  void readSome();
  void decodeTerminalBytes(unsigned char first);
  void capture(const Key& key, CheckKey check);
  void takeWaitingTerminalKeys();
  // Acts on the recorded events, oldest first, waiting while the pause is
  // on. Leaves the break recorded.
  void takeEvents();
  void takeEvent(Event event);
  [[noreturn]] void breakReport();
  // Whether a break has been typed since the last look; takes it.
  bool takeTypedBreak();
  static bool probeForBreak(void* keys);

  Keyboard& keyboard_;
  ByteKeyDecoder bytes_;
  TerminalKeyDecoder terminal_;
  std::deque<std::optional<Key>> waiting_;  // nothing stands for the end of input
  std::deque<Event> events_;
  std::function<void(bool)> echoSwitched_;
  bool break_ = false;
  bool paused_ = false;
  bool echo_ = false;
};

}  // namespace arcscope
