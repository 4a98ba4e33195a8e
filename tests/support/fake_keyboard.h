#pragma once

#include <cstddef>
#include <string>

#include "platform/keyboard.h"

namespace arcscope {

// Input bytes from a script; the end of the script is the end of input.
// A break can be set to arrive when a given number of bytes has been read,
// or be recorded (as Ctrl+C at any moment) for the next check to take.
class FakeKeyboard : public Keyboard {
 public:
  explicit FakeKeyboard(std::string script, bool console = false)
      : script_(std::move(script)), console_(console) {}

  bool isConsole() const override { return console_; }
  bool typesUtf8() const override { return true; }
  InputByte read() override {
    if (breakAfter == position_) {
      breakAfter = std::string::npos;
      return {InputByte::Kind::Break, 0};
    }
    if (position_ >= script_.size()) return {InputByte::Kind::End, 0};
    return {InputByte::Kind::Byte, static_cast<unsigned char>(script_[position_++])};
  }
  bool byteWaiting() override { return position_ < script_.size(); }
  bool byteWaitingWithin(int) override { return byteWaiting(); }
  void discardWaiting() override { ++discards; }
  bool takeBreak() override {
    bool pending = breakPending;
    breakPending = false;
    return pending;
  }
  bool hungUp() override { return hangUp; }
  void waitForKey() override { ++keyWaits; }

  std::size_t breakAfter = std::string::npos;
  bool breakPending = false;
  bool hangUp = false;
  int discards = 0;
  int keyWaits = 0;

 private:
  std::string script_;
  std::size_t position_ = 0;
  bool console_;
};

}  // namespace arcscope
