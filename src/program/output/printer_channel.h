#pragma once

#include "program/output/line_channel.h"
#include "system/platform/printer_port.h"

namespace arcscope {

// The printer: opened at its first byte, one system write per byte, nothing
// buffered. A CR is always followed by an LF, and the byte that brings the
// line to 80 printable characters is followed by a line end at once.
class PrinterChannel : public LineChannel {
 public:
  static constexpr int kWidth = 80;

  explicit PrinterChannel(PrinterPort& port) : port_(port) {}

  int width() const override { return kWidth; }
  int column() const override { return column_; }
  void put(unsigned char code) override;
  using LineChannel::put;
  void lineEnd() override;

  // Closes the device if it was opened during the run; a failure that the
  // device reports at the close raises its fault.
  void close();

 private:
  void send(unsigned char byte);

  PrinterPort& port_;
  bool opened_ = false;
  int column_ = 0;
};

}  // namespace arcscope
