#pragma once

#include <string>
#include <vector>

#include "figures/local_time/zone_clock.h"

namespace arcscope {

// "16:07": minutes after 00:00 as a clock shows them.
std::string clockText(int minuteOfDay);

// "2027-03-05T03:07": a zone's date and time to the minute (ISO 8601,
// without the offset, which has a column of its own).
std::string dateTimeText(const LocalMinute& minute);

// The abbreviations and offsets the times of a table show, each once in the
// order met: what the text table's head names.
class ZoneOffsets {
 public:
  void add(const LocalMinute& minute);
  // "AEDT (UTC+11:00) and AEST (UTC+10:00)".
  std::string text() const;

 private:
  std::vector<std::pair<std::string, int>> seen_;
};

// The head's lines about the times: UTC, or the zone's name and the
// offsets its times show, wrapped within 80 columns; then what PEAK and
// `last` (the last column's heading and meaning) are.
std::vector<std::string> timeHeadLines(const ZoneClock& zone, const ZoneOffsets& offsets,
                                       const std::string& peak, const std::string& last);

}  // namespace arcscope
