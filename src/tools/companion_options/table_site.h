#pragma once

#include <string>
#include <string_view>

#include "figures/geometry/arc_view.h"
#include "figures/geometry/earth_model.h"
#include "figures/numeric_model/numeric_types.h"

namespace arcscope {

// A site as the interactive program stores it: latitude and longitude in
// degrees.minutes, each a Single, north positive and west positive, so
// that its own pointing and mount-angle code gives the figures of its
// report.
struct TableSite {
  Single latitudeTyped = 0;
  Single longitudeTyped = 0;
  // The Earth the companions' own figures take it on (--earth, --height):
  // the program's sphere unless asked otherwise.
  EarthChoice earth;
};

// "43.0333N,87.9167W": decimal degrees, a hemisphere letter after each
// number (N or S, then E or W, either case), the latitude at most 90 and
// the longitude at most 180. Each is stored as the degrees.minutes value
// the program would hold for it. Raises ToolError (Usage) naming the field.
TableSite parseSiteDegrees(std::string_view text);

// "43.02N,87.55W": degrees.minutes as the program reads a typed answer
// (43.02 is 43 degrees 2 minutes), with the letters as above; minutes
// beyond 59 are refused. Raises ToolError (Usage) naming the field.
TableSite parseSiteDegreesMinutes(std::string_view text);

// The site in decimal degrees, north and east positive, as the program's
// conversion gives them.
SiteDegrees siteDegrees(const TableSite& site);

// "43.0333N 87.9167W" and "43.02N 87.55W": the site for a table's head.
std::string siteDegreesText(const TableSite& site);
std::string siteDegreesMinutesText(const TableSite& site);
// Both, as a table's first line names the site:
// "43.0333N 87.9167W (DEGREES.MINUTES 43.02N 87.55W)".
std::string siteHeadText(const TableSite& site);

}  // namespace arcscope
