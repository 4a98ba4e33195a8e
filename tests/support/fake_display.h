#pragma once

#include <string>

#include "system/platform/display.h"

namespace arcscope {

// A screen that records every byte. Codes and control bytes land in one
// stream, as on a redirected standard output.
class FakeDisplay : public Display {
 public:
  explicit FakeDisplay(bool console = false, int columns = 0) : width(columns), console_(console) {}
  bool isConsole() const override { return console_; }
  void writeCodes(std::string_view codes) override { bytes.append(codes); }
  void writeControl(std::string_view control) override { bytes.append(control); }
  void flush() override { ++flushes; }
  int columns() const override { return width; }

  std::string bytes;
  int flushes = 0;
  int width;  // the terminal's width; 0 tells none

 private:
  bool console_;
};

}  // namespace arcscope
