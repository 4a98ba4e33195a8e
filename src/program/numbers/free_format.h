#pragma once

#include <string>

#include "figures/numeric_model/numeric_types.h"

namespace arcscope {

// The free-format text of `value`: the sign position (a blank or "-"), at
// most seven significant digits, a point only where one is needed and no "0"
// before it (" .5"), and the exponent form (" 1.234568E+07", " 1E-08") when
// more than seven integer digits or seven decimal places would be needed.
// The blank that follows every number item is not part of it.
std::string formatFree(Single value);

}  // namespace arcscope
