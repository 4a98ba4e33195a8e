/*
 * Measures the text against the grammar first and converts it only when the measure covers all of
 * it, so that from_chars never gets to accept spellings of its own such as "inf". The lettered
 * form takes its letter off and passes the rest to the plain reader, so both refuse the same
 * malformed numbers.
 */
#include "system/number_reading/number_reading.h"

#include <charconv>
#include <cmath>

namespace arcscope {

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// The run of digits at `at`.
std::size_t digitsAt(std::string_view text, std::size_t at) {
  std::size_t end = at;
  while (end < text.size() && isDigit(text[end])) ++end;
  return end - at;
}

char upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

}  // namespace

std::size_t numberLength(std::string_view text) {
  std::size_t at = 0;
  if (at < text.size() && (text[at] == '+' || text[at] == '-')) ++at;
  const std::size_t whole = digitsAt(text, at);
  at += whole;
  std::size_t fraction = 0;
  if (at < text.size() && text[at] == '.') {
    fraction = digitsAt(text, at + 1);
    // A lone "." moves nothing and ends as 0 below; "7." adds 1 + 0 and measures 2.
    if (whole > 0 || fraction > 0) at += 1 + fraction;
  }
  if (whole == 0 && fraction == 0) return 0;
  if (at < text.size() && (text[at] == 'e' || text[at] == 'E')) {
    std::size_t exponent = at + 1;
    if (exponent < text.size() && (text[exponent] == '+' || text[exponent] == '-')) ++exponent;
    const std::size_t digits = digitsAt(text, exponent);
    // Without a digit the exponent is left out whole: "1e+" measures 1, and readNumber refuses it
    // for the rest.
    if (digits > 0) at = exponent + digits;
  }
  return at;
}

std::optional<double> readNumber(std::string_view text) {
  if (text.empty() || numberLength(text) != text.size()) return std::nullopt;
  // from_chars takes a minus sign but no plus.
  if (text.front() == '+') text.remove_prefix(1);
  double value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc{} || end != text.data() + text.size() || !std::isfinite(value)) {
    return std::nullopt;
  }
  return value;
}

std::optional<double> readNumber(std::string_view text, Hemisphere letters) {
  if (text.empty()) return std::nullopt;
  const char letter = upper(text.back());
  if (letter != letters.positive && letter != letters.negative) return readNumber(text);
  text.remove_suffix(1);
  // Otherwise "-4W" would be read as -4 and negated to 4.
  if (text.starts_with('+') || text.starts_with('-')) return std::nullopt;
  const std::optional<double> value = readNumber(text);
  if (!value) return std::nullopt;
  return letter == letters.negative ? -*value : *value;
}

}  // namespace arcscope
