/*
 * Answers the page's questions about the Sun in the browser's units. Each call converts
 * milliseconds since the Unix epoch to Julian days, asks the shared Sun figures, and returns plain
 * numbers; the card also converts its moments back to milliseconds. Nothing is kept between calls.
 */
#include "web/page/sun_bearing_card.h"

#include <cmath>
#include <limits>
#include <optional>

#include "figures/sun_bearings/sun_bearing_day.h"
#include "figures/sun_position/julian_day.h"

namespace arcscope {

namespace {

constexpr double kNone = std::numeric_limits<double>::quiet_NaN();
constexpr double kMillisecondsPerDay = 86400000.0;

double julianDayOfMs(double milliseconds) {
  return kUnixEpochJulianDay + milliseconds / kMillisecondsPerDay;
}

// An absent moment becomes NaN here and in elevationOf, so an instant and its elevation are
// missing together.
double msOf(const std::optional<SunMoment>& moment) {
  return moment ? (moment->julianDayUtc - kUnixEpochJulianDay) * kMillisecondsPerDay : kNone;
}

double elevationOf(const std::optional<SunMoment>& moment) {
  return moment ? moment->sun.elevation : kNone;
}

}  // namespace

SunBearingCard sunBearingCard(double latitude, double eastLongitude, double heightMetres,
                              double dayStartMs, double dayEndMs, double azimuth) {
  const double azimuths[] = {azimuth};
  // NaN cannot be found with ==, hence isnan; a height of 0 is a real height and still selects
  // WGS84.
  const EarthChoice earth =
      std::isnan(heightMetres) ? EarthChoice{} : EarthChoice{EarthModel::Wgs84, heightMetres};
  const SunBearingDay day =
      sunBearingDay(SiteOnEarth(SiteDegrees{latitude, eastLongitude}, earth),
                    DaySpan{julianDayOfMs(dayStartMs), julianDayOfMs(dayEndMs)}, azimuths);
  const BearingMoments& moments = day.bearings.front();
  // The values fill SunBearingCard by position, so their order must follow its fields; two swapped
  // doubles would still compile. Each usable flag tests for the moment before reading it.
  return {msOf(day.sun.transit),
          elevationOf(day.sun.transit),
          msOf(moments.sunInLine),
          elevationOf(moments.sunInLine),
          moments.sunInLine && shadowUsable(*moments.sunInLine),
          msOf(moments.shadowInLine),
          elevationOf(moments.shadowInLine),
          moments.shadowInLine && shadowUsable(*moments.shadowInLine)};
}

std::vector<double> sunPath(double latitude, double eastLongitude, double startMs, double endMs,
                            double stepMs) {
  std::vector<double> path;
  // The negated comparisons also turn away NaN. The limit is checked before the cast to int, and
  // uses >= because both ends count: a quotient of 2000 would make 2001 points.
  if (!(stepMs > 0) || !(endMs >= startMs) || (endMs - startMs) / stepMs >= kMostPathPoints) {
    return path;
  }
  // One day at ten-minute steps is 144 steps, so 145 points and 290 numbers in the path.
  const int count = static_cast<int>(std::floor((endMs - startMs) / stepMs)) + 1;
  for (const SunMoment& moment :
       sunMomentsFrom(SiteDegrees{latitude, eastLongitude}, julianDayOfMs(startMs),
                      stepMs / kMillisecondsPerDay, count)) {
    path.push_back(moment.sun.azimuth);
    path.push_back(moment.sun.elevation);
  }
  return path;
}

SunNow sunNow(double latitude, double eastLongitude, double instantMs) {
  const SunMoment moment =
      sunMomentAt(SiteDegrees{latitude, eastLongitude}, julianDayOfMs(instantMs));
  return {moment.sun.azimuth, moment.sun.elevation};
}

}  // namespace arcscope
