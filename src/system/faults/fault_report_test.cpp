#include "system/faults/fault_report.h"

#include <gtest/gtest.h>

#include "system/faults/fault_messages.h"

namespace arcscope {
namespace {

TEST(FaultReport, WholeTextOfAPrinterTimeoutAndOfARefusal) {
  EXPECT_EQ(faultReport(fault::DeviceTimeout, 790),
            "\r\nDevice timeout in line 790 of module ARCSCOPE at address 0018:0316\r\n");
  EXPECT_EQ(faultReport(fault::OutOfMemory, 1000), "\r\nOut of memory\r\n");
}

// The address is the fault code and the line in hex, so one failing place
// always shows the same address and two places of one fault differ.
TEST(FaultReport, AddressOfAFailingPlace) {
  struct Case {
    FaultCode code;
    StepLine line;
    const char* address;
  };
  const Case cases[] = {{fault::DiskFull, 1225, "003D:04C9"},
                        {fault::DiskFull, 2000, "003D:07D0"},
                        {fault::InputPastEndOfFile, 0, "003E:0000"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.address);
    EXPECT_EQ(codeLocation(c.code, c.line), c.address);
  }
}

TEST(FaultMessages, NumberedUnnumberedAndUnknown) {
  EXPECT_EQ(faultMessage(fault::InputPastEndOfFile), "Input past end of file");
  EXPECT_EQ(faultMessage(fault::PathFileAccessError), "Path/File access error");
  EXPECT_EQ(faultMessage(100), "Unprintable error");
  EXPECT_EQ(faultMessage(fault::Break), "*Break*");
  EXPECT_EQ(faultMessage(message::RedoFromStart), "Redo from start");
}

TEST(ExitStatus, TellsAFailedRunFromAGoodOne) {
  struct Case {
    FaultCode code;
    int status;
  };
  // The boundaries: no fault, the lowest and highest numbered faults, the
  // first code past them, the break, and the unnumbered classes.
  const Case cases[] = {{fault::None, 0}, {1, 1},        {fault::InputPastEndOfFile, 62},
                        {255, 255},       {256, 255},    {fault::Break, 130},
                        {0x800C, 255},    {0x800E, 255}, {0x9400, 255},
                        {0x9A00, 255},    {0xFFFF, 255}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    EXPECT_EQ(exitStatusFor(c.code), c.status);
  }
}

}  // namespace
}  // namespace arcscope
