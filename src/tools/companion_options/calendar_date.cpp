/*
 * Turns a typed date into a CivilDate, reads the current day from the system clock, and places a
 * date within its year as a fraction. Parsing checks the shape first, then the digits, then the
 * calendar, and each refusal is a usage error.
 */
#include "tools/companion_options/calendar_date.h"

#include <ctime>

#include "system/command_line/command_line.h"
#include "system/faults/tool_error.h"

namespace arcscope {

namespace {

// The number of `count` digits at `at`, or -1.
int digitsAt(std::string_view text, std::size_t at, std::size_t count) {
  int value = 0;
  // There is no bounds check here: the caller has already made sure that the text has 10
  // characters.
  for (std::size_t i = at; i < at + count; ++i) {
    if (text[i] < '0' || text[i] > '9') return -1;
    value = value * 10 + (text[i] - '0');
  }
  return value;
}

}  // namespace

CivilDate parseCalendarDate(std::string_view text) {
  if (text.size() != 10 || text[4] != '-' || text[7] != '-') {
    throw ToolError(ToolFailure::Usage, quoted(text) + " is not a date of the form YYYY-MM-DD");
  }
  const CivilDate date{digitsAt(text, 0, 4), digitsAt(text, 5, 2), digitsAt(text, 8, 2)};
  if (date.year < 0 || date.month < 0 || date.day < 0) {
    throw ToolError(ToolFailure::Usage, quoted(text) + " is not a date of the form YYYY-MM-DD");
  }
  // The month is checked before daysInMonth is asked, so that it gets only 1 to 12.
  if (date.year < 1 || date.month < 1 || date.month > 12 || date.day < 1 ||
      date.day > daysInMonth(date.year, date.month)) {
    throw ToolError(ToolFailure::Usage, quoted(text) + " is not a day of the calendar");
  }
  return date;
}

CivilDate today() {
  const std::time_t now = std::time(nullptr);
  std::tm parts{};
  gmtime_r(&now, &parts);
  return {parts.tm_year + 1900, parts.tm_mon + 1, parts.tm_mday};
}

double decimalYear(const CivilDate& date) {
  const double newYear = julianDayOf({date.year, 1, 1});
  // The distance between two New Years gives 365 or 366 days, so 2028-03-01 is 2028 + 60/366.
  const double nextNewYear = julianDayOf({date.year + 1, 1, 1});
  return date.year + (julianDayOf(date) - newYear) / (nextNewYear - newYear);
}

}  // namespace arcscope
