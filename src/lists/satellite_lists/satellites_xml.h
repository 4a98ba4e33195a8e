#pragma once

#include <string_view>
#include <vector>

#include "lists/satellite_lists/listed_satellite.h"

namespace arcscope {

// The <sat> elements of an enigma2 or neutrino satellites.xml, in file
// order, each with its name (XML's own entities and character references
// resolved) and the band of its <transponder> frequencies. A file that
// declares no encoding and is not UTF-8 is read as Latin-1, as receivers
// write it; one that declares UTF-8 and is not is refused at the line of
// its first broken character. A file that declares an entity of its own is
// refused, and so is XML that would take expat more than kXmlMemory. A
// name that gives its own position (at its start, or in parentheses at its
// end) one tenth away from the position attribute, across 180 degrees too,
// is placed at the name's position: such lists shift a second entry of one
// slot by a tenth to keep their keys apart.
// `utf8` is whether the whole text is UTF-8.
std::vector<ListedSatellite> readSatellitesXml(std::string_view text, std::string_view file,
                                               bool utf8);

}  // namespace arcscope
