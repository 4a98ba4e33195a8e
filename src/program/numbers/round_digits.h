#pragma once

#include "program/numbers/decimal_digits.h"

namespace arcscope {

// Shortens the digits of `number` to at most `count` (≥ 0) significant
// digits, half up on the digit string: the kept part grows by one unit in its
// last place when the first dropped digit is 5 or more, whatever the sign.
// A carry through nines drops them ("996" to two digits is "1" with the
// exponent raised by three). With no digit kept the result is "1" or zero.
// Trailing zeros are removed; zero comes back as "0" with exponent 0. The
// sign is kept, so a negative value that rounds to zero stays negative.
DecimalDigits roundDigits(DecimalDigits number, int count);

}  // namespace arcscope
