/*
 * Gives the text for a fault code or message key by a linear search of one constant table. Codes 1
 * to 255 are stored under a class prefix, which faultMessage adds before it searches; other codes
 * are searched as they stand.
 */
#include "system/faults/fault_messages.h"

#include <algorithm>
#include <array>

namespace arcscope {

namespace {

struct MessageEntry {
  FaultCode key;
  std::string_view text;
};

// Combined with a numbered fault's code to form its key: DiskFull, 61 or 0x3D, is stored as
// 0x103D.
constexpr FaultCode kNumbered = 0x1000;

// A numbered fault without a row here reads as "Unprintable error", so a new one needs its row.
// The first match wins, so keys must not repeat.
constexpr std::array kMessages{
    MessageEntry{kNumbered | 2, "Syntax error"},
    MessageEntry{kNumbered | 4, "Out of DATA"},
    MessageEntry{kNumbered | 5, "Illegal function call"},
    MessageEntry{kNumbered | 6, "Overflow"},
    MessageEntry{kNumbered | 11, "Division by zero"},
    MessageEntry{kNumbered | 13, "Type mismatch"},
    MessageEntry{kNumbered | 24, "Device timeout"},
    MessageEntry{kNumbered | 25, "Device fault"},
    MessageEntry{kNumbered | 27, "Out of paper"},
    MessageEntry{kNumbered | 52, "Bad file name or number"},
    MessageEntry{kNumbered | 54, "Bad file mode"},
    MessageEntry{kNumbered | 55, "File already open"},
    MessageEntry{kNumbered | 57, "Device I/O error"},
    MessageEntry{kNumbered | 61, "Disk full"},
    MessageEntry{kNumbered | 62, "Input past end of file"},
    MessageEntry{kNumbered | 64, "Bad file name"},
    MessageEntry{kNumbered | 67, "Too many files"},
    MessageEntry{kNumbered | 68, "Device unavailable"},
    MessageEntry{kNumbered | 70, "Permission denied"},
    MessageEntry{kNumbered | 71, "Disk not ready"},
    MessageEntry{kNumbered | 72, "Disk-media error"},
    MessageEntry{kNumbered | 75, "Path/File access error"},
    MessageEntry{kNumbered | 76, "Path not found"},
    MessageEntry{kNumbered | 255, "Unprintable error"},
    MessageEntry{message::RedoFromStart, "Redo from start"},
    MessageEntry{message::HitAnyKey, "Hit any key to return to system"},
    MessageEntry{message::In, " in "},
    MessageEntry{message::Of, " of "},
    MessageEntry{message::Line, "line "},
    MessageEntry{message::Module, "module "},
    MessageEntry{message::AtAddress, " at address "},
    MessageEntry{fault::OutOfMemory, "Out of memory"},
    MessageEntry{fault::Break, "*Break*"},
};

// A key without a row gives an empty view. The texts are string literals, so the views stay valid
// for the whole run.
std::string_view lookUp(FaultCode key) {
  const auto* found = std::find_if(kMessages.begin(), kMessages.end(),
                                   [key](const MessageEntry& e) { return e.key == key; });
  return found == kMessages.end() ? std::string_view() : found->text;
}

}  // namespace

// 100 becomes 0x1064, which has no row, so the text of 255 is given instead. For 0, or a larger
// key without a row, the result is empty.
std::string_view faultMessage(FaultCode code) {
  if (code == 0 || code > 255) return lookUp(code);
  const std::string_view text = lookUp(static_cast<FaultCode>(kNumbered | code));
  return text.empty() ? lookUp(kNumbered | 255) : text;
}

}  // namespace arcscope
