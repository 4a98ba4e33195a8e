#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "lists/satellite_lists/listed_satellite.h"

namespace arcscope {

// The satellites of a VDR sources.conf, in file order: its "S" lines
// ("S19.2E  Astra 1KR/1L/1M/2C"); lines of other sources (C, T, A, I, V...)
// and "S360E" are passed over. `utf8` says how the names are written.
std::vector<ListedSatellite> readSourcesConf(std::string_view text, std::string_view file,
                                             bool utf8);

// The satellites of a plain list, in file order: a position with its
// hemisphere letter ("97W", "101.0W", "19.2E", an "S" before it allowed),
// blanks, the name, and optionally "| band".
std::vector<ListedSatellite> readPlainList(std::string_view text, std::string_view file, bool utf8);

}  // namespace arcscope
