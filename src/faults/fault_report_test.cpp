/*
 * Pins the exact report text, message wording and exit statuses that a failed run shows.
 */
#include "faults/fault_report.h"

#include <gtest/gtest.h>

#include "faults/fault_messages.h"

namespace arcscope {
namespace {

TEST(FaultReport, WholeTextOfAPrinterTimeout) {
  // The address ends in 0316, which is 790 in hexadecimal.
  EXPECT_EQ(faultReport(fault::DeviceTimeout, 790),
            "\r\nDevice timeout in line 790 of module ARCSCOPE at address 0018:0316\r\n");
}

TEST(FaultReport, SameFailingPlaceSameAddress) {
  EXPECT_EQ(codeLocation(fault::DiskFull, 1225), codeLocation(fault::DiskFull, 1225));
  EXPECT_NE(codeLocation(fault::DiskFull, 1225), codeLocation(fault::DiskFull, 2000));
}

TEST(FaultMessages, NumberedUnnumberedAndUnknown) {
  EXPECT_EQ(faultMessage(fault::InputPastEndOfFile), "Input past end of file");
  EXPECT_EQ(faultMessage(fault::PathFileAccessError), "Path/File access error");
  // A code without its own message gets this fallback text.
  EXPECT_EQ(faultMessage(100), "Unprintable error");
  EXPECT_EQ(faultMessage(message::Break), "*Break*");
  EXPECT_EQ(faultMessage(message::RedoFromStart), "Redo from start");
}

TEST(ExitStatus, TellsAFailedRunFromAGoodOne) {
  EXPECT_EQ(exitStatusFor(fault::None), 0);
  EXPECT_EQ(exitStatusFor(fault::InputPastEndOfFile), 62);
  // 130 is 128 plus SIGINT's number 2, as shells report an interrupted command.
  EXPECT_EQ(exitStatusFor(fault::Break), 130);
  // The low byte of 0x9A00 is 0, so plain truncation to eight bits would look like success.
  EXPECT_EQ(exitStatusFor(0x9A00), 255);
}

}  // namespace
}  // namespace arcscope
