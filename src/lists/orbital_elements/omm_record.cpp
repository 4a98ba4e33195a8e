/*
 * Holds one OMM object as keyword and value texts, then checks and converts them into an
 * ElementSet. The readers of the formats fill a record through set(), and elementSet() looks the
 * keywords up by name, so their order in the file does not matter. Fields keep their own line, so
 * a bad value is refused where it stands and a missing one at the line of the record. Keywords
 * that elementSet() does not ask for are ignored.
 */
#include "lists/orbital_elements/omm_record.h"

#include <charconv>
#include <cmath>
#include <optional>

#include "figures/sun_position/julian_day.h"
#include "lists/orbital_elements/catalogue_number.h"
#include "lists/satellite_lists/list_lines.h"
#include "lists/satellite_lists/name_text.h"
#include "system/refusals/input_refusal.h"
#include "system/terminal/shown_input.h"
#include "system/text_lines/line_blanks.h"

namespace arcscope {

namespace {

// std::from_chars takes no leading "+", so that is removed first. The whole text must be used up,
// which refuses "1.0x", and the finite test refuses "inf" and "nan", which from_chars would
// accept.
std::optional<double> numberOf(std::string_view text) {
  text = trimBlanks(text);
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  double value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || error != std::errc{} || end != text.data() + text.size() ||
      !std::isfinite(value)) {
    return std::nullopt;
  }
  return value;
}

// Tests the bounds itself, so callers may ask beyond the end. `value` has a meaning only when the
// result is true.
bool digitsAt(std::string_view text, std::size_t at, std::size_t count, int& value) {
  if (at + count > text.size()) return false;
  value = 0;
  for (std::size_t i = at; i < at + count; ++i) {
    if (text[i] < '0' || text[i] > '9') return false;
    value = value * 10 + (text[i] - '0');
  }
  return true;
}

}  // namespace

// Takes a calendar date or a day of the year, told apart by where the "T" stands: 10 for
// 2026-12-01T06:00:00, 8 for 2026-335T06:00:00. Both give the same day, as 1 January plus 334 days
// is 1 December in 2026. The two results are written only on success.
bool ommEpoch(std::string_view text, double& day, double& fraction) {
  text = trimBlanks(text);
  if (text.ends_with('Z')) text.remove_suffix(1);
  int year = 0;
  if (!digitsAt(text, 0, 4, year) || text.size() < 5 || text[4] != '-') return false;
  const std::size_t t = text.find('T');
  if (t == std::string_view::npos) return false;
  int month = 0;
  int dayOfMonth = 0;
  int dayOfYear = 0;
  double start = 0;
  if (t == 10 && digitsAt(text, 5, 2, month) && text[7] == '-' &&
      digitsAt(text, 8, 2, dayOfMonth)) {
    if (month < 1 || month > 12 || dayOfMonth < 1 || dayOfMonth > daysInMonth(year, month)) {
      return false;
    }
    start = julianDayOf({year, month, dayOfMonth});
  } else if (t == 8 && digitsAt(text, 5, 3, dayOfYear)) {
    // A February of 29 days marks the leap year, in which day 366 exists.
    const int days = daysInMonth(year, 2) == 29 ? 366 : 365;
    if (dayOfYear < 1 || dayOfYear > days) return false;
    start = julianDayOf({year, 1, 1}) + (dayOfYear - 1);
  } else {
    return false;
  }
  const std::string_view clock = text.substr(t + 1);
  int hour = 0;
  int minute = 0;
  int second = 0;
  // The length is tested before clock[2] and clock[5] are read. Second 60 is let through for a
  // leap second: 23:59:60 gives a fraction of 1, the start of the next day.
  if (!digitsAt(clock, 0, 2, hour) || clock.size() < 8 || clock[2] != ':' ||
      !digitsAt(clock, 3, 2, minute) || clock[5] != ':' || !digitsAt(clock, 6, 2, second) ||
      hour > 23 || minute > 59 || second > 60) {
    return false;
  }
  double part = 0;
  const std::string_view rest = clock.substr(8);
  if (!rest.empty()) {
    if (rest.front() != '.' || rest.size() < 2 ||
        rest.find_first_not_of("0123456789", 1) != std::string_view::npos) {
      return false;
    }
    part = *numberOf("0" + std::string(rest));
  }
  day = start;
  // 06:00:00 is 21600 seconds, so 0.25. Added to a Julian day of about 2.46 million, a double
  // would resolve only some 40 microseconds; apart, the fraction keeps its precision.
  fraction = ((hour * 60.0 + minute) * 60.0 + second + part) / 86400.0;
  return true;
}

void OmmRecord::set(std::string_view keyword, std::string_view value, std::size_t line) {
  fields_.push_back({std::string(keyword), std::string(value), line});
}

// The first match wins, so a keyword given twice counts with its first value. The pointer holds
// only until the next set(), which may move the fields.
const OmmRecord::Field* OmmRecord::find(std::string_view keyword) const {
  for (const Field& field : fields_) {
    if (field.keyword == keyword) return &field;
  }
  return nullptr;
}

ElementSet OmmRecord::elementSet(std::string_view file, bool utf8) const {
  // A blank value counts as missing.
  const auto required = [&](std::string_view keyword) -> const Field& {
    const Field* field = find(keyword);
    if (field == nullptr || trimBlanks(field->value).empty()) {
      refuseInput(file, line_, "no " + std::string(keyword));
    }
    return *field;
  };
  // An optional keyword that is missing or blank reads as 0, but one holding something other than
  // a number is still refused.
  const auto number = [&](std::string_view keyword, bool needed) -> double {
    const Field* field = needed ? &required(keyword) : find(keyword);
    if (field == nullptr || (!needed && trimBlanks(field->value).empty())) return 0;
    const std::optional<double> value = numberOf(field->value);
    if (!value) {
      refuseInput(file, field->line,
                  std::string(keyword) + " is not a number: " + quoted(trimBlanks(field->value)));
    }
    return *value;
  };
  // Both ends are allowed, so 360 passes as well as 0. find() cannot give null here, since
  // number() has already refused a missing keyword.
  const auto angle = [&](std::string_view keyword, double top) {
    const double value = number(keyword, true);
    if (value < 0 || value > top) {
      refuseInput(file, find(keyword)->line,
                  std::string(keyword) + " is not 0 to " + std::to_string(static_cast<int>(top)) +
                      " degrees");
    }
    return value;
  };

  ElementSet set;
  set.line = line_;
  MeanElements& elements = set.elements;
  const Field& epoch = required("EPOCH");
  if (!ommEpoch(epoch.value, elements.epochDay, elements.epochFraction)) {
    refuseInput(file, epoch.line,
                "EPOCH is not a date and time such as 2026-12-01T06:00:00: " +
                    quoted(trimBlanks(epoch.value)));
  }
  elements.meanMotion = number("MEAN_MOTION", true);
  if (elements.meanMotion <= 0)
    refuseInput(file, find("MEAN_MOTION")->line, "MEAN_MOTION is not positive");
  elements.eccentricity = number("ECCENTRICITY", true);
  if (elements.eccentricity < 0 || elements.eccentricity >= 1) {
    refuseInput(file, find("ECCENTRICITY")->line, "ECCENTRICITY is not 0 to 1");
  }
  elements.inclination = angle("INCLINATION", 180);
  elements.ascendingNode = angle("RA_OF_ASC_NODE", 360);
  elements.argumentOfPerigee = angle("ARG_OF_PERICENTER", 360);
  elements.meanAnomaly = angle("MEAN_ANOMALY", 360);
  elements.bstar = number("BSTAR", false);
  elements.meanMotionDot = number("MEAN_MOTION_DOT", false);
  elements.meanMotionDotDot = number("MEAN_MOTION_DDOT", false);
  // Read as a double, hence the test for a whole number before the casts to long. The top, 339999,
  // is the last number Alpha-5 can write: Z9999, with Z for 33.
  const double catalogue = number("NORAD_CAT_ID", true);
  if (catalogue < 0 || catalogue > 339999 || catalogue != std::floor(catalogue)) {
    refuseInput(file, find("NORAD_CAT_ID")->line,
                "NORAD_CAT_ID is not a whole number of 0 to 339999");
  }
  // Five characters and the closing zero.
  char text[6] = {};
  elements.catalogue = alpha5Text(static_cast<long>(catalogue), text);
  if (const Field* name = find("OBJECT_NAME")) {
    set.name = listName(trimBlanks(name->value), utf8);
    if (std::string reason = nameRefusal(set.name, "name"); !reason.empty()) {
      refuseInput(file, name->line, reason);
    }
  }
  // Uses plain digits, not the Alpha-5 form: object 270000 is named "270000", though Alpha-5
  // writes it T0000.
  if (set.name.empty()) set.name = std::to_string(static_cast<long>(catalogue));
  if (const Field* id = find("OBJECT_ID")) {
    set.objectId = listName(trimBlanks(id->value), utf8);
    if (std::string reason = nameRefusal(set.objectId, "OBJECT_ID"); !reason.empty()) {
      refuseInput(file, id->line, reason);
    }
  }
  return set;
}

}  // namespace arcscope
