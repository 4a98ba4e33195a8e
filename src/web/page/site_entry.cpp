#include "web/page/site_entry.h"

#include <cctype>
#include <vector>

#include "system/faults/tool_error.h"
#include "system/terminal/shown_input.h"

namespace arcscope {

namespace {

// One coordinate as typed: its digits, its sign and its letter (0 for none).
struct Coordinate {
  std::string digits;
  bool negative = false;
  char letter = 0;
};

[[noreturn]] void refuseTypedSite(std::string_view typed, const std::string& reason) {
  refuseUsage("site: " + quoted(typed) + " " + reason);
}

bool isSeparator(char c) {
  return c == ',' || c == ';' || std::isspace(static_cast<unsigned char>(c));
}

// The text with the degree signs (UTF-8 U+00B0 and the masculine ordinal
// U+00BA that keyboards give for it) turned into blanks.
std::string withoutDegreeSigns(std::string_view typed) {
  std::string text;
  for (std::size_t at = 0; at < typed.size(); ++at) {
    if (static_cast<unsigned char>(typed[at]) == 0xC2 && at + 1 < typed.size() &&
        (static_cast<unsigned char>(typed[at + 1]) == 0xB0 ||
         static_cast<unsigned char>(typed[at + 1]) == 0xBA)) {
      text += ' ';
      ++at;
    } else {
      text += typed[at];
    }
  }
  return text;
}

// The coordinates in order: a sign, digits with at most one point, then
// optionally a hemisphere letter after blanks.
std::vector<Coordinate> coordinatesOf(std::string_view typed) {
  const std::string text = withoutDegreeSigns(typed);
  std::vector<Coordinate> found;
  std::size_t at = 0;
  while (true) {
    while (at < text.size() && isSeparator(text[at])) ++at;
    if (at == text.size()) return found;
    Coordinate c;
    if (text[at] == '-' || text[at] == '+') c.negative = text[at++] == '-';
    bool point = false;
    while (at < text.size() &&
           (std::isdigit(static_cast<unsigned char>(text[at])) || (text[at] == '.' && !point))) {
      point = point || text[at] == '.';
      c.digits += text[at++];
    }
    if (c.digits.empty() || c.digits == ".")
      refuseTypedSite(typed, "needs two numbers, latitude first");
    std::size_t letterAt = at;
    while (letterAt < text.size() && text[letterAt] == ' ') ++letterAt;
    if (letterAt < text.size() && std::isalpha(static_cast<unsigned char>(text[letterAt]))) {
      at = letterAt;
      c.letter = static_cast<char>(std::toupper(static_cast<unsigned char>(text[at++])));
      if (std::string_view("NSEW").find(c.letter) == std::string_view::npos) {
        refuseTypedSite(typed, "has a letter that is not N, S, E or W");
      }
      if (c.negative) refuseTypedSite(typed, "has both a minus sign and a hemisphere letter");
    }
    if (at < text.size() && !isSeparator(text[at]))
      refuseTypedSite(typed, "needs two numbers, latitude first");
    found.push_back(c);
  }
}

bool isLongitudeLetter(char letter) { return letter == 'E' || letter == 'W'; }

// The coordinate with its letter: given, or from its sign.
std::string lettered(const Coordinate& c, char positive, char negative) {
  return c.digits + (c.letter != 0 ? c.letter : c.negative ? negative : positive);
}

}  // namespace

SiteArgument siteArgument(std::string_view typed, SiteNumbers numbers) {
  std::vector<Coordinate> c = coordinatesOf(typed);
  if (c.size() != 2) refuseTypedSite(typed, "needs two numbers, latitude first");
  if (isLongitudeLetter(c[0].letter) && c[1].letter != 0 && !isLongitudeLetter(c[1].letter)) {
    std::swap(c[0], c[1]);
  }
  if (isLongitudeLetter(c[0].letter) || (c[1].letter != 0 && !isLongitudeLetter(c[1].letter))) {
    refuseTypedSite(typed, "needs the latitude (N or S) first, then the longitude (E or W)");
  }
  return {numbers == SiteNumbers::Degrees ? "--site" : "--site-dm",
          lettered(c[0], 'N', 'S') + "," + lettered(c[1], 'E', 'W')};
}

}  // namespace arcscope
