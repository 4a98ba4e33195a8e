#include "program/numbers/format_field.h"

#include <algorithm>

#include "program/numbers/decimal_digits.h"
#include "program/numbers/exponent_text.h"
#include "program/numbers/round_digits.h"

namespace arcscope {
namespace {

// Positions of an overflow beyond which the number goes into exponent form.
constexpr int kLargestPlainExcess = 4;

// Where the number stands in its field: blanks first, then the sign, then
// the "0" before the point if one is written.
struct Placement {
  int blanks;
  bool zeroBeforePoint;
};

// Right-aligns a number that needs `needed` positions, `integerDigits` of
// them digits (none when ≤ 0), in `before` positions.
Placement placeIn(int before, int needed, int integerDigits) {
  if (needed >= before) return {0, false};
  // The "0" takes one of the blanks, so it needs room of its own.
  const bool zero = integerDigits <= 0;
  return {before - needed - (zero ? 1 : 0), zero};
}

std::string repeated(int count, char fill) {
  return std::string(static_cast<std::size_t>(std::max(count, 0)), fill);
}

// The laid-out number: blanks, sign, "0", `integerDigits` digits from the
// front of the digit string (padded with zeros), then the point and exactly
// `field.after` fraction digits.
std::string layOut(const DecimalDigits& number, int integerDigits, Placement placement,
                   const NumberField& field) {
  const std::string_view digits = number.digits;
  // One string grown in place: a field's text stays within the string's
  // own small buffer.
  std::string text = repeated(placement.blanks, ' ');
  if (number.sign == '-') text += '-';
  if (placement.zeroBeforePoint) text += '0';
  const auto integerCount = static_cast<std::size_t>(std::max(integerDigits, 0));
  text.append(digits.substr(0, integerCount));
  if (integerCount > digits.size()) text.append(integerCount - digits.size(), '0');
  if (!field.point) return text;

  text += '.';
  const std::size_t fractionStart = text.size();
  text.append(static_cast<std::size_t>(std::max(std::min(-integerDigits, field.after), 0)), '0');
  if (integerCount < digits.size()) text.append(digits.substr(integerCount));
  text.resize(fractionStart + static_cast<std::size_t>(field.after), '0');
  return text;
}

std::string withOverflowMarker(const std::string& number) {
  std::string text(1, '%');
  text += number;
  return text;
}

int integerDigitsOf(const DecimalDigits& number) {
  if (number.digits == "0") return 0;
  return static_cast<int>(number.digits.size()) + number.exponent;
}

// "%" and the number with `before` − 1 integer positions (one is kept for a
// sign), all its positions filled with significant digits, and "E±xx".
std::string exponentForm(DecimalDigits number, const NumberField& field) {
  int integerDigits = std::max(field.before - 1, 0);
  int significant = integerDigits + field.after;
  if (significant == 0) {
    significant = 1;
    integerDigits = 1;
  }
  number = roundDigits(std::move(number), significant);
  const int power = number.digits == "0" ? 0 : integerDigitsOf(number) - integerDigits;
  const int needed = integerDigits + (number.sign == '-' ? 1 : 0);
  std::string text = withOverflowMarker(
      layOut(number, integerDigits, placeIn(field.before, needed, integerDigits), field));
  return text + exponentText(power);
}

}  // namespace

std::string formatField(Single value, const NumberField& field) {
  DecimalDigits number = decimalDigits(value);
  const int places = static_cast<int>(number.digits.size()) + number.exponent + field.after;
  // Below half a unit of the last place no rounding matters: the digits are
  // left as they are and lie beyond the field, so they print as zeros.
  if (places >= 0) number = roundDigits(std::move(number), places);

  const int integerDigits = integerDigitsOf(number);
  const int needed = std::max(integerDigits, 0) + (number.sign == '-' ? 1 : 0);
  const int excess = needed - field.before;
  if (excess > kLargestPlainExcess) return exponentForm(std::move(number), field);
  if (excess > 0) return withOverflowMarker(layOut(number, integerDigits, {0, false}, field));
  return layOut(number, integerDigits, placeIn(field.before, needed, integerDigits), field);
}

}  // namespace arcscope
