#pragma once

#include <string>

#include "figures/numeric_model/numeric_types.h"

namespace arcscope {

// One parsed number field of a field template: "###.#" is {3, true, 1}.
struct NumberField {
  // Digit positions before the point; a minus sign takes one of them.
  int before;
  bool point;
  // Digit positions after the point, 0 without a point.
  int after;

  bool operator==(const NumberField&) const = default;
};

// The text of `value` in `field`, rounded half up at the field's last place
// on the stored binary value (2.675 in "#.##" is "2.67"). A number narrower
// than the field is right-aligned with blanks, and a "0" stands before the
// point when there is room and no integer digit ("0.69", but "-.50"). A
// number 1 to 4 positions too wide is written in full after the marker "%"
// ("%10.00"); 5 or more positions too wide, after "%" in an exponent form
// ("%0.12E+06" for 123456 in "#.##").
std::string formatField(Single value, const NumberField& field);

}  // namespace arcscope
