#pragma once

#include <vector>

namespace arcscope {

// The Sun's bearings of one position for the page's "point here" card, over
// a day the page's script has made from the browser's own zone (its start
// and end as milliseconds of the system clock, UTC). Instants are
// milliseconds of the same clock, and an elevation goes with each; where
// there is no such moment that day both are NaN (the script's own "none").
struct SunBearingCard {
  double transit;
  double transitElevation;
  double sunInLine;
  double sunInLineElevation;
  bool sunInLineUsable;
  double shadowInLine;
  double shadowInLineElevation;
  bool shadowInLineUsable;
};

// For the position at true `azimuth` seen from the site (decimal degrees,
// north and east positive), on the program's sphere, or on the WGS84
// ellipsoid at `heightMetres` above it where that is not NaN (the page's
// --earth wgs84 --height).
SunBearingCard sunBearingCard(double latitude, double eastLongitude, double heightMetres,
                              double dayStartMs, double dayEndMs, double azimuth);

// The Sun's true azimuth and elevation at one instant (milliseconds, UTC)
// from the site: for the page's check of the compass against a shadow.
struct SunNow {
  double azimuth;
  double elevation;
};
SunNow sunNow(double latitude, double eastLongitude, double instantMs);

// The Sun's path over a span for the sky view: its azimuth and elevation in
// turn at every `stepMs` from startMs to endMs (milliseconds, UTC). Empty
// for a step that is not positive or a span of more than kMostPathPoints.
inline constexpr int kMostPathPoints = 2000;
std::vector<double> sunPath(double latitude, double eastLongitude, double startMs, double endMs,
                            double stepMs);

}  // namespace arcscope
