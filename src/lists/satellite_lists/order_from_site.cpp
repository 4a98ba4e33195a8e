#include "lists/satellite_lists/order_from_site.h"

#include <algorithm>
#include <cmath>

namespace arcscope {

namespace {

// How far east of the site a position stands, in tenths of a degree, in
// (-1800, 1800].
double eastOfSite(int tenthsEast, double siteTenths) {
  double d = std::fmod(tenthsEast - siteTenths, 3600.0);
  if (d <= -1800.0) d += 3600.0;
  if (d > 1800.0) d -= 3600.0;
  return d;
}

}  // namespace

void orderFromSite(std::vector<ListedSatellite>& satellites, double siteEastLongitude) {
  const double siteTenths = siteEastLongitude * 10.0;
  std::stable_sort(satellites.begin(), satellites.end(),
                   [siteTenths](const ListedSatellite& a, const ListedSatellite& b) {
                     return eastOfSite(a.tenthsEast, siteTenths) >
                            eastOfSite(b.tenthsEast, siteTenths);
                   });
}

}  // namespace arcscope
