#pragma once

#include <algorithm>
#include <cstddef>
#include <string>
#include <vector>

#include "system/platform/keyboard.h"

namespace arcscope {

// Input bytes from a script; the end of the script is the end of input.
// The keyboard has a clock in milliseconds: the script's bytes are there at
// time 0, later ones arrive when typeAt() says. A read waits for the next
// byte (the clock moves on to it); a wait within a time moves the clock on
// by what it waited. A break can be set to arrive when a given number of
// bytes has been read, or be recorded (as Ctrl+C at any moment) for the
// next check to take.
class FakeKeyboard : public Keyboard {
 public:
  explicit FakeKeyboard(std::string script, bool console = false) : console_(console) {
    typeAt(0, script);
  }

  // Bytes that arrive at `time` (no earlier than the bytes before them).
  void typeAt(int time, const std::string& bytes) {
    for (const char byte : bytes) bytes_.push_back({std::max(time, lastArrival()), byte});
  }

  bool isConsole() const override { return console_; }
  bool typesUtf8() const override { return true; }
  InputByte read() override {
    ++reads;
    if (breakAfter == position_) {
      breakAfter = std::string::npos;
      return {InputByte::Kind::Break, 0};
    }
    if (position_ >= bytes_.size()) return {endKind, 0};
    now = std::max(now, bytes_[position_].time);
    return {InputByte::Kind::Byte, static_cast<unsigned char>(bytes_[position_++].byte)};
  }
  bool byteWaiting() override { return position_ < bytes_.size() && bytes_[position_].time <= now; }
  bool byteWaitingWithin(int milliseconds) override {
    if (position_ < bytes_.size() && bytes_[position_].time <= now + milliseconds) {
      now = std::max(now, bytes_[position_].time);
      return true;
    }
    now += milliseconds;
    return false;
  }
  void discardWaiting() override { ++discards; }
  bool takeBreak() override {
    bool pending = breakPending;
    breakPending = false;
    return pending;
  }
  bool hungUp() override { return hangUp; }
  bool nothingRecorded() override { return !breakPending && !hangUp; }
  bool waitForKey() override {
    ++keyWaits;
    if (resumesAtKeyPrompt == 0) return true;
    --resumesAtKeyPrompt;
    return false;
  }

  std::size_t breakAfter = std::string::npos;
  bool breakPending = false;
  bool hangUp = false;
  // What a read past the script gives: the end, or a read error.
  InputByte::Kind endKind = InputByte::Kind::End;
  int reads = 0;
  int discards = 0;
  int keyWaits = 0;
  // How many waits of the key prompt end with a stop and continue.
  int resumesAtKeyPrompt = 0;
  int now = 0;

 private:
  struct Timed {
    int time;
    char byte;
  };
  int lastArrival() const { return bytes_.empty() ? 0 : bytes_.back().time; }

  std::vector<Timed> bytes_;
  std::size_t position_ = 0;
  bool console_;
};

}  // namespace arcscope
