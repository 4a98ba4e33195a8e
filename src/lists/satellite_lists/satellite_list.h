#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "lists/satellite_lists/listed_satellite.h"

namespace arcscope {

// Reads a satellites.xml, a VDR sources.conf or a plain list, recognised
// from the content, and gives its positions ordered along the arc from east
// to west (largest tenthsEast first), positions that share a value in the
// file's order. A file that cannot be read or used, or that holds no
// satellite, raises ToolError (ToolFailure::Input) with the message
// "FILE:LINE: reason", or "FILE: reason" where no line is to blame. The
// path "-" reads standard input, named "standard input" in the messages.
std::vector<ListedSatellite> readSatelliteList(const std::string& path);

// A list file's whole content (standard input for "-"), or its first
// kLargestList bytes and one more, so that a larger list is refused as one
// handed over whole is; raises ToolError (Input) where it cannot be read.
// And the name the messages give it: "standard input" for "-".
std::string readListText(const std::string& path);
std::string listFileName(const std::string& path);

// The same for a list already read: `text` is the whole content, `file`
// the name the messages give.
std::vector<ListedSatellite> parseSatelliteList(std::string_view text, std::string_view file);

}  // namespace arcscope
