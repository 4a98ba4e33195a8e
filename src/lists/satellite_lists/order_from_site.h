#pragma once

#include <vector>

#include "lists/satellite_lists/listed_satellite.h"

namespace arcscope {

// Puts `satellites` in the order along the arc from east to west as a site
// at siteEastLongitude (degrees, east positive) sees it: the positions east
// of its meridian first, the farthest first, then those west of it; one
// opposite the site counts as farthest east. For a site with every position
// within 180 degrees to its east in the list's own order (the Americas and
// Europe with an ordinary list), nothing moves; from the Pacific, 177W comes
// before 180E, and both before 128E. Positions that share a value keep
// their order.
void orderFromSite(std::vector<ListedSatellite>& satellites, double siteEastLongitude);

}  // namespace arcscope
