#include "console/key_source.h"

#include <algorithm>
#include <vector>

#include "faults/raise_fault.h"

namespace arcscope {

namespace {

constexpr Key kBreakKey{KeyName::Break, 0};
constexpr Key kRedrawKey{KeyName::Redraw, 0};
// How long a lone Esc waits for the rest of a key sequence.
constexpr int kEscapeWaitMs = 50;

bool isBreak(const std::optional<Key>& key) { return key && key->name == KeyName::Break; }

}  // namespace

KeySource::KeySource(Keyboard& keyboard, InputEncoding encoding)
    : keyboard_(keyboard), terminal_(encoding) {}

std::optional<Key> KeySource::next() {
  if (waiting_.empty()) {
    // Keys typed at a terminal go to the editor as they come, Ctrl+C too:
    // only a recorded break is acted on here.
    actOnBreak();
    readSome();
  }
  std::optional<Key> key = waiting_.front();
  waiting_.pop_front();
  if (isBreak(key)) break_ = true;
  return key;
}

std::optional<Key> KeySource::waitingKey() {
  if (waiting_.empty() && keyboard_.byteWaiting()) readSome();
  if (waiting_.empty()) return std::nullopt;
  return waiting_.front();
}

void KeySource::readSome() {
  const InputByte in = keyboard_.read();
  switch (in.kind) {
    case InputByte::Kind::End:
      waiting_.emplace_back(std::nullopt);
      return;
    case InputByte::Kind::Break:
      waiting_.emplace_back(kBreakKey);
      return;
    case InputByte::Kind::Resumed:
      waiting_.emplace_back(kRedrawKey);
      return;
    case InputByte::Kind::Byte:
      if (keyboard_.isConsole()) {
        decodeTerminalBytes(in.value);
      } else {
        waiting_.emplace_back(bytes_.decode(in.value));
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
    if (!keyboard_.byteWaitingWithin(kEscapeWaitMs)) {
      terminal_.flush(keys);
      break;
    }
  }
  for (const DecodedKey& key : keys) waiting_.emplace_back(key.key);
}

void KeySource::takeWaitingTerminalKeys() {
  if (!keyboard_.isConsole()) return;
  while (keyboard_.byteWaiting()) readSome();
  const auto found = std::find_if(waiting_.begin(), waiting_.end(), isBreak);
  if (found == waiting_.end()) return;
  // Ctrl+C between steps is the break; what was typed before it goes with
  // the break report's discard.
  waiting_.erase(found);
  break_ = true;
}

void KeySource::check() {
  // A terminal that hung up ends the run as the end of its input does.
  if (keyboard_.hungUp()) raiseFault(fault::InputPastEndOfFile);
  takeWaitingTerminalKeys();
  actOnBreak();
}

void KeySource::actOnBreak() {
  if (keyboard_.takeBreak()) break_ = true;
  if (!break_) return;
  break_ = false;
  raiseFault(fault::Break);
}

void KeySource::discardWaiting() {
  waiting_.clear();
  keyboard_.discardWaiting();
}

}  // namespace arcscope
