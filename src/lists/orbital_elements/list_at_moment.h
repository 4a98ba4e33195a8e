#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "lists/satellite_lists/listed_satellite.h"

namespace arcscope {

// A satellite list as the tools read it: a satellites.xml, a sources.conf
// or a plain list (satellite_list.h), or a list of orbital elements (TLE,
// OMM in CSV, XML or JSON, element_list.h), told from the content.
struct ListReading {
  // Along the arc from east to west, as readSatelliteList gives them.
  std::vector<ListedSatellite> satellites;
  // For elements: the objects passed over as not geostationary.
  std::size_t passedOver = 0;
  bool elements = false;
};

// Reads the list; an element list's objects stand where SGP4/SDP4 puts
// them at `julianDay` (UTC): each at the longitude beneath it, its
// elements kept (ListedSatellite::elements). Refusals as the lists' own,
// "FILE:LINE: reason" (ToolError, Input); an element list with no
// geostationary object is refused too.
ListReading readListAt(const std::string& path, double julianDay);
ListReading parseListAt(std::string_view text, std::string_view file, double julianDay);

// The moment of a run: the system's clock, as a Julian day of UTC.
double julianDayNow();

}  // namespace arcscope
