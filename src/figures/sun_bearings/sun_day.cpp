#include "figures/sun_bearings/sun_day.h"

#include "figures/geometry/angle_units.h"
#include "figures/sun_bearings/moment_search.h"

namespace arcscope {

namespace {

// Five minutes: no two passes of a day's functions fall closer together,
// save the Sun's azimuth within a degree of the zenith, where no shadow
// is of any use.
constexpr double kStep = 5.0 / 1440.0;
// A hundredth of a second: the moments are given to the second.
constexpr double kPrecision = 0.01 / 86400.0;

}  // namespace

SunMoment sunSeenFrom(const SiteOnEarth& site, const SunTrack& track, double t) {
  return {t, horizonDirection(site.degrees,
                              unitToward(sitePointOn(site.degrees, site.earth), track.placeAt(t)))};
}

SunDay sunDay(const SiteOnEarth& site, const SunTrack& track, double start, double end) {
  SunDay day;
  const auto seen = [&](double t) { return sunSeenFrom(site, track, t); };
  // The Sun crosses the meridian from east to west at its upper transit
  // (whichever side of the zenith it passes), and from west to east below
  // the pole at its lower one.
  for (const ZeroPass& pass :
       zeroPasses([&](double t) { return seen(t).sun.east; }, start, end, kStep, kPrecision, 2)) {
    if (!pass.rising && !day.transit) day.transit = seen(pass.at);
  }
  for (const ZeroPass& pass :
       zeroPasses([&](double t) { return seen(t).sun.elevation - kSunriseElevation; }, start, end,
                  kStep, kPrecision, 180)) {
    if (pass.rising && !day.sunrise) day.sunrise = seen(pass.at);
    if (!pass.rising && !day.sunset) day.sunset = seen(pass.at);
  }
  if (!day.sunrise && !day.sunset) {
    const SunMoment noon = day.transit ? *day.transit : seen((start + end) / 2);
    day.upAllDay = sunIsUp(noon);
    day.downAllDay = !day.upAllDay;
  }
  return day;
}

std::vector<SunMoment> sunAtAzimuth(const SiteOnEarth& site, const SunTrack& track, double start,
                                    double end, double azimuth) {
  std::vector<SunMoment> moments;
  const auto offAzimuth = [&](double t) {
    return halfTurnRange(sunSeenFrom(site, track, t).sun.azimuth - azimuth);
  };
  // The azimuth's wrap through the opposite bearing is a jump of nearly a
  // whole turn; a pass through the bearing itself moves it by a few
  // degrees, by more only within a few degrees of the zenith.
  for (const ZeroPass& pass : zeroPasses(offAzimuth, start, end, kStep, kPrecision, 270)) {
    const SunMoment moment = sunSeenFrom(site, track, pass.at);
    if (sunIsUp(moment)) moments.push_back(moment);
  }
  return moments;
}

}  // namespace arcscope
