#include "sun_outage/sun_outage.h"

#include <cmath>
#include <optional>

#include "geometry/angle_units.h"
#include "solar_ephemeris/solar_position.h"
#include "sun_outage/daily_pass.h"

namespace arcscope {

namespace {

// The Sun's declination moves at most 0.4 degrees a day; a day whose noon
// declination is farther than this beyond the outage angle from the
// satellite's cannot hold an outage (the angle between two directions is
// never less than the difference of their declinations).
constexpr double kDeclinationMargin = 0.5;
// The scan reaches this far past the candidate days, for an outage around
// 00:00 UTC.
constexpr double kScanMargin = 0.25;

std::optional<SeasonOutage> seasonOutage(OutageSeason season, SiteDegrees site,
                                         const EarthVector& satellite, int year,
                                         double outageAngle) {
  const CivilDate seasonStart =
      season == OutageSeason::spring ? CivilDate{year, 1, 1} : CivilDate{year, 7, 1};
  const CivilDate seasonEnd =
      season == OutageSeason::spring ? CivilDate{year, 7, 1} : CivilDate{year + 1, 1, 1};
  const double startDay = julianDayOf(seasonStart);
  const double endDay = julianDayOf(seasonEnd);
  const double satelliteDeclination = degreesOf(std::asin(satellite.z));

  std::optional<double> first;
  double last = 0;
  for (double day = startDay; day < endDay; day += 1.0) {
    const double declination = solarPosition(day + 0.5).declination;
    if (std::fabs(declination - satelliteDeclination) < outageAngle + kDeclinationMargin) {
      if (!first) first = day;
      last = day;
    }
  }
  if (!first) return std::nullopt;

  std::optional<SeasonOutage> outage;
  for (const DailyPass& pass :
       findPasses(site, satellite, *first - kScanMargin, last + 1.0 + kScanMargin, outageAngle)) {
    const UtcMinute closest = nearestMinute(pass.closest);
    if (closest.date < seasonStart || !(closest.date < seasonEnd)) continue;
    const bool firstPass = !outage;
    if (firstPass) outage = SeasonOutage{season, closest.date, closest.date, closest.date};
    outage->lastDay = closest.date;
    if (firstPass || pass.closestAngle < outage->peakAngle) {
      outage->peakDay = closest.date;
      outage->peakMinute = closest.minuteOfDay;
      outage->peakAngle = pass.closestAngle;
    }
    if (pass.minutes() > outage->maxMinutes) outage->maxMinutes = pass.minutes();
  }
  return outage;
}

}  // namespace

std::string_view seasonName(OutageSeason season) {
  return season == OutageSeason::spring ? "spring" : "autumn";
}

bool aboveHorizon(SiteDegrees site, double eastLongitude) {
  const EarthVector sight = lineOfSight(site, eastLongitude);
  const EarthVector up = sitePoint(site);
  return sight.x * up.x + sight.y * up.y + sight.z * up.z > 0;
}

std::vector<SeasonOutage> sunOutages(SiteDegrees site, double eastLongitude, int year,
                                     double outageAngle) {
  std::vector<SeasonOutage> outages;
  if (!aboveHorizon(site, eastLongitude)) return outages;
  const EarthVector satellite = lineOfSight(site, eastLongitude);
  for (OutageSeason season : {OutageSeason::spring, OutageSeason::autumn}) {
    if (auto outage = seasonOutage(season, site, satellite, year, outageAngle)) {
      outages.push_back(*outage);
    }
  }
  return outages;
}

}  // namespace arcscope
