#include "figures/sun_bearings/sun_day.h"

#include <gtest/gtest.h>

#include "figures/geometry/angle_units.h"
#include "figures/sun_position/julian_day.h"

namespace arcscope {
namespace {

struct Day {
  SiteDegrees site;
  CivilDate date;
};

SunDay dayAt(const Day& d, double zoneHours = 0) {
  const double start = julianDayOf(d.date) - zoneHours / 24;
  const SunTrack track(julianDayOf(d.date) - 1, 3);
  return sunDay(d.site, track, start, start + 1);
}

// At the March equinox from 45 degrees north, the Sun transits in the
// south at about 45 degrees and rises and sets near due east and west,
// symmetrically about the transit; its azimuth then runs from east to west.
TEST(SunDay, TheEquinoxFromMidLatitudes) {
  const Day d{{45.0, 0.0}, {2027, 3, 20}};
  const SunDay day = dayAt(d);
  ASSERT_TRUE(day.transit && day.sunrise && day.sunset);
  EXPECT_NEAR(day.transit->sun.azimuth, 180.0, 1e-4);
  EXPECT_NEAR(day.transit->sun.elevation, 45.0, 0.3);
  EXPECT_NEAR(day.sunrise->sun.azimuth + day.sunset->sun.azimuth, 360.0, 0.3);
  EXPECT_NEAR(day.sunrise->sun.azimuth, 90.0, 1.5);
  // The transit halves the day to within a minute: the Sun's declination
  // moves by a fifth of a degree between rise and set at the equinox.
  const double morning = day.transit->julianDayUtc - day.sunrise->julianDayUtc;
  const double afternoon = day.sunset->julianDayUtc - day.transit->julianDayUtc;
  EXPECT_NEAR(morning * 86400, afternoon * 86400, 60);
  EXPECT_FALSE(day.upAllDay || day.downAllDay);
  // The Sun stands due south exactly at the transit.
  const std::vector<SunMoment> south =
      sunAtAzimuth(d.site, SunTrack(julianDayOf(d.date) - 1, 3), julianDayOf(d.date),
                   julianDayOf(d.date) + 1, 180.0);
  ASSERT_EQ(south.size(), 1u);
  EXPECT_NEAR(south[0].julianDayUtc * 86400, day.transit->julianDayUtc * 86400, 0.05);
}

// Beyond the polar circles at the solstices: no rise, no set.
TEST(SunDay, MidnightSunAndPolarNight) {
  const SunDay summer = dayAt({{78.2, 15.6}, {2027, 6, 21}});
  EXPECT_TRUE(summer.upAllDay);
  EXPECT_FALSE(summer.sunrise || summer.sunset);
  const SunDay winter = dayAt({{78.2, 15.6}, {2027, 12, 21}});
  EXPECT_TRUE(winter.downAllDay);
  ASSERT_TRUE(winter.transit);
  EXPECT_LT(winter.transit->sun.elevation, kSunriseElevation);
  // Below the horizon the Sun stands at no bearing a shadow could use.
  EXPECT_TRUE(sunAtAzimuth(SiteDegrees{78.2, 15.6}, SunTrack(julianDayOf({2027, 12, 21}) - 1, 3),
                           julianDayOf({2027, 12, 21}), julianDayOf({2027, 12, 22}), 180.0)
                  .empty());
}

// In the tropics, with the Sun's declination beyond the site's latitude,
// the Sun transits on the pole's side of the zenith and its azimuth turns
// back: it stands twice at some bearings in a morning.
TEST(SunDay, TheTropicsTransitNorthAndTheAzimuthTurnsBack) {
  const Day d{{10.0, 0.0}, {2027, 6, 21}};
  const SunDay day = dayAt(d);
  ASSERT_TRUE(day.transit);
  EXPECT_NEAR(halfTurnRange(day.transit->sun.azimuth), 0.0, 1e-4);
  EXPECT_NEAR(day.transit->sun.elevation, 90.0 - 23.44 + 10.0, 0.1);
  const std::vector<SunMoment> twice =
      sunAtAzimuth(d.site, SunTrack(julianDayOf(d.date) - 1, 3), julianDayOf(d.date),
                   julianDayOf(d.date) + 1, 67.0);
  ASSERT_EQ(twice.size(), 2u);
  EXPECT_LT(twice[0].julianDayUtc, twice[1].julianDayUtc);
  for (const SunMoment& m : twice) EXPECT_NEAR(m.sun.azimuth, 67.0, 1e-4);
}

}  // namespace
}  // namespace arcscope
