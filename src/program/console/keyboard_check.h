#pragma once

#include <deque>
#include <functional>
#include <optional>

#include "program/console/key_supply.h"
#include "system/platform/break_watch.h"

namespace arcscope {

// The keyboard as the run sees it: the keyboard check between steps, the
// keys it leaves for the reply editor, and the one place a break is
// reported. It takes every key the supply reads and decides what it is:
// Ctrl+Break, Ctrl+C (typed, or as SIGINT) and Ctrl+PrtSc are recorded as
// break and printer-echo events, in order, for the check to act on; the
// pause keys switch the pause on; the other keys wait for the editor. While
// the pause is on, the check waits, and the next key that is not exempt
// ends it and is consumed: a break key too, however it came, so that during
// a pause a break only resumes. Outside a pause a break stays a break, also
// while the run waits for a printer (the printer's waits ask this check as
// their BreakWatch), and it ends everything where it stands: the keys
// after it are not taken. Calls go one way: from here to the supply, and
// from the supply to the keyboard.
class KeyboardCheck : public BreakWatch {
 public:
  explicit KeyboardCheck(KeySupply& keys) : keys_(keys) {}
  KeyboardCheck(const KeyboardCheck&) = delete;
  KeyboardCheck& operator=(const KeyboardCheck&) = delete;

  // Told each time the printer echo is switched (Ctrl+PrtSc).
  void onPrinterEcho(std::function<void(bool)> switched) { echoSwitched_ = std::move(switched); }

  // The check between steps: takes the keys pressed at a terminal since the
  // last look (the ordinary ones are kept for the next question), acts on
  // the events in order, waits while the pause is on, and raises the break
  // when a break is recorded. A terminal that hung up ends the run as the
  // end of its input does. Redirected input costs nothing but a look at the
  // break record: its bytes are not read here.
  void check() {
    if (events_.empty() && !paused_ && !break_ && keys_.nothingToTake()) return;
    checkKeys();
  }

  bool isConsole() const { return keys_.isConsole(); }

  // The next key for the reply editor, waiting for one while the events
  // taken meanwhile are acted on; the end of the input once every key is
  // handed out. A break is handed out as the Break key after the keys
  // before it, and stays recorded, so that the editor can finish the reply
  // before the check reports it.
  NextKey next();
  // The editor's next key if one can be had without waiting, left in
  // place; none once a break is taken.
  std::optional<Key> waitingKey();

  // Drops every key typed ahead and not yet handed out.
  void discardWaiting();
  // The key prompt's wait for one key press; false when the program was
  // stopped and continued meanwhile.
  bool waitForKey() { return keys_.waitForKey(); }

  // A break recorded or typed, taken: the printer wait that asked reports it.
  bool takeBreak() override;

 private:
  enum class Event { Break, PrinterEcho };

  // Takes every key the supply has read.
  void takeRead();
  // Has the supply wait once for the keyboard, or read what waits without
  // waiting, and takes what it read.
  void readSome();
  void readWaiting();
  // Whether a key goes on to the editor.
  bool capture(CheckMeaning check);
  bool captureDuringPause(CheckMeaning check);
  // Acts on the events taken; waits while paused. Whether a break waits to
  // be reported.
  bool serve();
  void takeEvent(Event event);
  void checkKeys();
  bool breakPending() const;

  KeySupply& keys_;
  std::deque<Key> waiting_;
  std::deque<Event> events_;
  std::function<void(bool)> echoSwitched_;
  bool break_ = false;
  bool paused_ = false;
  bool echo_ = false;
};

}  // namespace arcscope
