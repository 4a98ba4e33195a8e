#pragma once

#include <string_view>
#include <vector>

#include "geometry/arc_view.h"
#include "solar_ephemeris/julian_day.h"

namespace arcscope {

// The two outage seasons, named for the equinox they surround (the March and
// the September one), in both hemispheres.
enum class OutageSeason { spring, autumn };
std::string_view seasonName(OutageSeason season);  // "spring", "autumn"

// The sun outage of one position in one season, in UTC.
struct SeasonOutage {
  OutageSeason season = OutageSeason::spring;
  CivilDate firstDay;  // the first and last days with an outage
  CivilDate lastDay;
  CivilDate peakDay;      // the day of the closest approach of the season
  int peakMinute = 0;     // its time, in minutes after 00:00 (to the nearest minute)
  double peakAngle = 0;   // the Sun's least angle from the satellite, degrees
  double maxMinutes = 0;  // the longest outage of one day
};

// Whether the satellite at eastLongitude stands above the site's horizon.
bool aboveHorizon(SiteDegrees site, double eastLongitude);

// The sun outages in year of the satellite at eastLongitude seen from site,
// for an outage angle in degrees (outage_angle.h): the spring window, then
// the autumn one; none for a position on or below the horizon, and a season
// only when at least one day has an outage. A day belongs to the outage
// when the Sun's centre comes within the angle of the satellite; each is
// dated by its closest approach rounded to the minute. Only the days the
// Sun's declination brings near the satellite's (as seen from the site) are
// searched.
std::vector<SeasonOutage> sunOutages(SiteDegrees site, double eastLongitude, int year,
                                     double outageAngle);

}  // namespace arcscope
