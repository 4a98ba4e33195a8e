#pragma once

#include <cstddef>
#include <string>

#include "system/platform/printer_port.h"

namespace arcscope {

// A printer that records every byte; it can refuse the open, report a
// failure at the write of a given byte (counted from 0), or at the close.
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
  PrinterReport close() override {
    ++closes;
    return closeReport;
  }

  PrinterReport openReport = PrinterReport::Ok;
  std::size_t failAt = std::string::npos;
  PrinterReport failReport = PrinterReport::NotReady;
  PrinterReport closeReport = PrinterReport::Ok;
  std::string bytes;
  int opens = 0;
  int closes = 0;
};

}  // namespace arcscope
