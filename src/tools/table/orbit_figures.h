#pragma once

#include <optional>

#include "figures/orbit_propagation/satellite_sight.h"
#include "tools/companion_options/table_site.h"
#include "tools/table/arc_positions.h"

namespace arcscope {

// What a row of an element list adds: where the object is at the table's
// moment and how far it wanders in the day from then.
struct OrbitFigures {
  SatelliteSight sight;
  double epochDay = 0;  // the elements' epoch, a Julian day of UTC in two parts
  double epochFraction = 0;
  double inclination = 0;  // degrees
  double ageDays = 0;      // from the epoch to the moment
  // None where the model fails within the day.
  std::optional<DailyBox> box;
};

// Elements older than this give positions SGP4 has drifted from.
inline constexpr double kOldElementsDays = 30;

// The figures of a position of an element list seen from `site`, or none
// for another position (or where the model fails at the moment).
std::optional<OrbitFigures> orbitFigures(const TableSite& site, const ArcPosition& position);

}  // namespace arcscope
