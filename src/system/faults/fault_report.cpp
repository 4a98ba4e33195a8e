/*
 * Builds a fault's report from the pieces in the message table and turns a fault code into an exit
 * status.
 */
#include "system/faults/fault_report.h"

#include <cstdio>

#include "system/faults/fault_messages.h"

namespace arcscope {

std::string codeLocation(FaultCode code, StepLine line) {
  // Two 16-bit values of four hex digits each, the colon and the terminating null fill exactly ten
  // bytes.
  char text[10];
  std::snprintf(text, sizeof text, "%04X:%04X", static_cast<unsigned>(code),
                static_cast<unsigned>(line));
  return text;
}

bool isStartUpRefusal(FaultCode code) { return code >> 8 == 0x98; }

std::string faultReport(FaultCode code, StepLine line) {
  std::string report = "\r\n";
  report += faultMessage(code);
  if (isStartUpRefusal(code)) return report + "\r\n";
  report += faultMessage(message::In);
  report += faultMessage(message::Line);
  report += std::to_string(line);
  report += faultMessage(message::Of);
  report += faultMessage(message::Module);
  report += kModuleName;
  report += faultMessage(message::AtAddress);
  report += codeLocation(code, line);
  report += "\r\n";
  return report;
}

int exitStatusFor(FaultCode code) {
  if (code == fault::None) return 0;
  if (code == fault::Break) return 130;
  if (code <= 255) return code;
  // An exit status keeps only its low eight bits, so 256 passed on unchanged would read as 0,
  // success.
  return 255;
}

}  // namespace arcscope
