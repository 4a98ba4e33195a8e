#pragma once

#include <string>

#include "system/faults/step_line.h"
#include "system/platform/display.h"
#include "system/platform/file_system.h"
#include "system/platform/keyboard.h"
#include "system/platform/printer_port.h"

namespace arcscope {

// What the run reaches of the machine: real devices, or fakes in tests.
struct PlatformParts {
  Display& display;
  Keyboard& keyboard;
  PrinterPort& printer;
  FileSystem& files;
  // The keyboard's terminal when standard output is not a terminal: the
  // replies are drawn there as typed.
  Display* typing = nullptr;
  // Told every step line before its check; tests trace a run with it.
  Steps* stepTrace = nullptr;
  // Receives the text of the fault or break report that ended the run.
  std::string* reportCopy = nullptr;
  // Whether the terminal that is standard output echoes each reply itself,
  // as in its own line mode.
  bool repliesEchoed = false;
};

}  // namespace arcscope
