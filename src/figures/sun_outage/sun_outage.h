#pragma once

#include <map>
#include <string_view>
#include <vector>

#include "figures/geometry/arc_view.h"
#include "figures/geometry/earth_model.h"
#include "figures/sun_outage/daily_pass.h"
#include "figures/sun_outage/sun_sight.h"
#include "figures/sun_position/julian_day.h"
#include "figures/sun_position/sun_track.h"

namespace arcscope {

// The two outage seasons, named for the equinox they surround: the March
// window (searched from January to June) and the September one (July to
// December), in both hemispheres.
enum class OutageSeason { March, September };
std::string_view seasonName(OutageSeason season);  // "march", "september"

// The sun outage of one position in one season, in UTC.
struct SeasonOutage {
  OutageSeason season = OutageSeason::March;
  CivilDate firstDay;  // the first and last days with an outage
  CivilDate lastDay;
  CivilDate peakDay;      // the day of the closest approach of the season
  int peakMinute = 0;     // its time, in minutes after 00:00 (to the nearest minute)
  double peakAngle = 0;   // the Sun's least angle from the satellite, degrees
  double maxMinutes = 0;  // the longest outage of one day
  // Every day's passage in order, each dated by its closest approach.
  std::vector<DailyPass> days;
  std::size_t peak = 0;  // the peak day's passage in `days`
};

// The sun outages of one site in one year for one outage angle (degrees,
// outage_angle.h), on the Earth chosen (the site's point and the
// satellites' on it, earth_model.h). What does not depend on the satellite is made once and
// shared: the Sun's track, its direction from the site every 30 seconds
// (each made when a satellite first needs it) and its declination at every
// day's noon. Each distinct position is searched once.
class SunOutageSearch {
 public:
  SunOutageSearch(SiteDegrees site, int year, double outageAngle, const EarthChoice& earth = {});
  // The sight keeps a reference to the track: not copied.
  SunOutageSearch(const SunOutageSearch&) = delete;
  SunOutageSearch& operator=(const SunOutageSearch&) = delete;

  // The satellite at eastLongitude: its March window, then its September
  // one; a season only when at least one day has an outage. A day belongs
  // to the outage when the Sun's centre comes within the angle of the
  // satellite; each is dated by its closest approach rounded to the
  // minute. Only the days the Sun's declination brings near the
  // satellite's (as seen from the site) are searched. A position on or
  // below the horizon has none.
  const std::vector<SeasonOutage>& outagesOf(double eastLongitude);

 private:
  // The track reaches this far beyond the year, for the scan's margin and
  // an edge walked half a day out.
  static constexpr int kTrackMargin = 2;

  std::vector<SeasonOutage> search(double eastLongitude);
  long dayOfYear(CivilDate date) const;
  // The first sample of a day of the year (0 on 1 January).
  static long sampleOf(long dayOfYear);

  SiteDegrees site_;
  EarthChoice earth_;
  int year_;
  double outageAngle_;
  SunTrack track_;
  SunSight sight_;
  std::vector<double> noonDeclinations_;  // every day of the year
  std::map<double, std::vector<SeasonOutage>> found_;
};

}  // namespace arcscope
