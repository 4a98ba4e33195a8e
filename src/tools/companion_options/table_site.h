#pragma once

#include <string>

#include "figures/geometry/arc_view.h"
#include "figures/geometry/earth_model.h"
#include "figures/geometry/latitude_ratios.h"
#include "figures/numeric_model/numeric_types.h"

namespace arcscope {

// A site as the companion tools hold it: the numbers it means, each made
// once when the site is read, and the rows take them as they are.
struct TableSite {
  // 0N 0E.
  TableSite() = default;
  // The site of the program's typed degrees.minutes (43.02 is 43 degrees 2
  // minutes), north positive and west positive, and what is made of it.
  TableSite(Single latitudeTyped, Single longitudeTyped);

  // As the interactive program stores a typed answer, so that its own
  // pointing and mount-angle code gives the figures of its report.
  Single latitudeTyped = 0;
  Single longitudeTyped = 0;
  // What that code reads of them: the latitude in radians with the stored
  // pi (phi), and the longitude in decimal degrees west, unrounded.
  Single phi = 0;
  Extended westLongitude = 0;
  // phi's sine and cosine, which every row's pointing takes.
  LatitudeRatios latitude;
  // The site in decimal degrees, north and east positive, as the
  // program's conversion gives them: the figures in double take these.
  SiteDegrees degrees;
  // The Earth the companions' own figures take it on (--earth, --height):
  // the program's sphere unless asked otherwise.
  EarthChoice earth;
};

// "43.0333N 87.9167W" and "43.02N 87.55W": the site for a table's head.
std::string siteDegreesText(const TableSite& site);
std::string siteDegreesMinutesText(const TableSite& site);
// Both, as a table's first line names the site:
// "43.0333N 87.9167W (DEGREES.MINUTES 43.02N 87.55W)".
std::string siteHeadText(const TableSite& site);

}  // namespace arcscope
