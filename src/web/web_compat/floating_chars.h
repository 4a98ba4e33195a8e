#pragma once

#include <array>
#include <cctype>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace arcscope {

// std::from_chars of a double, as the standard gives it, for a C++ library
// that lacks it (the libc++ of Debian's emscripten): an optional minus (no
// plus, no blanks), then "inf", "infinity", "nan", "nan(...)" in either
// case, or decimal digits with at most one point and at least one digit,
// followed by an exponent where `format` allows one (and needs it for
// scientific). The longest such prefix is read, rounded to nearest; none
// is invalid_argument at `first`; a value beyond the double range is
// result_out_of_range; on an error `value` keeps what it held.
inline std::from_chars_result floatingFromChars(const char* first, const char* last, double& value,
                                                std::chars_format format) {
  const auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
  const auto startsWith = [&](const char* at, const char* word) {
    for (; *word != 0; ++at, ++word) {
      if (at == last || std::tolower(static_cast<unsigned char>(*at)) != *word) return false;
    }
    return true;
  };
  const char* at = first;
  if (at != last && *at == '-') ++at;
  const char* end = nullptr;
  if (startsWith(at, "infinity")) {
    end = at + 8;
  } else if (startsWith(at, "inf")) {
    end = at + 3;
  } else if (startsWith(at, "nan")) {
    end = at + 3;
    const char* close = end;
    if (close != last && *close == '(') {
      ++close;
      while (close != last && (std::isalnum(static_cast<unsigned char>(*close)) || *close == '_')) {
        ++close;
      }
      if (close != last && *close == ')') end = close + 1;
    }
  } else {
    std::size_t count = 0;
    while (at != last && isDigit(*at)) ++at, ++count;
    if (at != last && *at == '.') {
      ++at;
      while (at != last && isDigit(*at)) ++at, ++count;
    }
    if (count == 0) return {first, std::errc::invalid_argument};
    end = at;
    const bool exponentAllowed = format != std::chars_format::fixed;
    if (exponentAllowed && at != last && (*at == 'e' || *at == 'E')) {
      const char* e = at + 1;
      if (e != last && (*e == '+' || *e == '-')) ++e;
      if (e != last && isDigit(*e)) {
        while (e != last && isDigit(*e)) ++e;
        end = e;
      }
    }
    if (format == std::chars_format::scientific && end == at) {
      return {first, std::errc::invalid_argument};
    }
  }
  const std::string text(first, end);
  errno = 0;
  const double read = std::strtod(text.c_str(), nullptr);
  if (errno == ERANGE) return {end, std::errc::result_out_of_range};
  value = read;
  return {end, std::errc{}};
}

// std::to_chars of a double in fixed notation with `precision` decimals,
// as the standard gives it (printf's "%.*f", exact on the binary value):
// value_too_large, with `last` and nothing promised of the buffer, when it
// does not fit (and for more than 1000 decimals). Only the fixed format is
// given.
inline std::to_chars_result floatingToChars(char* first, char* last, double value, int precision) {
  // A double's fixed text has at most 309 digits before the point.
  constexpr int kMostPlaces = 1000;
  std::array<char, 1 + 309 + 1 + kMostPlaces + 1> text{};
  if (precision < 0 || precision > kMostPlaces) return {last, std::errc::value_too_large};
  const int written = std::snprintf(text.data(), text.size(), "%.*f", precision, value);
  if (written < 0 || written > last - first) return {last, std::errc::value_too_large};
  for (int at = 0; at < written; ++at) first[at] = text[static_cast<std::size_t>(at)];
  return {first + written, std::errc{}};
}

}  // namespace arcscope
