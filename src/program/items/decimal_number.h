#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace arcscope {

// A decimal number as written in a number item, before it becomes a value.
struct DecimalNumber {
  bool negative = false;
  // The first 18 significant digits, with no leading zero; empty when the
  // number has no non-zero digit. Later digits count only for `scale`.
  std::string digits;
  // The written value, cut to `digits`, is 0.digits x 10^scale. The scale is
  // clamped far beyond the range where it can change a value.
  std::int64_t scale = 0;
  // Written as an optional sign and at least one digit, with no point and no
  // exponent.
  bool integerForm = false;
  // The first character that does not fit the shape of a number, number
  // fillers before it passed.
  std::size_t next = 0;
};

// Reads the decimal number at `position`: an optional sign, digits with at
// most one point, an optional exponent (E or D in either case, an optional
// sign, digits). Number fillers count nowhere; an exponent letter with no
// digits is the exponent 0.
DecimalNumber scanDecimalNumber(std::string_view source, std::size_t position);

// Whether `number` is written as an integer from `lowest` to `highest`.
bool isIntegerWithin(const DecimalNumber& number, std::int64_t lowest, std::int64_t highest);

}  // namespace arcscope
