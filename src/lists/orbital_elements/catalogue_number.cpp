#include "lists/orbital_elements/catalogue_number.h"

#include <string_view>

namespace arcscope {

namespace {

constexpr std::string_view kAlpha5Letters = "ABCDEFGHJKLMNPQRSTUVWXYZ";

bool allDigits(std::string_view text) {
  if (text.empty()) return false;
  for (const char c : text) {
    if (c < '0' || c > '9') return false;
  }
  return true;
}

long digitsValue(std::string_view text) {
  long value = 0;
  for (const char c : text) value = value * 10 + (c - '0');
  return value;
}

}  // namespace

std::optional<long> catalogueNumber(std::string_view field) {
  if (field.size() != 5) return std::nullopt;
  const std::size_t first = field.find_first_not_of(' ');
  if (first == std::string_view::npos) return std::nullopt;
  const std::string_view digits = field.substr(first);
  if (allDigits(digits)) return digitsValue(digits);
  const std::size_t letter = kAlpha5Letters.find(field[0]);
  if (letter == std::string_view::npos || !allDigits(field.substr(1))) return std::nullopt;
  return (static_cast<long>(letter) + 10) * 10000 + digitsValue(field.substr(1));
}

std::string_view alpha5Text(long number, char (&text)[6]) {
  long rest = number % 10000;
  const long tenThousands = number / 10000;
  text[0] = tenThousands < 10 ? static_cast<char>('0' + tenThousands)
                              : kAlpha5Letters[static_cast<std::size_t>(tenThousands - 10)];
  for (int at = 4; at >= 1; --at) {
    text[at] = static_cast<char>('0' + rest % 10);
    rest /= 10;
  }
  text[5] = '\0';
  return {text, 5};
}

}  // namespace arcscope
