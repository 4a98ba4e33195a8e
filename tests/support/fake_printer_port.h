#pragma once

#include <cstddef>
#include <string>

#include "platform/printer_port.h"

namespace arcscope {

// A printer that records every byte; it can refuse the open, or report a
// failure at the write of a given byte (counted from 0).
class FakePrinterPort : public PrinterPort {
 public:
  PrinterReport open() override {
    ++opens;
    return openReport;
  }
  PrinterReport writeByte(unsigned char byte) override {
    if (bytes.size() == failAt) return failReport;
    bytes.push_back(static_cast<char>(byte));
    return PrinterReport::Ok;
  }
  void close() override { ++closes; }

  PrinterReport openReport = PrinterReport::Ok;
  std::size_t failAt = std::string::npos;
  PrinterReport failReport = PrinterReport::NotReady;
  std::string bytes;
  int opens = 0;
  int closes = 0;
};

}  // namespace arcscope
