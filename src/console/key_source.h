#pragma once

#include <deque>
#include <optional>

#include "console/byte_keys.h"
#include "console/key.h"
#include "platform/keyboard.h"

namespace arcscope {

// The one place keys come in: it owns the keyboard, turns its bytes into
// keys, keeps the keys that are waiting, and holds the break. A break,
// however it arrives (Ctrl+C typed into a reply, Ctrl+C recorded at any
// moment, a break while waiting for a key), ends in the same path: it is
// recorded here and the next check makes the break report.
class KeySource {
 public:
  explicit KeySource(Keyboard& keyboard) : keyboard_(keyboard) {}

  bool isConsole() const { return keyboard_.isConsole(); }

  // The next key, waiting for one while serving the check; nothing at the
  // end of redirected input. A break is handed out as the Break key and
  // stays recorded, so that the editor can finish the reply on the screen
  // before it calls check().
  std::optional<Key> next();
  // The next key if one can be had without waiting, left in place.
  std::optional<Key> waitingKey();

  // The keyboard check between steps: makes the break report (raises the
  // break) when a break is recorded.
  void check();

  // Drops every key typed ahead and not yet read.
  void discardWaiting();
  // The key prompt's wait for one key press.
  void waitForKey() { keyboard_.waitForKey(); }

 private:
  // Reads one byte's worth into the queue: a key, or the end of input.
  void readOne();

  Keyboard& keyboard_;
  ByteKeyDecoder decoder_;
  std::deque<std::optional<Key>> waiting_;  // nothing stands for the end of input
  bool break_ = false;
};

}  // namespace arcscope
