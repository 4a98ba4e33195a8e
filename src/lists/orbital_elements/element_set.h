#pragma once

#include <cstddef>
#include <string>

#include "figures/orbit_propagation/mean_elements.h"

namespace arcscope {

// One object of an element list: its name and designator as the list gives
// them, its mean elements, and the line it begins on.
struct ElementSet {
  // UTF-8, no control code (each is "?"), at most kLongestName characters;
  // the catalogue number where the list names none.
  std::string name;
  // The international designator ("2019-067A"), or empty.
  std::string objectId;
  MeanElements elements;
  std::size_t line = 0;
};

// Whether the elements are those of a geostationary object, as the lists
// take them: a mean motion of 0.9 to 1.1 revolutions a day and an
// eccentricity of at most 0.1. Others are passed over.
inline bool geostationary(const MeanElements& elements) {
  return elements.meanMotion >= 0.9 && elements.meanMotion <= 1.1 && elements.eccentricity <= 0.1;
}

}  // namespace arcscope
