#include "console/key_source.h"

#include "faults/raise_fault.h"

namespace arcscope {

namespace {
constexpr Key kBreakKey{KeyName::Break, 0};
}  // namespace

std::optional<Key> KeySource::next() {
  if (waiting_.empty()) {
    check();
    readOne();
  }
  std::optional<Key> key = waiting_.front();
  waiting_.pop_front();
  if (key && key->name == KeyName::Break) break_ = true;
  return key;
}

std::optional<Key> KeySource::waitingKey() {
  if (waiting_.empty() && keyboard_.byteWaiting()) readOne();
  if (waiting_.empty()) return std::nullopt;
  return waiting_.front();
}

void KeySource::readOne() {
  const InputByte in = keyboard_.read();
  switch (in.kind) {
    case InputByte::Kind::End:
      waiting_.emplace_back(std::nullopt);
      return;
    case InputByte::Kind::Break:
      waiting_.emplace_back(kBreakKey);
      return;
    case InputByte::Kind::Byte:
      waiting_.emplace_back(decoder_.decode(in.value));
      return;
  }
}

void KeySource::check() {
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
