/*
 * Builds the part of a table's head that describes the site, as cells for JSON and as lines for
 * text; both add the Earth model's details on the WGS84 ellipsoid alone.
 */
#include "tools/table/site_head.h"

namespace arcscope {

std::vector<std::pair<std::string, Cell>> siteHeadCells(const TableSite& site) {
  const SiteDegrees& degrees = site.degrees;
  std::vector<std::pair<std::string, Cell>> cells{
      {"latitude", decimalCell(degrees.latitude, 4)},
      {"longitude", decimalCell(degrees.eastLongitude, 4)},
  };
  if (site.earth.model == EarthModel::Wgs84) {
    cells.push_back({"earth", textCell("wgs84")});
    cells.push_back({"height_metres", decimalCell(site.earth.heightMetres, 1)});
  }
  return cells;
}

std::vector<std::string> earthHeadLines(const TableSite& site) {
  // An empty list lets a caller insert the result unconditionally.
  if (site.earth.model != EarthModel::Wgs84) return {};
  return {"On the WGS84 ellipsoid: the site " + decimalCell(site.earth.heightMetres, 1).text +
          " m above it, the arc at " + decimalCell(kGeostationaryRadiusKm, 2).text + " km."};
}

}  // namespace arcscope
