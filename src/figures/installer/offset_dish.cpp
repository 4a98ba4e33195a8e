/*
 * Derives the offset from the rim's outline and subtracts it for the tilt; a width above the
 * height would give NaN.
 */
#include "figures/installer/offset_dish.h"

#include <cmath>

#include "figures/geometry/angle_units.h"

namespace arcscope {

double reflectorOffset(double width, double height) { return degreesOf(std::acos(width / height)); }

double dishTilt(double elevation, double offsetAngle) { return elevation - offsetAngle; }

}  // namespace arcscope
