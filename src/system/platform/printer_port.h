#pragma once

#include "system/platform/break_watch.h"

namespace arcscope {

// What the printer device said about an open or a write.
enum class PrinterReport {
  Ok,
  Unavailable,  // cannot be opened, not a printer, or the write was refused
  NotReady,     // off-line, not selected, or no progress within the deadline
  OutOfPaper,
  WriteFault,   // the error line is raised
  UnitUnknown,  // the system does not know the unit
  Other,        // any other report
  Break,        // a break (Ctrl+C) ended a wait for the printer
};

// The printer "LPT1": opened at its first byte, written one byte at a time,
// closed at the end of the run. A printer that takes the bytes and fails
// only later (a spooler command) reports it at the close.
class PrinterPort {
 public:
  virtual ~PrinterPort() = default;
  virtual PrinterReport open() = 0;
  virtual PrinterReport writeByte(unsigned char byte) = 0;
  virtual PrinterReport close() = 0;
  // What a wait for the printer asks whether a break has arrived; none
  // (the default) lets no break end a wait.
  virtual void watchBreaks(BreakWatch* watch) { (void)watch; }
};

}  // namespace arcscope
