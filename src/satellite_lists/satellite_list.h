#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace arcscope {

// One position of a satellite list, as the report and the table use it.
struct ListedSatellite {
  // Tenths of a degree, east positive, in (-1800, 1800].
  int tenthsEast = 0;
  // The name in the report's 8-bit character set (code page 437), without a
  // leading position of its own.
  std::string name;
  // "C", "KU", "KA", joined with "/" ("C/KU"), or empty when not known.
  std::string band;
};

// A list that cannot be used. what() is the whole message in the compiler
// form, "FILE:LINE: reason" (or "FILE: reason" where no line is to blame).
class SatelliteListError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Reads a satellites.xml, a VDR sources.conf or a plain list, recognised
// from the content, and gives its positions ordered along the arc from east
// to west (largest tenthsEast first), positions that share a value in the
// file's order. Raises SatelliteListError for a file that cannot be read or
// used, or that holds no satellite.
std::vector<ListedSatellite> readSatelliteList(const std::string& path);

// Puts `satellites` in the order along the arc from east to west as a site
// at siteEastLongitude (degrees, east positive) sees it: the positions east
// of its meridian first, the farthest first, then those west of it; one
// opposite the site counts as farthest east. For a site with every position
// within 180 degrees to its east in the list's own order (the Americas and
// Europe with an ordinary list), nothing moves; from the Pacific, 177W comes
// before 180E, and both before 128E. Positions that share a value keep
// their order.
void orderFromSite(std::vector<ListedSatellite>& satellites, double siteEastLongitude);

// The same for a list already read: `text` is the whole content, `file`
// the name the messages give.
std::vector<ListedSatellite> parseSatelliteList(std::string_view text, std::string_view file);

}  // namespace arcscope
