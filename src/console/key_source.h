#pragma once

#include <deque>
#include <optional>
#include <string>

#include "console/byte_keys.h"
#include "console/key.h"
#include "console/terminal_key_decoder.h"
#include "platform/keyboard.h"

namespace arcscope {

// The one place keys come in: it owns the keyboard, turns its bytes into
// keys (a terminal's key sequences, or the bytes of redirected input one by
// one), keeps the keys that are waiting, and holds the break. A break,
// however it arrives (Ctrl+C typed into a reply or between steps, SIGINT
// from outside at any moment), ends in the same path: it is recorded here
// and the next check makes the break report.
class KeySource {
 public:
  // `encoding` is how a terminal sends characters beyond ASCII.
  explicit KeySource(Keyboard& keyboard, InputEncoding encoding = InputEncoding::Utf8);

  bool isConsole() const { return keyboard_.isConsole(); }

  // The next key, waiting for one while serving the check; nothing at the
  // end of input. A break is handed out as the Break key and stays
  // recorded, so that the editor can finish the reply on the screen before
  // it calls check().
  std::optional<Key> next();
  // The next key if one can be had without waiting, left in place.
  std::optional<Key> waitingKey();

  // The keyboard check between steps: takes the keys pressed at a terminal
  // since the last look (keeping them for the next question), and makes the
  // break report (raises the break) when a break is recorded.
  void check();

  // Drops every key typed ahead and not yet read.
  void discardWaiting();
  // The key prompt's wait for one key press.
  void waitForKey() { keyboard_.waitForKey(); }

 private:
  // Reads what one wait gives into the queue: keys, or the end of input.
  void readSome();
  void decodeTerminalBytes(unsigned char first);
  void takeWaitingTerminalKeys();
  // Makes the break report when a break is recorded.
  void actOnBreak();

  Keyboard& keyboard_;
  ByteKeyDecoder bytes_;
  TerminalKeyDecoder terminal_;
  std::deque<std::optional<Key>> waiting_;  // nothing stands for the end of input
  bool break_ = false;
};

}  // namespace arcscope
