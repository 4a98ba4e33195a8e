#include "program/console/keyboard_check.h"

#include <algorithm>

#include "system/faults/raise_fault.h"

namespace arcscope {

NextKey KeyboardCheck::next() {
  for (;;) {
    if (!waiting_.empty()) {
      const Key key = waiting_.front();
      waiting_.pop_front();
      return {InputEnd::None, key};
    }
    keys_.readSignalledBreak();
    takeRead();
    if (!waiting_.empty()) continue;
    if (serve()) return {InputEnd::None, editKey(EditMeaning::Break)};
    if (keys_.end() != InputEnd::None) return {keys_.end(), {}};
    keys_.readSome();
  }
}

std::optional<Key> KeyboardCheck::waitingKey() {
  takeRead();
  while (waiting_.empty() && !breakPending() && keys_.byteWaiting()) readSome();
  if (waiting_.empty()) return std::nullopt;
  return waiting_.front();
}

void KeyboardCheck::discardWaiting() {
  waiting_.clear();
  keys_.discardWaiting();
}

void KeyboardCheck::readSome() {
  keys_.readSome();
  takeRead();
}

void KeyboardCheck::readWaiting() {
  keys_.readWaiting();
  takeRead();
}

void KeyboardCheck::takeRead() {
  while (const std::optional<DecodedKey> key = keys_.take()) {
    if (capture(key->check)) waiting_.push_back(key->key);
  }
}

bool KeyboardCheck::capture(CheckMeaning check) {
  // The pause switches as its key is taken, so that the keys after it are
  // taken as during the pause.
  if (paused_) return captureDuringPause(check);
  // A break ends everything where it stands: what was typed after it is
  // discarded with the rest when the break is reported.
  if (breakPending()) return false;
  switch (check) {
    case CheckMeaning::Break:
      events_.push_back(Event::Break);
      return false;
    case CheckMeaning::Pause:
      paused_ = true;
      return false;
    case CheckMeaning::AltConsumed:
      return false;
    case CheckMeaning::PrinterEcho:
      events_.push_back(Event::PrinterEcho);
      return true;
    default:
      return true;
  }
}

bool KeyboardCheck::captureDuringPause(CheckMeaning check) {
  switch (check) {
    case CheckMeaning::PrinterEcho:
      events_.push_back(Event::PrinterEcho);
      return true;
    case CheckMeaning::Pause:
    case CheckMeaning::PauseExempt:
      return false;
    case CheckMeaning::Modifier:
    case CheckMeaning::NotPressed:
      return true;
    default:
      // A break too: during a pause any other key only resumes.
      paused_ = false;
      return false;
  }
}

bool KeyboardCheck::serve() {
  for (;;) {
    while (!events_.empty()) {
      const Event event = events_.front();
      events_.pop_front();
      takeEvent(event);
    }
    if (!paused_) return break_;
    // Paused: wait for the key that resumes.
    if (keys_.end() != InputEnd::None) raiseFault(fault::InputPastEndOfFile);
    readSome();
  }
}

void KeyboardCheck::takeEvent(Event event) {
  switch (event) {
    case Event::Break:
      // A break typed before the pause key, in the same look, wins.
      break_ = true;
      paused_ = false;
      return;
    case Event::PrinterEcho:
      echo_ = !echo_;
      if (echoSwitched_) echoSwitched_(echo_);
      return;
  }
}

void KeyboardCheck::checkKeys() {
  if (keys_.hungUp()) raiseFault(fault::InputPastEndOfFile);
  readWaiting();
  // Nothing taken and no pause, as between most steps: the step goes ahead.
  if (events_.empty() && !paused_ && !break_) return;
  if (!serve()) return;
  break_ = false;
  raiseFault(fault::Break);
}

bool KeyboardCheck::breakPending() const {
  return break_ || std::find(events_.begin(), events_.end(), Event::Break) != events_.end();
}

bool KeyboardCheck::takeBreak() {
  readWaiting();
  if (break_) {
    break_ = false;
    return true;
  }
  const auto found = std::find(events_.begin(), events_.end(), Event::Break);
  if (found == events_.end()) return false;
  events_.erase(found);
  return true;
}

}  // namespace arcscope
