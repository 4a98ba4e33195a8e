#include "figures/sun_outage/sun_outage.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>

#include "figures/geometry/sight_pointing.h"
#include "figures/sun_outage/outage_angle.h"

namespace arcscope {
namespace {

// The outages of one satellite alone, searched on their own.
std::vector<SeasonOutage> sunOutages(SiteDegrees site, double eastLongitude, int year,
                                     double outageAngle, const EarthChoice& earth = {}) {
  SunOutageSearch search(site, year, outageAngle, earth);
  return search.outagesOf(eastLongitude);
}

// Worked by hand for a site on the equator under its own satellite, which
// stands at the zenith, with an outage angle of 1 degree. The Sun's angle
// from the zenith is then acos(cos d cos H) for declination d and hour angle
// H, so a day has an outage when |d| < 1 at the Sun's transit, lasting
// 2 sqrt(1 - d^2) degrees of hour angle at 15.003 degrees an hour.
// In 2025 the equinoxes fall on 20 March 09:01 and 22 September 18:19 UTC
// and the declination changes by 0.395 and -0.392 degrees a day; the
// equation of time is -7.4 min on 20 March and +7.3 min on 22 September.
// - At 0E the Sun transits at 12:07 on 20 March (d = +0.05; -0.74 on the
//   18th, +0.84 on the 22nd, beyond 1 a day further), 7.99 min; and at 11:53
//   on 22 September (d = +0.10; +0.89 on the 20th, -0.68 on the 24th), 7.95 min.
// - At 180E, twelve hours earlier: 00:07.6 on 20 March (d = -0.15, 7.91
//   min), and 23:52.4 on 22 September, the equation of time +7.6 min by then
//   (d = -0.09; Sep 20 +0.69 to Sep 24 -0.88), 7.97 min.
TEST(SunOutageTest, EquatorialSiteUnderItsSatellite) {
  struct Case {
    int line;
    double longitude;
    OutageSeason season;
    CivilDate first, last, peak;
    int peakMinute;
    double maxMinutes;
  };
  constexpr OutageSeason spring = OutageSeason::March;
  constexpr OutageSeason autumn = OutageSeason::September;
  const Case cases[] = {
      {__LINE__, 0, spring, {2025, 3, 18}, {2025, 3, 22}, {2025, 3, 20}, 12 * 60 + 7, 7.99},
      {__LINE__, 0, autumn, {2025, 9, 20}, {2025, 9, 24}, {2025, 9, 22}, 11 * 60 + 53, 7.95},
      {__LINE__, 180, spring, {2025, 3, 18}, {2025, 3, 22}, {2025, 3, 20}, 0 * 60 + 8, 7.91},
      {__LINE__, 180, autumn, {2025, 9, 20}, {2025, 9, 24}, {2025, 9, 22}, 23 * 60 + 52, 7.97},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    const auto outages = sunOutages({0.0, c.longitude}, c.longitude, 2025, 1.0);
    ASSERT_EQ(outages.size(), 2u);
    const SeasonOutage& o = outages[c.season == OutageSeason::March ? 0 : 1];
    EXPECT_EQ(o.season, c.season);
    EXPECT_EQ(o.firstDay, c.first);
    EXPECT_EQ(o.lastDay, c.last);
    EXPECT_EQ(o.peakDay, c.peak);
    EXPECT_NEAR(o.peakMinute, c.peakMinute, 1);
    EXPECT_NEAR(o.maxMinutes, c.maxMinutes, 0.03);
  }
}

// Off the meridian the Sun stands behind the satellite when its hour angle
// is the satellite's topocentric one, H = atan2(sin L, cos L - k) on the
// equator: 23.444 degrees, 1 h 33.8 min of the Sun's turn, for a satellite
// 20 degrees from the site's longitude. From 0N 0E, with the transits of
// 12:07.4 on 20 March and 11:52.7 on 22 September 2025 (above), 20W peaks
// at 13:41.2 and 13:26.5, 20E at 10:33.6 and 10:18.9; the Sun's declination
// is within 0.13 degrees of the satellite's 0 then, so the peak days stay.
TEST(SunOutageTest, PeakMovesWithTheSatellitesHourAngle) {
  struct Case {
    double satellite;
    int springMinute;
    int autumnMinute;
  };
  const Case cases[] = {{-20.0, 13 * 60 + 41, 13 * 60 + 26}, {20.0, 10 * 60 + 34, 10 * 60 + 19}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.satellite);
    const auto outages = sunOutages({0.0, 0.0}, c.satellite, 2025, 1.0);
    ASSERT_EQ(outages.size(), 2u);
    EXPECT_EQ(outages[0].peakDay, (CivilDate{2025, 3, 20}));
    EXPECT_NEAR(outages[0].peakMinute, c.springMinute, 1);
    EXPECT_EQ(outages[1].peakDay, (CivilDate{2025, 9, 22}));
    EXPECT_NEAR(outages[1].peakMinute, c.autumnMinute, 1);
  }
}

// A satellite on the far side of the Earth has no outage; one just above
// the horizon has, and a larger dish shortens it to a day or two of the same
// season, while a dish so large that its angle is less than the Sun's
// least daily angle from the satellite leaves a season without any day.
TEST(SunOutageTest, HorizonAndDishSize) {
  const SiteDegrees site{43.0 + 2.0 / 60, -(87.0 + 55.0 / 60)};
  EXPECT_FALSE(aboveHorizon(sightPointing(site, 90.0)));
  EXPECT_TRUE(sunOutages(site, 90.0, 2027, outageAngle(0.9, 12.0)).empty());
  EXPECT_TRUE(aboveHorizon(sightPointing(site, -160.0)));
  EXPECT_EQ(sunOutages(site, -160.0, 2027, outageAngle(0.9, 12.0)).size(), 2u);

  const auto wide = sunOutages(site, -101.0, 2027, outageAngle(0.45, 12.0));
  const auto narrow = sunOutages(site, -101.0, 2027, outageAngle(3.0, 12.0));
  ASSERT_EQ(wide.size(), 2u);
  ASSERT_EQ(narrow.size(), 2u);
  for (std::size_t i = 0; i < 2; ++i) {
    EXPECT_LT(wide[i].firstDay, narrow[i].firstDay);
    EXPECT_GT(wide[i].lastDay, narrow[i].lastDay);
    EXPECT_GT(wide[i].maxMinutes, 2 * narrow[i].maxMinutes);
    EXPECT_EQ(wide[i].peakDay, narrow[i].peakDay);
    EXPECT_EQ(wide[i].peakMinute, narrow[i].peakMinute);
  }
  const double least = wide[0].peakAngle;
  for (const SeasonOutage& o : sunOutages(site, -101.0, 2027, least * 0.99)) {
    EXPECT_EQ(o.season, OutageSeason::September);
  }
}

// A window's first and last days are those whose closest approach comes
// under the angle, however little: with the angle a hundred-thousandth of a
// degree above the least angle of a wide window's first (or last) day, that
// day still opens (or closes) the window for an outage of two seconds; as
// much below it, the window starts a day later (or ends a day earlier). At
// the default site the Sun passes in the evening (UTC); from the equator at
// 0E a satellite at 70E has it at 06:50, far from the noon at which the
// days' declinations are compared.
TEST(SunOutageTest, EdgeDaysThatBarelyDipUnderTheAngle) {
  struct Case {
    SiteDegrees site;
    double satellite;
  };
  const Case cases[] = {{{43.0 + 2.0 / 60, -(87.0 + 55.0 / 60)}, -101.0}, {{0.0, 0.0}, 70.0}};
  constexpr double kLittle = 1e-5;
  const auto dayOf = [](const DailyPass& pass) { return nearestMinute(pass.closest).date; };
  for (const Case& c : cases) {
    const auto outages = [&](double angle) { return sunOutages(c.site, c.satellite, 2027, angle); };
    const auto wide = outages(1.5);
    ASSERT_EQ(wide.size(), 2u);
    for (std::size_t i = 0; i < 2; ++i) {
      SCOPED_TRACE(testing::Message() << c.satellite << " " << seasonName(wide[i].season));
      const std::vector<DailyPass>& days = wide[i].days;
      ASSERT_GE(days.size(), 4u);
      const double firstAngle = days.front().closestAngle;
      const double lastAngle = days.back().closestAngle;

      const SeasonOutage opening = outages(firstAngle + kLittle)[i];
      EXPECT_EQ(opening.firstDay, dayOf(days.front()));
      EXPECT_LT(opening.days.front().minutes(), 0.1);
      EXPECT_EQ(outages(firstAngle - kLittle)[i].firstDay, dayOf(days[1]));

      const SeasonOutage closing = outages(lastAngle + kLittle)[i];
      EXPECT_EQ(closing.lastDay, dayOf(days.back()));
      EXPECT_LT(closing.days.back().minutes(), 0.1);
      EXPECT_EQ(outages(lastAngle - kLittle)[i].lastDay, dayOf(days[days.size() - 2]));
    }
  }
}

// On the WGS84 ellipsoid, the days against an independent search with
// astropy (its Sun from get_body, seen in the site's AltAz frame without
// refraction, the satellite 42164.17 km from the centre as an ITRS point,
// UT1 taken as UTC): the start, closest approach and end in seconds of the
// day (UTC) and the least angle, at the default site, Lisbon, Sydney,
// Singapore and Reykjavik (with the 0.125 m dish), each at its height. At
// Lisbon 19.2E's first day is 3 March: on 2 March the Sun passes 1.2235
// degrees from it, beyond the angle of 1.2216 (on the program's sphere,
// 1.205 and an outage of 1.6 minutes). The sphere moves the edges by up to
// half a minute, far beyond the half second kept here.
TEST(SunOutageTest, OnTheEllipsoidAsAnIndependentSearchFindsThem) {
  struct Case {
    int line;
    SiteDegrees site;
    double height, satellite, dish;
    CivilDate date;
    double start, closest, end, angle;  // start < 0: no outage that day
  };
  const Case cases[] = {
      {__LINE__,
       {43.0333, -87.9167},
       200,
       -97.0,
       0.9,
       {2027, 3, 4},
       67162.0,
       67450.0,
       67737.9,
       0.2646},
      {__LINE__,
       {43.0333, -87.9167},
       200,
       -97.0,
       0.9,
       {2027, 10, 8},
       65741.1,
       66001.9,
       66262.7,
       0.5699},
      {__LINE__, {38.72, -9.14}, 100, 19.2, 0.9, {2027, 3, 3}, 38235.9, 38449.9, 38663.9, 0.8409},
      {__LINE__, {38.72, -9.14}, 100, 19.2, 0.9, {2027, 3, 2}, -1, 38462.2, -1, 1.2235},
      {__LINE__, {-33.87, 151.21}, 50, 156.0, 1.2, {2027, 4, 5}, 5559.1, 5767.7, 5976.4, 0.4575},
      {__LINE__, {1.35, 103.82}, 15, 108.2, 0.6, {2027, 3, 19}, 17122.3, 17519.8, 17917.4, 0.4124},
      {__LINE__,
       {64.13, -21.9},
       30,
       -30.0,
       0.125,
       {2027, 2, 10},
       50413.5,
       51389.9,
       52366.3,
       6.0490},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    const EarthChoice earth{EarthModel::Wgs84, c.height};
    const double angle = outageAngle(c.dish, 12.0);
    std::optional<DailyPass> found;
    for (const SeasonOutage& o : sunOutages(c.site, c.satellite, 2027, angle, earth)) {
      for (const DailyPass& day : o.days) {
        if (civilDateOf(day.closest) == c.date) found = day;
      }
    }
    if (c.start < 0) {
      EXPECT_FALSE(found);
      EXPECT_GT(c.angle, angle);
      continue;
    }
    ASSERT_TRUE(found);
    EXPECT_NEAR(secondsOfDayOf(found->start), c.start, 0.5);
    EXPECT_NEAR(secondsOfDayOf(found->closest), c.closest, 0.5);
    EXPECT_NEAR(secondsOfDayOf(found->end), c.end, 0.5);
    EXPECT_NEAR(found->closestAngle, c.angle, 0.0005);
  }
}

}  // namespace
}  // namespace arcscope
