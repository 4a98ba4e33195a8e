#pragma once

#include <string_view>

namespace arcscope {

enum class ListFormat { SatellitesXml, SourcesConf, PlainList };

// The format of a list, told from its content: XML when the first thing in
// it (after a byte-order mark and blanks) is "<"; a VDR sources.conf when a
// line names a source that is not a satellite position (a lone letter such
// as "C" or "T", or "S360E", any satellite); otherwise the plain list, which
// reads the satellite lines of a sources.conf just the same.
ListFormat recogniseListFormat(std::string_view text);

}  // namespace arcscope
