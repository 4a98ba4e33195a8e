/*
 * Writes a table's local times as text and explains them in wrapped head lines. ZoneOffsets
 * gathers the offsets as times are added, and timeHeadLines reads what is there when it is called,
 * so the times must be added first.
 */
#include "tools/table/outage_times.h"

#include <algorithm>
#include <cstdio>
#include <sstream>

#include "tools/companion_options/calendar_date.h"
#include "tools/table/text_table.h"

namespace arcscope {

namespace {

// Words joined into lines of at most `width` characters.
std::vector<std::string> wrapped(const std::string& text, std::size_t width) {
  // Fills each line greedily. A word longer than the width is not split but gets a line of its
  // own. The width counts bytes.
  std::vector<std::string> lines;
  std::istringstream words(text);
  std::string word;
  std::string line;
  while (words >> word) {
    if (!line.empty() && line.size() + 1 + word.size() > width) {
      lines.push_back(line);
      line.clear();
    }
    line += (line.empty() ? "" : " ") + word;
  }
  if (!line.empty()) lines.push_back(line);
  return lines;
}

}  // namespace

std::string clockText(int minuteOfDay) {
  // Within a day both parts have at most two digits: 967 gives 16 and 7, so "16:07". Other values
  // go through snprintf, where 1440 gives "24:00".
  if (minuteOfDay >= 0 && minuteOfDay < 24 * 60) {
    const int hours = minuteOfDay / 60;
    const int minutes = minuteOfDay % 60;
    const auto digit = [](int value) { return static_cast<char>('0' + value); };
    return {digit(hours / 10), digit(hours % 10), ':', digit(minutes / 10), digit(minutes % 10)};
  }
  char text[32];
  std::snprintf(text, sizeof text, "%02d:%02d", minuteOfDay / 60, minuteOfDay % 60);
  return text;
}

std::string dateTimeText(const LocalMinute& minute) {
  return dateText(minute.date) + "T" + clockText(minute.minuteOfDay);
}

void ZoneOffsets::add(const LocalMinute& minute) {
  const std::pair<std::string, int> offset{minute.abbreviation, minute.offsetMinutes};
  // The pair is compared whole, so one abbreviation with two offsets makes two entries. A linear
  // search keeps the order met.
  if (std::find(seen_.begin(), seen_.end(), offset) == seen_.end()) seen_.push_back(offset);
}

std::string ZoneOffsets::text() const {
  std::string text;
  for (std::size_t i = 0; i < seen_.size(); ++i) {
    // The last entry is joined by "and", the earlier ones by commas: "A, B and C".
    if (i > 0) text += i + 1 == seen_.size() ? " and " : ", ";
    text += seen_[i].first + " (UTC" + offsetText(seen_[i].second) + ")";
  }
  return text;
}

std::vector<std::string> timeHeadLines(const ZoneClock& zone, const ZoneOffsets& offsets,
                                       const std::string& peak, const std::string& last) {
  // With no offsets gathered, the zone's name stands without the colon.
  std::string text = zone.isUtc() ? "Dates and times UTC;"
                                  : "Dates and times local, " + zone.name() +
                                        (offsets.text().empty() ? "" : ": " + offsets.text()) + ";";
  text += " PEAK: " + peak + "; " + last + ". Positions below the horizon have none.";
  return wrapped(text, kTextPageWidth);
}

}  // namespace arcscope
