#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "figures/numeric_model/numeric_types.h"
#include "figures/orbit_propagation/mean_elements.h"
#include "lists/satellite_lists/listed_satellite.h"

namespace arcscope {

// One position of a table, in the interactive program's catalogue order.
struct ArcPosition {
  ArcPosition() = default;
  ArcPosition(Single west, int tenths, std::string name, std::string band)
      : westLongitude(west), tenthsEast(tenths), name(std::move(name)), band(std::move(band)) {}

  // Degrees west positive, the Single the program's pointing takes: for a
  // listed position the same Single as a built-in row at that longitude.
  Single westLongitude = 0;
  // Tenths of a degree, east positive.
  int tenthsEast = 0;
  // UTF-8, as every output of the table writes it.
  std::string name;
  std::string band;
  // A position of an element list: the object's elements, the moment it
  // is placed at (a Julian day of UTC) and the longitude beneath it then.
  std::optional<MeanElements> elements;
  double moment = 0;
  double subsatelliteLongitude = 0;
};

// The 32 built-in rows, read from the program's own catalogue lines.
std::vector<ArcPosition> builtInPositions();

// The positions of a satellite list, in its order (east to west).
std::vector<ArcPosition> listedPositions(const std::vector<ListedSatellite>& satellites);

// "97.0W", "19.2E"; the meridians 0 and 180 are "0.0E" and "180.0E".
std::string positionText(int tenthsEast);

}  // namespace arcscope
