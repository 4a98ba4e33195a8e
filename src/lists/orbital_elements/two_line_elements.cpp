/*
 * Parses two-line element sets, the fixed-column text form of mean orbital elements.
 * readTwoLineElements walks the text, holds back a name line until its TLE arrives, and hands the
 * two lines to twoLineElements, which checks their shape, checksums and catalogue numbers before
 * it reads the elements. Numeric fields are cut out by column and go through decimal or
 * impliedExponent, which return nothing on failure so that the caller can refuse with file and
 * line. looksLikeTwoLineElements just glances at the start of a text and parses nothing.
 */
#include "lists/orbital_elements/two_line_elements.h"

#include <charconv>
#include <cmath>
#include <optional>
#include <string>

#include "figures/sun_position/julian_day.h"
#include "lists/orbital_elements/catalogue_number.h"
#include "lists/satellite_lists/list_bounds.h"
#include "lists/satellite_lists/list_lines.h"
#include "lists/satellite_lists/name_text.h"
#include "system/refusals/input_refusal.h"
#include "system/terminal/shown_input.h"
#include "system/text_lines/line_blanks.h"
#include "system/text_lines/text_lines.h"

namespace arcscope {

namespace {

// Column 69 holds the checksum, so a line of 68 characters still has its elements complete and
// passes where checksums are not asked for.
constexpr std::size_t kTleLength = 69;

// Columns `from` to `to` (1-based, both included) of a line.
std::string_view columns(std::string_view line, std::size_t from, std::size_t to) {
  // Columns 3 to 7 become substr(2, 5). substr throws when the start lies past the end of the
  // line, so callers check for 68 characters first.
  return line.substr(from - 1, to - from + 1);
}

std::optional<double> decimal(std::string_view field) {
  field = trimBlanks(field);
  // from_chars accepts a minus sign but not a plus.
  if (!field.empty() && field.front() == '+') field.remove_prefix(1);
  // ".00000023" and "-.00000084": from_chars needs no digit before the point.
  double value = 0;
  const auto [end, error] =
      std::from_chars(field.data(), field.data() + field.size(), value, std::chars_format::fixed);
  // The end must be reached: in "1e5" the fixed format stops at the "e", and the rest makes the
  // field unreadable.
  if (field.empty() || error != std::errc{} || end != field.data() + field.size()) {
    return std::nullopt;
  }
  return value;
}

// " 28098-4" is 0.28098e-4: a sign, five digits with the point before
// them, and a signed exponent.
std::optional<double> impliedExponent(std::string_view field) {
  const std::string_view text = trimBlanks(field);
  if (text.size() < 2) return std::nullopt;
  // The last sign belongs to the exponent, since the mantissa may have its own: "-11606-4" splits
  // into "-11606" and "-4". A sign at position 0 can only be the mantissa's, which leaves no
  // exponent.
  const std::size_t exponentAt = text.find_last_of("+-");
  if (exponentAt == std::string_view::npos || exponentAt == 0) return std::nullopt;
  std::string_view mantissa = text.substr(0, exponentAt);
  const std::string_view exponent = text.substr(exponentAt);
  bool negative = false;
  if (mantissa.front() == '-' || mantissa.front() == '+') {
    negative = mantissa.front() == '-';
    mantissa.remove_prefix(1);
  }
  const std::optional<double> digits = decimal("0." + std::string(mantissa));
  int power = 0;
  // Starts after the sign, because from_chars would refuse "+"; the sign is applied to the power
  // below.
  const auto [end, error] =
      std::from_chars(exponent.data() + 1, exponent.data() + exponent.size(), power);
  // The mantissa is checked for digits here because decimal trims blanks and would let some
  // through. A size of 2 means a sign and exactly one digit.
  if (!digits || mantissa.empty() ||
      mantissa.find_first_not_of("0123456789") != std::string_view::npos || error != std::errc{} ||
      end != exponent.data() + exponent.size() || exponent.size() != 2) {
    return std::nullopt;
  }
  const double value = *digits * std::pow(10.0, exponent[0] == '-' ? -power : power);
  return negative ? -value : value;
}

int checksumOf(std::string_view line) {
  int sum = 0;
  // Column 69 is left out of its own sum. Letters, blanks, points and plus signs count 0, so "1
  // 25544U" adds up to 21 and would give 1.
  for (const char c : line.substr(0, kTleLength - 1)) {
    if (c >= '0' && c <= '9') sum += c - '0';
    if (c == '-') ++sum;
  }
  return sum % 10;
}

}  // namespace

MeanElements twoLineElements(std::string_view first, std::string_view second, std::string_view file,
                             std::size_t line, bool checkChecksums) {
  const std::size_t secondLine = line + 1;
  if (first.size() < kTleLength - 1 || !first.starts_with("1 ")) {
    refuseInput(file, line, "not a TLE's first line (\"1 \" and 68 characters or more)");
  }
  if (second.size() < kTleLength - 1 || !second.starts_with("2 ")) {
    refuseInput(file, secondLine, "not a TLE's second line (\"2 \" and 68 characters or more)");
  }
  if (checkChecksums) {
    const std::string_view lines[2] = {first, second};
    for (std::size_t i = 0; i < 2; ++i) {
      const std::string_view each = lines[i];
      const int sum = checksumOf(each);
      // The size is tested first, so a line of 68 characters is refused without reading past its
      // end; substr at 68 then quotes an empty text.
      if (each.size() < kTleLength || each[kTleLength - 1] != static_cast<char>('0' + sum)) {
        refuseInput(file, line + i,
                    "checksum: column 69 should be " + std::to_string(sum) + ", not " +
                        quoted(each.substr(kTleLength - 1, 1)));
      }
    }
  }
  const std::optional<long> catalogue = catalogueNumber(columns(first, 3, 7));
  if (!catalogue) {
    refuseInput(
        file, line,
        "catalogue number " + quoted(columns(first, 3, 7)) + " is neither 5 digits nor Alpha-5");
  }
  // Compares the columns as text, so both lines must write the number in the same way. This
  // catches a second line that belongs to another object.
  if (columns(second, 3, 7) != columns(first, 3, 7)) {
    refuseInput(file, secondLine,
                "catalogue number " + quoted(columns(second, 3, 7)) + " is not the first line's " +
                    quoted(columns(first, 3, 7)));
  }
  const auto field = [](std::string_view text, std::size_t from, std::size_t to,
                        std::string_view file, std::size_t at, std::string_view what) {
    const std::string_view cells = columns(text, from, to);
    const std::optional<double> value = decimal(cells);
    if (!value) {
      // refuseInput throws, so the value is there when it is dereferenced below.
      refuseInput(file, at, std::string(what) + " is not a number: " + quoted(trimBlanks(cells)));
    }
    return *value;
  };
  const auto exponentField = [](std::string_view text, std::size_t from, std::size_t to,
                                std::string_view file, std::size_t at, std::string_view what) {
    const std::string_view cells = columns(text, from, to);
    const std::optional<double> value = impliedExponent(cells);
    if (!value) {
      refuseInput(file, at,
                  std::string(what) +
                      " is not a number with an implied exponent: " + quoted(trimBlanks(cells)));
    }
    return *value;
  };

  MeanElements elements;
  char text[6] = {};
  elements.catalogue = alpha5Text(*catalogue, text);
  // An epoch of 24060.75 reads as year 24 and day 60.75. That becomes 2024, the Julian day of 1
  // January plus 59, which is 29 February, and a fraction of 0.75, or 18:00.
  const double year = field(first, 19, 20, file, line, "epoch year");
  const double dayOfYear = field(first, 21, 32, file, line, "epoch day");
  // Days count from 1, and the limit of 367 leaves room for day 366 with its fraction.
  if (year < 0 || year != std::floor(year) || dayOfYear < 1 || dayOfYear >= 367) {
    refuseInput(file, line, "epoch " + quoted(columns(first, 19, 32)) + " is out of range");
  }
  // The two-digit year as NORAD reads it: 57 to 99 the 1900s, else the 2000s.
  const int fullYear = static_cast<int>(year) + (year >= 57 ? 1900 : 2000);
  const double wholeDay = std::floor(dayOfYear);
  elements.epochDay = julianDayOf({fullYear, 1, 1}) + (wholeDay - 1);
  // Kept apart from the day: added to a Julian day of over two million, the fraction would lose
  // digits of its precision.
  elements.epochFraction = dayOfYear - wholeDay;
  elements.meanMotionDot = field(first, 34, 43, file, line, "first derivative of mean motion");
  elements.meanMotionDotDot =
      exponentField(first, 45, 52, file, line, "second derivative of mean motion");
  elements.bstar = exponentField(first, 54, 61, file, line, "drag term (B*)");

  elements.inclination = field(second, 9, 16, file, secondLine, "inclination");
  elements.ascendingNode = field(second, 18, 25, file, secondLine, "right ascension of the node");
  const std::string_view eccentricity = trimBlanks(columns(second, 27, 33));
  // With digits alone, the decimal call below cannot fail and the result stays under 1: "0006703"
  // is 0.0006703.
  if (eccentricity.empty() ||
      eccentricity.find_first_not_of("0123456789") != std::string_view::npos) {
    refuseInput(file, secondLine,
                "eccentricity is not 7 digits: " + quoted(columns(second, 27, 33)));
  }
  elements.eccentricity = *decimal("0." + std::string(eccentricity));
  elements.argumentOfPerigee = field(second, 35, 42, file, secondLine, "argument of perigee");
  elements.meanAnomaly = field(second, 44, 51, file, secondLine, "mean anomaly");
  elements.meanMotion = field(second, 53, 63, file, secondLine, "mean motion");
  const double angles[4] = {elements.inclination, elements.ascendingNode,
                            elements.argumentOfPerigee, elements.meanAnomaly};
  // Inclination has the narrower range, so it is tested before the loop that holds the four angles
  // to 0 to 360, both ends allowed.
  if (elements.inclination < 0 || elements.inclination > 180) {
    refuseInput(file, secondLine, "inclination is not 0 to 180 degrees");
  }
  for (const double angle : angles) {
    if (angle < 0 || angle > 360) refuseInput(file, secondLine, "an angle is not 0 to 360 degrees");
  }
  // The period is the inverse of the mean motion, so zero would leave none.
  if (elements.meanMotion <= 0) refuseInput(file, secondLine, "mean motion is not positive");
  return elements;
}

bool looksLikeTwoLineElements(std::string_view text) {
  TextLines lines(text);
  int seen = 0;
  while (const auto line = lines.next()) {
    if (trimBlanks(line->text).empty()) continue;
    // Asks for 69 characters where twoLineElements can do with 68, because the reader of whole
    // texts insists on checksums.
    if (line->text.starts_with("1 ") && line->text.size() >= kTleLength) return true;
    // Two lines are enough, as a TLE has at most one name line before it.
    if (++seen == 2) break;
  }
  return false;
}

std::vector<ElementSet> readTwoLineElements(std::string_view text, std::string_view file,
                                            bool utf8) {
  std::vector<ElementSet> sets;
  TextLines lines(text);
  // The name line waiting for its TLE: its number (0 for none) and text.
  std::size_t nameLine = 0;
  std::string_view nameText;
  while (const auto line = lines.next()) {
    // Trailing blanks and a carriage return are no part of a TLE.
    std::string_view content = line->text;
    // Leading blanks stay, because fields are found by counting columns from the start of the
    // line.
    while (!content.empty() && (content.back() == ' ' || content.back() == '\r')) {
      content.remove_suffix(1);
    }
    if (content.empty()) {
      if (nameLine != 0) refuseInput(file, nameLine, "a name line with no TLE after it");
      continue;
    }
    if (!content.starts_with("1 ")) {
      // A second name in a row means that the TLE expected here is missing, so this line is
      // refused and not the earlier one.
      if (nameLine != 0) {
        refuseInput(file, line->number,
                    "not a TLE's first line (\"1 \" and 68 characters or more)");
      }
      nameLine = line->number;
      nameText = content;
      continue;
    }
    // Takes the very next line, blank or not, which is why twoLineElements may number it line + 1.
    const auto second = lines.next();
    if (!second) refuseInput(file, line->number, "a TLE's first line with no second line");
    std::string_view secondText = second->text;
    while (!secondText.empty() && (secondText.back() == ' ' || secondText.back() == '\r')) {
      secondText.remove_suffix(1);
    }
    if (sets.size() == kMostSatellites) refuseInput(file, line->number, "more than 5000 objects");
    ElementSet set;
    // Later messages about the object point to its name line where it has one.
    set.line = nameLine != 0 ? nameLine : line->number;
    set.elements = twoLineElements(content, secondText, file, line->number, true);
    if (nameLine != 0) {
      std::string_view given = nameText;
      if (given.starts_with("0 ")) given.remove_prefix(2);
      set.name = listName(trimBlanks(given), utf8);
      if (std::string reason = nameRefusal(set.name, "name"); !reason.empty()) {
        refuseInput(file, nameLine, reason);
      }
    }
    // Covers both a TLE without a name line and a name that came out empty.
    if (set.name.empty()) set.name = set.elements.catalogue;
    // The international designator. twoLineElements has already checked the length, so these
    // columns exist; blank columns give an empty objectId.
    const std::string_view designator = trimBlanks(columns(content, 10, 17));
    set.objectId = std::string(designator);
    sets.push_back(std::move(set));
    // Without this reset the next TLE would take over the name.
    nameLine = 0;
  }
  // The loop sees a stray name at a blank line or at another name; one at the end of the text is
  // caught here.
  if (nameLine != 0) refuseInput(file, nameLine, "a name line with no TLE after it");
  return sets;
}

}  // namespace arcscope
