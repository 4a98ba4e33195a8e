#include "tools/companion_options/site_reader.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "figures/geometry/site_coordinates.h"
#include "system/command_line/command_line.h"
#include "system/faults/tool_error.h"
#include "system/number_reading/number_reading.h"

namespace arcscope {

namespace {

[[noreturn]] void notASite(std::string_view typed) {
  refuseUsage(
      quoted(typed) +
      " is not a latitude and a longitude, such as 43.0333N,87.9167W or -33.8688, 151.2093");
}

struct Axis {
  std::string_view name;  // "latitude"
  char positive;          // 'N' or 'E'
  char negative;          // 'S' or 'W'
  double limit;           // 90 or 180
};

constexpr Axis kLatitude{"latitude", 'N', 'S', 90.0};
constexpr Axis kLongitude{"longitude", 'E', 'W', 180.0};

// The marks of degrees, minutes and seconds in the plain text.
constexpr char kDegreeMark = '\x01';
constexpr char kMinuteMark = '\'';
constexpr char kSecondMark = '"';
// The separator of the pair in the plain text, once it is known.
constexpr char kSeparator = '|';

// The characters a phone or a map writes for the ASCII ones the reader
// reads: the minus sign, the degree sign, the primes and the curly quotes
// that stand for them, two apostrophes for seconds, a no-break space.
struct Replacement {
  std::string_view from;
  char to;
};

constexpr Replacement kReplacements[] = {
    {"\xE2\x88\x92", '-'},
    {"\xC2\xB0", kDegreeMark},
    {"\xE2\x80\xB2", kMinuteMark},
    {"\xE2\x80\x99", kMinuteMark},
    {"\xE2\x80\xB3", kSecondMark},
    {"\xE2\x80\x9D", kSecondMark},
    {"''", kSecondMark},
    {"\xC2\xA0", ' '},
    {"\t", ' '},
};

// The masculine ordinal, which some keyboards give beside the degree sign.
constexpr std::string_view kMasculineOrdinal = "\xC2\xBA";

bool isDigit(char c) { return c >= '0' && c <= '9'; }
bool isLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
char upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

std::string_view trimmed(std::string_view text) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  return text;
}

// The typed text in ASCII and the marks above, trimmed, without the
// parentheses round a pair.
std::string plainText(std::string_view typed) {
  std::string plain;
  for (std::size_t at = 0; at < typed.size();) {
    if (typed.substr(at).starts_with(kMasculineOrdinal)) {
      refuseUsage(quoted(typed) +
                  ": \xC2\xBA is the masculine ordinal, not a degree sign: type \xC2\xB0 or leave "
                  "the sign out");
    }
    const auto* replacement =
        std::find_if(std::begin(kReplacements), std::end(kReplacements),
                     [&](const Replacement& r) { return typed.substr(at).starts_with(r.from); });
    if (replacement != std::end(kReplacements)) {
      plain += replacement->to;
      at += replacement->from.size();
      continue;
    }
    const auto byte = static_cast<unsigned char>(typed[at]);
    if (byte < 0x20 || byte >= 0x7F) {
      refuseUsage(quoted(typed) + " has a character that is not part of a latitude or a longitude");
    }
    plain += typed[at++];
  }
  std::string_view inner = trimmed(plain);
  if (inner.starts_with('(') && inner.ends_with(')')) {
    inner = trimmed(inner.substr(1, inner.size() - 2));
  }
  return std::string(inner);
}

// The plain text with the separator of the pair as kSeparator and its
// decimal commas as points. A semicolon separates; else one comma does;
// else blanks do, and two commas between digits are decimal commas
// ("-33,8688 151,2093"). Commas of both kinds together are refused.
std::string separated(std::string text, std::string_view typed) {
  const auto between = [&](std::size_t i) {
    return i > 0 && i + 1 < text.size() && isDigit(text[i - 1]) && isDigit(text[i + 1]);
  };
  const auto semicolons = std::count(text.begin(), text.end(), ';');
  const auto commas = std::count(text.begin(), text.end(), ',');
  std::size_t decimalCommas = 0;
  for (std::size_t i = 0; i < text.size(); ++i) decimalCommas += text[i] == ',' && between(i);
  if (semicolons > 1) notASite(typed);
  if (semicolons == 1 || (commas == 2 && decimalCommas == 2)) {
    for (std::size_t i = 0; i < text.size(); ++i) {
      if (text[i] == ',' && between(i)) text[i] = '.';
      if (text[i] == ';') text[i] = kSeparator;
    }
  } else if (commas == 1) {
    text[text.find(',')] = kSeparator;
  } else if (commas > 1 && decimalCommas > 0) {
    refuseUsage(quoted(typed) +
                " is ambiguous: its commas may be decimal commas or separate the latitude from the "
                "longitude; write decimal points, or separate the two by a semicolon");
  }
  return text;
}

// One coordinate as read.
struct Coordinate {
  std::string shown;       // as typed, for the messages
  double magnitude = 0;    // degrees (a plain number: in the site's form)
  bool negative = false;   // given with a minus sign
  char letter = 0;         // 'N', 'S', 'E', 'W' or 0
  bool inDegrees = false;  // with a degree sign, or a geo: URI: degrees whatever the form
};

class CoordinateScanner {
 public:
  CoordinateScanner(std::string_view text, std::string_view typed) : text_(text), typed_(typed) {}

  bool atEnd() const { return at_ == text_.size(); }
  char next() const { return atEnd() ? '\0' : text_[at_]; }
  // Skips blanks; whether there were any.
  bool skipBlanks() {
    const std::size_t from = at_;
    while (next() == ' ') ++at_;
    return at_ > from;
  }
  // Takes `c` if it comes next.
  bool take(char c) {
    if (atEnd() || next() != c) return false;
    ++at_;
    return true;
  }
  // Whether the last character read was a digit or a point.
  bool afterNumber() const { return at_ > 0 && (isDigit(text_[at_ - 1]) || text_[at_ - 1] == '.'); }

  Coordinate coordinate() {
    skipBlanks();
    const std::size_t begin = at_;
    Coordinate c;
    if (isLetter(next())) {
      c.letter = upper(text_[at_++]);
      skipBlanks();
    }
    const std::string_view number = numberHere();
    c.negative = number.starts_with('-');
    c.magnitude = std::fabs(valueOf(number));
    const std::size_t end = at_;
    skipBlanks();
    if (take(kDegreeMark)) {
      c.inDegrees = true;
      c.magnitude = sexagesimalDegrees(c.magnitude);
    } else {
      at_ = end;
      if (next() == kMinuteMark || next() == kSecondMark) notASite(typed_);
    }
    if (c.letter == 0) {
      const std::size_t before = at_;
      skipBlanks();
      if (isLetter(next())) {
        c.letter = upper(text_[at_++]);
      } else {
        at_ = before;
      }
    }
    c.shown = shownText(text_.substr(begin, at_ - begin));
    if (c.letter != 0 && std::string_view("NSEW").find(c.letter) == std::string_view::npos) {
      refuseUsage(quoted(c.shown) + " has a letter that is not N, S, E or W");
    }
    if (c.letter != 0 && (number.starts_with('+') || number.starts_with('-'))) {
      refuseUsage(quoted(c.shown) + " has both a sign and a hemisphere letter");
    }
    return c;
  }

 private:
  // The number that starts here, read past.
  std::string_view numberHere() {
    const std::size_t length = numberLength(text_.substr(at_));
    if (length == 0) notASite(typed_);
    const std::string_view number = text_.substr(at_, length);
    at_ += length;
    return number;
  }

  double valueOf(std::string_view number) const {
    const std::optional<double> value = readNumber(number);
    if (!value) notASite(typed_);
    return *value;
  }

  // Minutes or seconds after the degrees: a number without a sign, and its mark.
  std::optional<double> part(char mark) {
    const std::size_t before = at_;
    skipBlanks();
    if (!isDigit(next()) && next() != '.') {
      at_ = before;
      return std::nullopt;
    }
    const double value = valueOf(numberHere());
    skipBlanks();
    if (!take(mark)) notASite(typed_);
    return value;
  }

  // The decimal degrees of `degrees` and the minutes and seconds after them.
  double sexagesimalDegrees(double degrees) {
    const std::optional<double> minutes = part(kMinuteMark);
    const std::optional<double> seconds = minutes ? part(kSecondMark) : std::nullopt;
    const auto whole = [](double v) { return v == std::floor(v); };
    if (minutes && !whole(degrees)) {
      refuseUsage(quoted(typed_) + ": degrees before minutes are whole degrees");
    }
    if (seconds && !whole(*minutes)) {
      refuseUsage(quoted(typed_) + ": minutes before seconds are whole minutes");
    }
    if (minutes.value_or(0) >= 60 || seconds.value_or(0) >= 60) {
      refuseUsage(quoted(typed_) + ": minutes and seconds are less than 60");
    }
    return degrees + minutes.value_or(0) / 60 + seconds.value_or(0) / 3600;
  }

  // A part of the plain text as it was typed, near enough for a message.
  static std::string shownText(std::string_view plain) {
    std::string shown;
    for (const char c : trimmed(plain)) {
      if (c == kDegreeMark) {
        shown += "\xC2\xB0";
      } else {
        shown += c;
      }
    }
    return shown;
  }

  std::string_view text_;
  std::string_view typed_;
  std::size_t at_ = 0;
};

[[noreturn]] void beyondLimit(const Axis& axis, const Coordinate& c) {
  refuseUsage(std::string(axis.name) + " " + quoted(c.shown) + " is beyond " +
              std::to_string(static_cast<int>(axis.limit)) + " degrees");
}

// The Single the program would hold for the coordinate, north and east
// positive: decimal degrees become degrees.minutes (43.0333 is 43 degrees
// 1.998 minutes, 43.01998), degrees.minutes are read as the program reads
// a typed answer.
Single typedValue(const Coordinate& c, const Axis& axis, SiteForm form) {
  const bool negative = c.negative || c.letter == axis.negative;
  Single stored = 0;
  if (form == SiteForm::DegreesMinutes && !c.inDegrees) {
    // A value past the limit by a degree is refused before it is rounded
    // to a Single, which could not hold the largest.
    if (c.magnitude > axis.limit + 1) beyondLimit(axis, c);
    if ((c.magnitude - std::floor(c.magnitude)) * 100 >= 60 - 1e-9) {
      refuseUsage(std::string(axis.name) + " " + quoted(c.shown) +
                  ": the minutes after the point are beyond 59");
    }
    stored = static_cast<Single>(c.magnitude);
    if (decimalDegrees(stored) > axis.limit) beyondLimit(axis, c);
  } else {
    if (c.magnitude > axis.limit) beyondLimit(axis, c);
    const double whole = std::floor(c.magnitude);
    stored = static_cast<Single>(whole + (c.magnitude - whole) * 0.6);
  }
  return negative ? -stored : stored;
}

bool isLatitudeLetter(char letter) { return letter == 'N' || letter == 'S'; }
bool isLongitudeLetter(char letter) { return letter == 'E' || letter == 'W'; }

TableSite siteOf(Coordinate latitude, Coordinate longitude, SiteForm form, std::string_view typed) {
  if (isLongitudeLetter(latitude.letter) && isLatitudeLetter(longitude.letter)) {
    std::swap(latitude, longitude);
  }
  if (isLongitudeLetter(latitude.letter) || isLatitudeLetter(longitude.letter)) {
    refuseUsage(quoted(typed) + " needs the latitude (N or S) first, then the longitude (E or W)");
  }
  // The program holds longitudes west positive.
  return {typedValue(latitude, kLatitude, form), -typedValue(longitude, kLongitude, form)};
}

std::string lowered(std::string_view text) {
  std::string low(text);
  for (char& c : low) c = c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
  return low;
}

// geo:LATITUDE,LONGITUDE[,ALTITUDE][;crs=wgs84][;u=...][;...][?...]
TableSite siteOfGeoUri(std::string_view uri, std::string_view typed) {
  std::string_view rest = uri.substr(4);
  rest = rest.substr(0, rest.find('?'));
  const std::string_view coordinates = rest.substr(0, rest.find(';'));
  for (std::size_t at = rest.find(';'); at != std::string_view::npos;) {
    const std::size_t end = rest.find(';', at + 1);
    const std::string parameter = lowered(rest.substr(at + 1, end - at - 1));
    if (parameter.starts_with("crs=") && parameter != "crs=wgs84") {
      refuseUsage(quoted(typed) + " is in another reference system than WGS 84");
    }
    at = end;
  }
  Coordinate c[3];
  std::size_t count = 0;
  for (std::size_t from = 0; from <= coordinates.size(); ++count) {
    const std::size_t comma = std::min(coordinates.find(',', from), coordinates.size());
    const std::string_view field = coordinates.substr(from, comma - from);
    const std::optional<double> value = readNumber(field);
    if (count == 3 || !value) {
      refuseUsage(quoted(typed) + " is not geo:LATITUDE,LONGITUDE in decimal degrees");
    }
    c[count] = {std::string(field), std::fabs(*value), field.starts_with('-'), 0, true};
    from = comma + 1;
  }
  if (count < 2) refuseUsage(quoted(typed) + " is not geo:LATITUDE,LONGITUDE in decimal degrees");
  return siteOf(c[0], c[1], SiteForm::Degrees, typed);
}

}  // namespace

TableSite readSite(std::string_view typed, SiteForm form) {
  const std::string plain = plainText(typed);
  if (lowered(plain).starts_with("geo:")) return siteOfGeoUri(plain, typed);
  const std::string text = separated(plain, typed);
  CoordinateScanner scanner(text, typed);
  const Coordinate latitude = scanner.coordinate();
  const bool afterNumber = scanner.afterNumber();
  const bool blanks = scanner.skipBlanks();
  const bool separator = scanner.take(kSeparator);
  // Without a separator, blanks part the two, or a letter or mark ending the first.
  if (!separator && (text.find(kSeparator) != std::string::npos || (afterNumber && !blanks))) {
    notASite(typed);
  }
  const Coordinate longitude = scanner.coordinate();
  scanner.skipBlanks();
  if (!scanner.atEnd()) notASite(typed);
  return siteOf(latitude, longitude, form, typed);
}

}  // namespace arcscope
