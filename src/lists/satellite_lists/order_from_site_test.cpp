#include "lists/satellite_lists/order_from_site.h"

#include <gtest/gtest.h>

#include <vector>

namespace arcscope {
namespace {

std::vector<int> orderSeenFrom(double siteEast, std::vector<int> tenths) {
  std::vector<ListedSatellite> satellites;
  for (int t : tenths) satellites.push_back({t, "", ""});
  orderFromSite(satellites, siteEast);
  std::vector<int> order;
  for (const ListedSatellite& s : satellites) order.push_back(s.tenthsEast);
  return order;
}

TEST(OrderFromSite, AlongTheArcFromEastToWestAsTheSiteSeesIt) {
  struct Case {
    int line;
    double siteEast;
    std::vector<int> listed;  // in the list's own arc order, 180E first
    std::vector<int> seen;
  };
  const Case cases[] = {
      // The default site: every position of an ordinary list stays put.
      {__LINE__, -87.9167, {420, 192, -300, -970, -1073}, {420, 192, -300, -970, -1073}},
      // Sydney: 177W is east of the meridian, 180E next, 128E to the west.
      {__LINE__, 151.21, {1800, 1280, -1770}, {-1770, 1800, 1280}},
      // Honolulu: 180E and 177W are to the west; 140W and 120W to the east.
      {__LINE__, -157.86, {1800, -1200, -1400, -1770}, {-1200, -1400, -1770, 1800}},
      // A position opposite the site counts as farthest east, on either side
      // of 180 degrees from it.
      {__LINE__, 0.0, {900, -900, 1800}, {1800, 900, -900}},
      {__LINE__, 90.0, {1800, 900, -900}, {-900, 1800, 900}},
      {__LINE__, -90.0, {1800, 900, -900}, {900, -900, 1800}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    EXPECT_EQ(orderSeenFrom(c.siteEast, c.listed), c.seen);
  }
}

TEST(OrderFromSite, SharedPositionsKeepTheirOrder) {
  std::vector<ListedSatellite> satellites = {
      {-1390, "AMC 8", "C"}, {-1390, "C-band AMC 8", "C"}, {1280, "JCSAT", "KU"}};
  orderFromSite(satellites, 151.21);
  ASSERT_EQ(satellites.size(), 3u);
  EXPECT_EQ(satellites[0].name, "AMC 8");
  EXPECT_EQ(satellites[1].name, "C-band AMC 8");
  EXPECT_EQ(satellites[2].name, "JCSAT");
}

}  // namespace
}  // namespace arcscope
