#include "satellite_lists/satellite_list.h"

namespace arcscope {

// The readers of the three formats are built beside this file; until they
// are, every list is refused.
std::vector<ListedSatellite> readSatelliteList(const std::string& path) {
  throw SatelliteListError(path + ": satellite lists cannot be read yet");
}

}  // namespace arcscope
