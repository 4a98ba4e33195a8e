/*
 * Reads a date and a time of day into a calendar date and a count of seconds since midnight. The
 * length is settled first, since the fixed positions read afterwards depend on it; the date part
 * goes to parseCalendarDate.
 */
#include "tools/companion_options/local_date_time.h"

#include "system/faults/tool_error.h"
#include "system/terminal/shown_input.h"
#include "tools/companion_options/calendar_date.h"

namespace arcscope {

namespace {

// Two digits at `at` of `text` as a number, or -1.
int twoDigits(std::string_view text, std::size_t at) {
  if (at + 2 > text.size()) return -1;
  const char high = text[at];
  const char low = text[at + 1];
  if (high < '0' || high > '9' || low < '0' || low > '9') return -1;
  return (high - '0') * 10 + (low - '0');
}

}  // namespace

LocalDateTime parseLocalDateTime(std::string_view text) {
  const auto refused = [text] {
    return ToolError(ToolFailure::Usage,
                     "'" + shownInput(text) + "' is not a date and time such as 2027-06-21T12:00");
  };
  // YYYY-MM-DD, then T or a space, then HH:MM and perhaps :SS.
  if (text.size() != 16 && text.size() != 19) throw refused();
  if (text[10] != 'T' && text[10] != ' ') throw refused();
  // A bad date is refused here with the message of parseCalendarDate, before the time is looked
  // at.
  LocalDateTime moment{parseCalendarDate(text.substr(0, 10)), 0};
  const int hours = twoDigits(text, 11);
  const int minutes = twoDigits(text, 14);
  const int seconds = text.size() == 19 ? twoDigits(text, 17) : 0;
  if (text[13] != ':' || (text.size() == 19 && text[16] != ':')) throw refused();
  // The -1 of twoDigits for a non-digit falls under the lower bounds. 24:00 and a second of 60 are
  // refused.
  if (hours < 0 || hours > 23 || minutes < 0 || minutes > 59 || seconds < 0 || seconds > 59) {
    throw refused();
  }
  // 12:00:30 becomes 43200 + 0 + 30 = 43230.
  moment.secondsOfDay = hours * 3600 + minutes * 60 + seconds;
  return moment;
}

}  // namespace arcscope
