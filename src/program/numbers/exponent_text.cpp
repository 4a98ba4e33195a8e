/*
 * Signs the power separately from its padded magnitude, so -5 gives "E-05" and 0 "E+00".
 */
#include "program/numbers/exponent_text.h"

#include <cstdlib>

namespace arcscope {

std::string exponentText(int power) {
  std::string text = power >= 0 ? "E+" : "E-";
  const int magnitude = std::abs(power);
  if (magnitude < 10) text += '0';
  return text + std::to_string(magnitude);
}

}  // namespace arcscope
