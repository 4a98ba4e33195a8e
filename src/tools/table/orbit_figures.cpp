/*
 * Works out what an element list's row shows about its orbit: a model built from the position's
 * elements gives the sight, the age and the daily box. Missing elements or a failed sight give no
 * figures at all.
 */
#include "tools/table/orbit_figures.h"

namespace arcscope {

std::optional<OrbitFigures> orbitFigures(const TableSite& site, const ArcPosition& position) {
  if (!position.elements) return std::nullopt;
  // The list was placed with these elements already: the model starts.
  const OrbitModel model(*position.elements);
  const SiteDegrees degrees = site.degrees;
  const std::optional<SatelliteSight> sight = satelliteSight(model, degrees, position.moment);
  if (!sight) return std::nullopt;
  OrbitFigures figures;
  figures.sight = *sight;
  figures.epochDay = position.elements->epochDay;
  figures.epochFraction = position.elements->epochFraction;
  figures.inclination = position.elements->inclination;
  // Minutes to days: 2160 minutes make 1.5.
  figures.ageDays = minutesFromEpoch(model, position.moment) / 1440.0;
  figures.box = dailyBox(model, degrees, position.moment);
  return figures;
}

}  // namespace arcscope
