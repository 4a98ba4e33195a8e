/*
 * Turns a POSIX TZ rule's text into one or two clocks and a pair of yearly changes, and tells
 * which clock runs at a given UTC second. Reading is one pass of a cursor: a parsing step moves
 * past what it accepts and returns false once a fault is noted, and the reader then stops with no
 * rule. The lookup keeps no table: it works out the changes of four neighbouring years as UTC
 * seconds, sorts them and takes the newest one not after the time asked.
 */
#include "figures/local_time/posix_zone_rule.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "figures/sun_position/julian_day.h"
#include "system/terminal/shown_input.h"

namespace arcscope {

namespace {

// Bounds the hours alone: minutes and seconds may come on top, so 24:59:59 is taken.
constexpr int kMostOffsetHours = 24;
constexpr int kMostChangeHours = 167;

bool isDigit(char c) { return c >= '0' && c <= '9'; }
bool isLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

// Days from 1970-01-01 to the date, on the calendar of the Julian days.
std::int64_t daysOf(CivilDate date) {
  // Julian days are fractional numbers; rounding keeps a difference that lands a hair under a
  // whole day from losing that day.
  return std::llround(julianDayOf(date) - kUnixEpochJulianDay);
}

CivilDate dateOfDays(std::int64_t days) {
  return civilDateOf(kUnixEpochJulianDay + static_cast<double>(days));
}

// Rounds down where C++ division rounds towards zero: -1 by 86400 gives -1, not 0, so the last
// second of 1969 falls on day -1.
std::int64_t floorDivide(std::int64_t value, std::int64_t by) {
  return value / by - (value % by != 0 && (value < 0) != (by < 0) ? 1 : 0);
}

bool isLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

// The text of a rule read from the left; the first fault met is kept.
class RuleText {
 public:
  RuleText(std::string_view text, std::string& reason) : text_(text), reason_(reason) {}

  bool atEnd() const { return at_ == text_.size(); }
  // NUL stands for the end, so the callers compare characters without a bounds check. For the same
  // reason `take` must not be asked for NUL: at the end it would match and step past the text.
  char next() const { return atEnd() ? '\0' : text_[at_]; }
  bool take(char c) {
    if (next() != c) return false;
    ++at_;
    return true;
  }
  std::string_view rest() const { return text_.substr(at_); }

  // Returns false so that a parsing step can note its fault and give up in one statement.
  bool fail(std::string reason) {
    if (reason_.empty()) reason_ = std::move(reason);
    return false;
  }

  // A name: letters, or any allowed characters between < and >.
  bool abbreviation(std::string& name) {
    if (take('<')) {
      const std::size_t close = text_.find('>', at_);
      if (close == std::string_view::npos) {
        // The '<' is already taken; one step back puts it into the quoted text.
        return fail("the abbreviation " + quoted(text_.substr(at_ - 1)) + " has no '>'");
      }
      name = text_.substr(at_, close - at_);
      at_ = close + 1;
    } else {
      // A bare name ends at the first character that is not a letter: EST5EDT gives EST and leaves
      // 5EDT.
      const std::size_t from = at_;
      while (isLetter(next())) ++at_;
      name = text_.substr(from, at_ - from);
      if (name.empty()) {
        return fail(atEnd() ? "an abbreviation is missing at the end"
                            : "an abbreviation is missing before " + quoted(rest()));
      }
    }
    if (!isZoneAbbreviation(name)) {
      return fail("the abbreviation " + quoted(name) +
                  " is not 3 to 6 characters of A-Z, a-z, 0-9, + and -");
    }
    return true;
  }

  // At most `digits` digits, one at least, as a number.
  bool number(int digits, const char* what, int& value) {
    const std::size_t from = at_;
    while (isDigit(next()) && at_ - from < static_cast<std::size_t>(digits)) ++at_;
    if (at_ == from) {
      return fail(std::string(what) + " is missing" +
                  (atEnd() ? " at the end" : " before " + quoted(rest())));
    }
    // One digit too many is a fault here, not the start of the next part. With two allowed, EST123
    // is refused and the quote includes the digit in excess, '123'.
    if (isDigit(next())) {
      return fail(std::string(what) + " " + quoted(text_.substr(from, at_ + 1 - from)) +
                  " has too many digits");
    }
    value = 0;
    for (std::size_t i = from; i < at_; ++i) value = value * 10 + (text_[i] - '0');
    return true;
  }

  bool numberWithin(int digits, const char* what, int least, int most, int& value) {
    if (!number(digits, what, value)) return false;
    if (value < least || value > most) {
      return fail(std::string(what) + " " + std::to_string(value) + " is not " +
                  std::to_string(least) + " to " + std::to_string(most));
    }
    return true;
  }

  // [+-]hh[:mm[:ss]] as seconds, hh of at most `mostHours`.
  bool clock(int mostHours, const char* what, int& seconds) {
    // The sign is taken apart from the hours and applied to the whole sum, so -1:30 is -5400
    // seconds. The range check sees the bare hours, which is why -168 is reported as 168.
    int sign = 1;
    if (take('-')) {
      sign = -1;
    } else {
      take('+');
    }
    int hours = 0;
    int minutes = 0;
    int secs = 0;
    if (!numberWithin(mostHours > 99 ? 3 : 2, what, 0, mostHours, hours)) return false;
    if (take(':')) {
      if (!exactDigits(minutes) || !within(minutes, "the minutes")) return false;
      if (take(':') && (!exactDigits(secs) || !within(secs, "the seconds"))) return false;
    }
    seconds = sign * (hours * 3600 + minutes * 60 + secs);
    return true;
  }

  // Jn, n or Mm.w.d, then /time.
  bool change(PosixZoneRule::Change& change) {
    using Change = PosixZoneRule::Change;
    if (take('J')) {
      change.kind = Change::JulianNoLeap;
      if (!numberWithin(3, "the Julian day", 1, 365, change.day)) return false;
    } else if (take('M')) {
      change.kind = Change::MonthWeekDay;
      if (!numberWithin(2, "the month", 1, 12, change.month)) return false;
      if (!take('.')) return fail("a '.' and the week are missing after the month");
      if (!numberWithin(1, "the week", 1, 5, change.week)) return false;
      if (!take('.')) return fail("a '.' and the day are missing after the week");
      if (!numberWithin(1, "the day of the week", 0, 6, change.day)) return false;
    } else {
      change.kind = Change::DayOfYear;
      if (!numberWithin(3, "the day of the year", 0, 365, change.day)) return false;
    }
    // Without a '/' the change keeps the 7200 seconds, 02:00, that it was made with.
    if (take('/')) return clock(kMostChangeHours, "the hour of the change", change.seconds);
    return true;
  }

 private:
  bool exactDigits(int& value) {
    // `next` guards the first digit only; the second needs its own check against the end of the
    // text.
    if (!isDigit(next()) || at_ + 1 >= text_.size() || !isDigit(text_[at_ + 1])) {
      return fail("minutes and seconds have two digits");
    }
    value = (text_[at_] - '0') * 10 + (text_[at_ + 1] - '0');
    at_ += 2;
    return true;
  }
  bool within(int value, const char* what) {
    if (value <= 59) return true;
    return fail(std::string(what) + " " + std::to_string(value) + " are not 0 to 59");
  }

  std::string_view text_;
  std::size_t at_ = 0;
  std::string& reason_;
};

}  // namespace

std::optional<PosixZoneRule> PosixZoneRule::read(std::string_view text, std::string& reason) {
  // `fail` writes only into an empty reason, so one left from an earlier call would hide the new
  // fault.
  reason.clear();
  RuleText rule(text, reason);
  PosixZoneRule made;
  int west = 0;
  if (!rule.abbreviation(made.standard_.abbreviation)) return std::nullopt;
  if (!rule.clock(kMostOffsetHours, "the hour of the offset", west)) return std::nullopt;
  // The text counts west as positive, a clock's seconds count east: EST5 becomes -18000.
  made.standard_.seconds = -west;
  if (rule.atEnd()) return made;

  // Starts an hour ahead of standard time, -14400 for EST5EDT, and keeps that unless an offset
  // follows the name.
  ZoneOffset daylight{made.standard_.seconds + 3600, true, {}};
  if (!rule.abbreviation(daylight.abbreviation)) return std::nullopt;
  if (!rule.atEnd() && rule.next() != ',') {
    if (!rule.clock(kMostOffsetHours, "the hour of the offset", west)) return std::nullopt;
    daylight.seconds = -west;
  }
  made.daylight_ = daylight;
  if (rule.atEnd()) {
    // In the order of the fields: kind, day of the week, month, week, seconds.
    made.start_ = {Change::MonthWeekDay, 0, 3, 2, 7200};
    made.end_ = {Change::MonthWeekDay, 0, 11, 1, 7200};
    return made;
  }
  // Fails only after a written daylight offset, as in EST5EDT4;M3.2.0: without one, the check
  // above has already seen the ','.
  if (!rule.take(',')) {
    rule.fail(quoted(rule.rest()) + " where a ',' and the changes belong");
    return std::nullopt;
  }
  if (!rule.change(made.start_)) return std::nullopt;
  if (!rule.take(',')) {
    rule.fail(rule.atEnd() ? "the end of daylight saving is missing"
                           : quoted(rule.rest()) + " where a ',' and the end belong");
    return std::nullopt;
  }
  if (!rule.change(made.end_)) return std::nullopt;
  if (!rule.atEnd()) {
    rule.fail(quoted(rule.rest()) + " after the rule's end");
    return std::nullopt;
  }
  return made;
}

std::int64_t PosixZoneRule::changeInstant(const Change& change, int year, int east) {
  const std::int64_t newYear = daysOf({year, 1, 1});
  std::int64_t day = 0;
  switch (change.kind) {
    case Change::JulianNoLeap:
      // 1 January is J1, hence the minus one. From J60 on, a leap year adds a day to step over 29
      // February: in 2024, J60 is 59 + 1 days after New Year, 1 March.
      day = newYear + change.day - 1 + (isLeapYear(year) && change.day >= 60 ? 1 : 0);
      break;
    case Change::DayOfYear:
      // Counted from 0 with 29 February included, so 365 in a common year is the next New Year's
      // Day.
      day = newYear + change.day;
      break;
    case Change::MonthWeekDay: {
      const std::int64_t first = daysOf({year, change.month, 1});
      // 1970-01-01 was a Thursday, day 4 of the week.
      const auto weekday = static_cast<int>(first + 4 - floorDivide(first + 4, 7) * 7);
      // Days from the 1st to the first such weekday, then whole weeks. 1 March 2024 is a Friday
      // (5), so M3.2.0 gives 2 + 7 = 9, the 10th. Week 5 may run past the month and is drawn back
      // below: M10.5.0 in 2024 gives 5 + 28 = 33, then 26, the 27th.
      int offset = (change.day - weekday + 7) % 7 + (change.week - 1) * 7;
      while (offset >= daysInMonth(year, change.month)) offset -= 7;
      day = first + offset;
      break;
    }
  }
  // The time of day may be negative or longer than a day and simply moves the instant. Subtracting
  // the offset turns local time into UTC: 02:00 at -18000 is 07:00 UTC.
  return day * 86400 + change.seconds - east;
}

ZoneOffset PosixZoneRule::at(std::int64_t utcSeconds) const {
  if (!daylight_) return standard_;
  const int year = dateOfDays(floorDivide(utcSeconds + standard_.seconds, 86400)).year;
  // The changes of two years before to the year after, in order (a change
  // may fall up to 167 hours into the next year or before its own); a start
  // and an end at one instant (daylight saving all year) keep the start.
  struct Moment {
    std::int64_t at;
    bool daylight;
  };
  std::array<Moment, 8> moments{};
  std::size_t filled = 0;
  for (int y = year - 2; y <= year + 1; ++y) {
    // Each change is timed on the clock running until then, the start on standard time and the end
    // on daylight time.
    moments[filled++] = {changeInstant(start_, y, standard_.seconds), true};
    moments[filled++] = {changeInstant(end_, y, daylight_->seconds), false};
  }
  // Filling order is not time order: in the south a year's end comes before its start, and long
  // hours can carry a change past one of the next year.
  std::stable_sort(moments.begin(), moments.end(), [](const Moment& a, const Moment& b) {
    return a.at < b.at || (a.at == b.at && !a.daylight && b.daylight);
  });
  // The last change at or before the instant: those of two years before
  // are all before it.
  const auto last = std::find_if(moments.rbegin(), moments.rend(),
                                 [utcSeconds](const Moment& m) { return m.at <= utcSeconds; });
  return last->daylight ? *daylight_ : standard_;
}

}  // namespace arcscope
