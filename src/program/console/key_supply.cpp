#include "program/console/key_supply.h"

#include <optional>
#include <string>
#include <vector>

namespace arcscope {

namespace {

constexpr Key kBreakKey{EditMeaning::Break, 0};
constexpr Key kRedrawKey{EditMeaning::Redraw, 0};
constexpr Key kResizedKey{EditMeaning::Resized, 0};
// How long a lone Esc waits for the rest of a key sequence.
constexpr int kEscapeWaitMs = 50;
// How long a paste waits for its end: a paste whose end never comes must
// not leave the editing keys dead for the rest of the run.
constexpr int kPasteWaitMs = 1000;
// The most bytes taken at once while a key sequence is read.
constexpr std::size_t kLongestRead = 64;

// Redirected input knows one event key: Ctrl+C.
CheckMeaning checkKeyOf(const Key& key) {
  return key.name == EditMeaning::Break ? CheckMeaning::Break : CheckMeaning::Ordinary;
}

}  // namespace

KeySupply::KeySupply(Keyboard& keyboard, InputEncoding encoding)
    : keyboard_(keyboard), console_(keyboard.isConsole()), terminal_(encoding) {}

std::optional<DecodedKey> KeySupply::take() {
  if (read_.empty()) return std::nullopt;
  const DecodedKey key = read_.front();
  read_.pop_front();
  return key;
}

void KeySupply::readWaiting() {
  readSignalledBreak();
  if (!console_) return;
  while (byteWaiting()) readSome();
}

void KeySupply::readSignalledBreak() {
  if (keyboard_.takeBreak()) read_.push_back({kBreakKey, false, CheckMeaning::Break});
}

void KeySupply::readSome() {
  if (end_ == InputEnd::None) read(keyboard_.read());
}

void KeySupply::read(const InputByte& in) {
  switch (in.kind) {
    case InputByte::Kind::End:
      end_ = InputEnd::Ended;
      return;
    case InputByte::Kind::Failed:
      end_ = InputEnd::Failed;
      return;
    case InputByte::Kind::Break:
      read_.push_back({kBreakKey, false, CheckMeaning::Break});
      return;
    case InputByte::Kind::Resumed:
      read_.push_back({kRedrawKey, false, CheckMeaning::NotPressed});
      return;
    case InputByte::Kind::Resized:
      read_.push_back({kResizedKey, false, CheckMeaning::NotPressed});
      return;
    case InputByte::Kind::Byte:
      if (console_) {
        decodeTerminalBytes(in.value);
      } else {
        const Key key = bytes_.decode(in.value);
        read_.push_back({key, false, checkKeyOf(key)});
      }
      return;
  }
}

void KeySupply::decodeTerminalBytes(unsigned char first) {
  std::vector<DecodedKey> keys;
  std::string bytes(1, static_cast<char>(first));
  // What a read gave that is no byte (the end, a break, a resume): it ends
  // the key under way, and is taken after the keys before it.
  std::optional<InputByte> other;
  for (;;) {
    terminal_.feed(bytes, keys);
    bytes.clear();
    // The rest of a key sequence follows at once; a lone Esc has none.
    while (!other && keyboard_.byteWaiting() && bytes.size() < kLongestRead) {
      const InputByte more = keyboard_.read();
      if (more.kind == InputByte::Kind::Byte) {
        bytes.push_back(static_cast<char>(more.value));
      } else {
        other = more;
      }
    }
    if (!bytes.empty()) continue;
    if (other) {
      terminal_.flush(keys);
    } else if (terminal_.pending()) {
      if (keyboard_.byteWaitingWithin(kEscapeWaitMs)) continue;
      terminal_.flush(keys);
    } else if (terminal_.inPaste()) {
      if (keyboard_.byteWaitingWithin(kPasteWaitMs)) continue;
      terminal_.endPaste();
    }
    break;
  }
  read_.insert(read_.end(), keys.begin(), keys.end());
  if (other) read(*other);
}

void KeySupply::discardWaiting() {
  read_.clear();
  keyboard_.discardWaiting();
}

}  // namespace arcscope
