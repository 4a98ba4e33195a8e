#pragma once

#include <string_view>
#include <vector>

#include "lists/orbital_elements/omm_record.h"

namespace arcscope {

// The objects of an OMM in XML, the CCSDS form: an <ndm> of <omm> elements
// (or one <omm> alone), each keyword an element of its own
// (<EPOCH>2026-12-01T06:00:00.000</EPOCH>) wherever it stands inside the
// <omm>. Read by libexpat within the bounds of satellites.xml: kXmlMemory,
// no entity of the document's own; a file that is not UTF-8 is read as
// Latin-1 where `utf8` is false.
std::vector<OmmRecord> readOmmXml(std::string_view text, std::string_view file, bool utf8);

// Whether the text is XML whose first element is <ndm> or <omm>.
bool looksLikeOmmXml(std::string_view text);

}  // namespace arcscope
