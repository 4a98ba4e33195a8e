/*
 * Passes bytes to the printer port one at a time while following the column they leave. Text and
 * line ends both go through put, which leaves opening the port and checking its reports to send.
 */
#include "program/output/printer_channel.h"

#include "program/output/control_codes.h"
#include "program/output/fault_translation.h"
#include "system/faults/raise_fault.h"

namespace arcscope {

void PrinterChannel::put(unsigned char code) {
  send(code);
  if (code == kCarriageReturn) {
    column_ = 0;
    send(kLineFeed);
  } else if (code == kBackspace) {
    if (column_ > 0) --column_;
  } else if (code >= kFirstPrintable && ++column_ == kWidth) {
    // The 80th printable byte re-enters as a CR, which zeroes the column and adds the LF.
    put(kCarriageReturn);
  }
}

void PrinterChannel::lineEnd() { put(kCarriageReturn); }

void PrinterChannel::send(unsigned char byte) {
  if (!opened_) {
    const PrinterReport report = port_.open();
    if (report != PrinterReport::Ok) raiseFault(printerFault(report));
    opened_ = true;
  }
  const PrinterReport report = port_.writeByte(byte);
  if (report != PrinterReport::Ok) raiseFault(printerFault(report));
}

void PrinterChannel::close() {
  if (!opened_) return;
  // Cleared first, so a second close does nothing even when the port reports a failure here.
  opened_ = false;
  const PrinterReport report = port_.close();
  if (report != PrinterReport::Ok) raiseFault(printerFault(report));
}

}  // namespace arcscope
