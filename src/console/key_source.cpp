/*
 * Sorts raw input, from a console or redirected, into two queues: keys for the reply editor, and
 * events such as a break or a printer echo switch. Bytes enter through readSome, are decoded and
 * are sorted by capture; next, waitingKey and check draw on the queues. A pause starts while keys
 * are sorted, but is waited out in takeEvents. A break first becomes a flag, which next hands out
 * as a key and check raises as a fault.
 */
#include "console/key_source.h"

#include <algorithm>
#include <vector>

#include "faults/raise_fault.h"
#include "platform/signal_record.h"

namespace arcscope {

namespace {

constexpr Key kBreakKey{KeyName::Break, 0};
constexpr Key kRedrawKey{KeyName::Redraw, 0};
constexpr Key kResizedKey{KeyName::Resized, 0};
// How long a lone Esc waits for the rest of a key sequence.
constexpr int kEscapeWaitMs = 50;

// Redirected input knows one event key: Ctrl+C.
CheckKey checkKeyOf(const Key& key) {
  return key.name == KeyName::Break ? CheckKey::Break : CheckKey::Ordinary;
}

}  // namespace

KeySource::KeySource(Keyboard& keyboard, InputEncoding encoding)
    : keyboard_(keyboard), terminal_(encoding) {
  // The probe holds a bare pointer to this object, so the destructor must withdraw it under the
  // same condition.
  if (keyboard_.isConsole()) setBreakProbe(&KeySource::probeForBreak, this);
}

KeySource::~KeySource() {
  if (keyboard_.isConsole()) setBreakProbe(nullptr, nullptr);
}

bool KeySource::probeForBreak(void* keys) {
  return static_cast<KeySource*>(keys)->takeTypedBreak();
}

// Takes out only the first break and leaves the other events in their order.
bool KeySource::takeTypedBreak() {
  takeWaitingTerminalKeys();
  const auto found = std::find(events_.begin(), events_.end(), Event::Break);
  if (found == events_.end()) return false;
  events_.erase(found);
  return true;
}

// Queued keys go out before events are handled, so a break typed behind them waits its turn. The
// break flag stays set here; check clears it.
std::optional<Key> KeySource::next() {
  for (;;) {
    if (!waiting_.empty()) {
      std::optional<Key> key = waiting_.front();
      waiting_.pop_front();
      return key;
    }
    if (keyboard_.takeBreak()) events_.push_back(Event::Break);
    takeEvents();
    if (break_) return kBreakKey;
    readSome();
  }
}

// Looks without taking. An empty result means no key or the end of input at the front; next tells
// the two apart.
std::optional<Key> KeySource::waitingKey() {
  while (waiting_.empty() && events_.empty() && keyboard_.byteWaiting()) readSome();
  if (waiting_.empty()) return std::nullopt;
  return waiting_.front();
}

void KeySource::readSome() {
  const InputByte in = keyboard_.read();
  switch (in.kind) {
    case InputByte::Kind::End:
      // The end of input is queued as an empty key, so the keys read before it are still delivered
      // first.
      waiting_.emplace_back(std::nullopt);
      return;
    case InputByte::Kind::Break:
      events_.push_back(Event::Break);
      return;
    case InputByte::Kind::Resumed:
      waiting_.emplace_back(kRedrawKey);
      return;
    case InputByte::Kind::Resized:
      waiting_.emplace_back(kResizedKey);
      return;
    case InputByte::Kind::Byte:
      if (keyboard_.isConsole()) {
        decodeTerminalBytes(in.value);
      } else {
        const Key key = bytes_.decode(in.value);
        capture(key, checkKeyOf(key));
      }
      return;
  }
}

void KeySource::decodeTerminalBytes(unsigned char first) {
  std::vector<DecodedKey> keys;
  std::string bytes(1, static_cast<char>(first));
  for (;;) {
    terminal_.feed(bytes, keys);
    bytes.clear();
    // The rest of a key sequence follows at once; a lone Esc has none.
    while (keyboard_.byteWaiting() && bytes.size() < 64) {
      const InputByte more = keyboard_.read();
      if (more.kind != InputByte::Kind::Byte) break;
      bytes.push_back(static_cast<char>(more.value));
    }
    if (!bytes.empty()) continue;
    if (!terminal_.pending()) break;
    // An unfinished sequence gets this long for its next byte, which the next round then collects;
    // otherwise flush closes it, and a lone Esc becomes a key.
    if (!keyboard_.byteWaitingWithin(kEscapeWaitMs)) {
      terminal_.flush(keys);
      break;
    }
  }
  for (const DecodedKey& key : keys) capture(key.key, key.check);
}

void KeySource::capture(const Key& key, CheckKey check) {
  // The pause switches as its key is taken, so that the keys after it are
  // taken as during the pause.
  if (paused_) {
    // The key that ends the pause is dropped, not queued for the editor.
    switch (check) {
      case CheckKey::PrinterEcho:
        events_.push_back(Event::PrinterEcho);
        waiting_.emplace_back(key);
        return;
      case CheckKey::Pause:
      case CheckKey::PauseExempt:
        return;
      case CheckKey::Modifier:
        waiting_.emplace_back(key);
        return;
      default:
        // Ctrl+Break too: during a pause any other key only resumes.
        paused_ = false;
        return;
    }
  }
  switch (check) {
    case CheckKey::Break:
      events_.push_back(Event::Break);
      return;
    case CheckKey::Pause:
      paused_ = true;
      return;
    case CheckKey::AltConsumed:
      return;
    case CheckKey::PrinterEcho:
      events_.push_back(Event::PrinterEcho);
      break;
    default:
      break;
  }
  waiting_.emplace_back(key);
}

void KeySource::takeWaitingTerminalKeys() {
  // Reading ahead in redirected input would drain the file, and a Ctrl+C far behind in it would
  // count at once.
  if (!keyboard_.isConsole()) return;
  while (keyboard_.byteWaiting()) readSome();
}

void KeySource::takeEvents() {
  for (;;) {
    while (!events_.empty()) {
      const Event event = events_.front();
      events_.pop_front();
      takeEvent(event);
    }
    if (!paused_) return;
    // Paused: wait for the key that resumes.
    readSome();
    // With the input at its end no key can resume, so the wait would not finish.
    if (!waiting_.empty() && !waiting_.back()) raiseFault(fault::InputPastEndOfFile);
  }
}

void KeySource::takeEvent(Event event) {
  switch (event) {
    case Event::Break:
      break_ = true;
      // Lifts the pause as well, so that takeEvents can return and the break gets reported.
      paused_ = false;
      return;
    case Event::PrinterEcho:
      echo_ = !echo_;
      if (echoSwitched_) echoSwitched_(echo_);
      return;
  }
}

void KeySource::check() {
  // A terminal that hung up ends the run as the end of its input does.
  if (keyboard_.hungUp()) raiseFault(fault::InputPastEndOfFile);
  if (keyboard_.takeBreak()) events_.push_back(Event::Break);
  takeWaitingTerminalKeys();
  takeEvents();
  if (break_) breakReport();
}

void KeySource::breakReport() {
  // Cleared before the fault leaves this method, or the next check would report the same break
  // again.
  break_ = false;
  raiseFault(fault::Break);
}

// Drops keys only; events already queued stay.
void KeySource::discardWaiting() {
  waiting_.clear();
  keyboard_.discardWaiting();
}

}  // namespace arcscope
