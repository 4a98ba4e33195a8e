#pragma once

#include <deque>
#include <functional>

#include "console/key_supply.h"
#include "platform/break_watch.h"

namespace arcscope {

// The keyboard check between steps, and the one place a break is reported.
//
// Every key the supply reads passes here first: Ctrl+Break, Ctrl+C (typed,
// or as SIGINT) and Ctrl+PrtSc are recorded as break and printer-echo
// events, in order, for the check to act on; the pause keys switch the pause
// on. While the pause is on, the check waits, and the next key that is not
// exempt ends it and is consumed: a break key too, however it came, so that
// during a pause a break only resumes. Outside a pause a break stays a break,
// also while the run waits for a printer (the printer's waits ask this check
// as their BreakWatch).
class KeyboardCheck : public KeyCapture, public BreakWatch {
 public:
  // Becomes the supply's capture for its lifetime.
  explicit KeyboardCheck(KeySupply& keys);
  ~KeyboardCheck() override;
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

  bool paused() const { return paused_; }

  bool capture(const Key& key, CheckKey check) override;
  bool serve() override;
  bool breakPending() const override;
  // A break recorded or typed, taken: the printer wait that asked reports it.
  bool takeBreak() override;

 private:
  enum class Event { Break, PrinterEcho };

  void checkKeys();
  bool captureDuringPause(CheckKey check);
  void takeEvent(Event event);

  KeySupply& keys_;
  std::deque<Event> events_;
  std::function<void(bool)> echoSwitched_;
  bool break_ = false;
  bool paused_ = false;
  bool echo_ = false;
};

}  // namespace arcscope
