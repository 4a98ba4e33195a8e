#pragma once

#include <optional>
#include <string>
#include <utility>

#include "figures/orbit_propagation/mean_elements.h"

namespace arcscope {

// One position of a satellite list, as the report, the table and the chart
// use it.
struct ListedSatellite {
  ListedSatellite() = default;
  // A position of a list of positions: the elements below are none.
  ListedSatellite(int tenths, std::string name, std::string band = {})
      : tenthsEast(tenths), name(std::move(name)), band(std::move(band)) {}

  // Tenths of a degree, east positive, in (-1800, 1800].
  int tenthsEast = 0;
  // The name in UTF-8, without a leading position of its own; no control
  // code (each is "?") and no tab (each is a space).
  std::string name;
  // "C", "KU", "KA", joined with "/" ("C/KU"), the list's own band, or empty
  // when not known; UTF-8 like the name.
  std::string band;
  // For a list of orbital elements: the object's elements, and the
  // longitude beneath it at the list's moment (degrees east positive, to
  // which tenthsEast is rounded). None for the other lists.
  std::optional<MeanElements> elements;
  double subsatelliteLongitude = 0;
  // The moment it was placed at, a Julian day of UTC.
  double moment = 0;
};

}  // namespace arcscope
