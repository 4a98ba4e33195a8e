#pragma once

#include <string>

namespace arcscope {

// "E+07", "E-12": the exponent of a number's exponent form, with its sign
// and at least two digits.
std::string exponentText(int power);

}  // namespace arcscope
