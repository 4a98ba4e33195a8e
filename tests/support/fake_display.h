#pragma once

#include <string>

#include "platform/display.h"

namespace arcscope {

// A screen that records every byte. Codes and control bytes land in one
// stream, as on a redirected standard output.
class FakeDisplay : public Display {
 public:
  explicit FakeDisplay(bool console = false) : console_(console) {}
  bool isConsole() const override { return console_; }
  void writeCodes(std::string_view codes) override { bytes.append(codes); }
  void writeControl(std::string_view control) override { bytes.append(control); }
  void flush() override { ++flushes; }

  std::string bytes;
  int flushes = 0;

 private:
  bool console_;
};

}  // namespace arcscope
