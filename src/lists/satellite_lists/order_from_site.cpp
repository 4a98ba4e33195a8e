#include "lists/satellite_lists/order_from_site.h"

#include <algorithm>

#include "figures/geometry/angle_units.h"

namespace arcscope {

namespace {

// How far east of the site a position stands, in tenths of a degree, in
// (-1800, 1800].
double eastOfSite(int tenthsEast, double siteTenths) {
  return halfTurnRange(tenthsEast - siteTenths, 3600.0);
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
