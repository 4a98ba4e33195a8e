#pragma once

namespace arcscope {

// What the printer device said about an open or a write.
enum class PrinterReport {
  Ok,
  Unavailable,  // cannot be opened, not a printer, or the write was refused
  NotReady,     // off-line, not selected, or no progress within the deadline
  OutOfPaper,
  WriteFault,   // the error line is raised
  UnitUnknown,  // the system does not know the unit
  Other,        // any other report, a spooler command that has gone away
};

// The printer "LPT1": opened at its first byte, written one byte at a time.
class PrinterPort {
 public:
  virtual ~PrinterPort() = default;
  virtual PrinterReport open() = 0;
  virtual PrinterReport writeByte(unsigned char byte) = 0;
  virtual void close() = 0;
};

}  // namespace arcscope
