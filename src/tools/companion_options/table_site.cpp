#include "tools/companion_options/table_site.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "figures/geometry/site_coordinates.h"
#include "program/items/number_item.h"
#include "system/command_line/command_line.h"
#include "system/faults/raise_fault.h"
#include "system/faults/tool_error.h"

namespace arcscope {

namespace {

struct Field {
  std::string_view name;  // "latitude"
  char positive;          // 'N' or 'E'
  char negative;          // 'S' or 'W'
  double limit;           // 90 or 180
};

constexpr Field kLatitude{"latitude", 'N', 'S', 90.0};
constexpr Field kLongitude{"longitude", 'E', 'W', 180.0};

// One field's number and its sign from the letter.
struct SignedNumber {
  std::string_view digits;  // "43.0333"
  bool negative;            // south or west
};

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Digits with at most one point and at least one digit.
bool isPlainNumber(std::string_view text) {
  bool digit = false;
  bool point = false;
  for (const char c : text) {
    if (isDigit(c)) {
      digit = true;
    } else if (c == '.' && !point) {
      point = true;
    } else {
      return false;
    }
  }
  return digit;
}

SignedNumber readField(std::string_view text, const Field& field) {
  const std::string name(field.name);
  const std::string letters = std::string(1, field.positive) + " or " + field.negative;
  if (text.empty()) throw ToolError(ToolFailure::Usage, name + " is missing");
  const char last = text.back();
  const char letter = last >= 'a' && last <= 'z' ? static_cast<char>(last - 'a' + 'A') : last;
  const std::string_view digits = text.substr(0, text.size() - 1);
  if (isDigit(last) || last == '.') {
    throw ToolError(ToolFailure::Usage,
                    name + " " + quoted(text) + " has no hemisphere letter (" + letters + ")");
  }
  if (letter != field.positive && letter != field.negative) {
    throw ToolError(ToolFailure::Usage,
                    name + " " + quoted(text) + ": the hemisphere letter is " + letters);
  }
  if (!isPlainNumber(digits)) {
    throw ToolError(
        ToolFailure::Usage,
        name + " " + quoted(text) + " is not a number of degrees and a letter (" + letters + ")");
  }
  return {digits, letter == field.negative};
}

// Splits "LAT,LON" into its two fields.
std::pair<std::string_view, std::string_view> splitSite(std::string_view text) {
  const std::size_t comma = text.find(',');
  if (comma == std::string_view::npos || text.find(',', comma + 1) != std::string_view::npos) {
    throw ToolError(ToolFailure::Usage,
                    quoted(text) + " is not a latitude and a longitude separated by a comma");
  }
  return {text.substr(0, comma), text.substr(comma + 1)};
}

[[noreturn]] void beyondLimit(const Field& field, std::string_view text) {
  throw ToolError(ToolFailure::Usage, std::string(field.name) + " " + quoted(text) + " is beyond " +
                                          std::to_string(static_cast<int>(field.limit)) +
                                          " degrees");
}

// The degrees.minutes Single of a decimal-degrees field, with its sign.
Single degreesMinutesOfDegrees(std::string_view text, const Field& field) {
  const SignedNumber number = readField(text, field);
  const double degrees = std::strtod(std::string(number.digits).c_str(), nullptr);
  if (degrees > field.limit) beyondLimit(field, text);
  const double whole = std::floor(degrees);
  const double degreesMinutes = whole + (degrees - whole) * 0.6;
  const Single stored = static_cast<Single>(degreesMinutes);
  return number.negative ? -stored : stored;
}

// The Single the program reads for a degrees.minutes field, with its sign.
Single degreesMinutesOf(std::string_view text, const Field& field) {
  const SignedNumber number = readField(text, field);
  const std::size_t point = number.digits.find('.');
  if (point != std::string_view::npos) {
    const std::string minutes = std::string(number.digits.substr(point + 1)) + "00";
    if (std::stoi(minutes.substr(0, 2)) >= 60) {
      throw ToolError(ToolFailure::Usage, std::string(field.name) + " " + quoted(text) +
                                              ": the minutes after the point are beyond 59");
    }
  }
  Single stored = 0;
  try {
    stored = readNumberItem(number.digits, 0).value;
  } catch (const Fault&) {
    beyondLimit(field, text);  // beyond what a Single holds
  }
  if (decimalDegrees(stored) > field.limit) beyondLimit(field, text);
  return number.negative ? -stored : stored;
}

// A decimal value with `places` decimals and its hemisphere letter.
std::string withLetter(double value, int places, const Field& field) {
  char text[32];
  std::snprintf(text, sizeof text, "%.*f%c", places, std::fabs(value),
                value < 0 ? field.negative : field.positive);
  return text;
}

}  // namespace

TableSite parseSiteDegrees(std::string_view text) {
  const auto [latitude, longitude] = splitSite(text);
  const Single latitudeTyped = degreesMinutesOfDegrees(latitude, kLatitude);
  // The program holds longitudes west positive.
  return {latitudeTyped, -degreesMinutesOfDegrees(longitude, kLongitude), {}};
}

TableSite parseSiteDegreesMinutes(std::string_view text) {
  const auto [latitude, longitude] = splitSite(text);
  const Single latitudeTyped = degreesMinutesOf(latitude, kLatitude);
  return {latitudeTyped, -degreesMinutesOf(longitude, kLongitude), {}};
}

SiteDegrees siteDegrees(const TableSite& site) {
  return {static_cast<double>(decimalDegrees(site.latitudeTyped)),
          -static_cast<double>(decimalDegrees(site.longitudeTyped))};
}

std::string siteDegreesText(const TableSite& site) {
  const SiteDegrees degrees = siteDegrees(site);
  return withLetter(degrees.latitude, 4, kLatitude) + " " +
         withLetter(degrees.eastLongitude, 4, kLongitude);
}

std::string siteDegreesMinutesText(const TableSite& site) {
  return withLetter(site.latitudeTyped, 2, kLatitude) + " " +
         withLetter(-static_cast<double>(site.longitudeTyped), 2, kLongitude);
}

std::string siteHeadText(const TableSite& site) {
  return siteDegreesText(site) + " (DEGREES.MINUTES " + siteDegreesMinutesText(site) + ")";
}

}  // namespace arcscope
