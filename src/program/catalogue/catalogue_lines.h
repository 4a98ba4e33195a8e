#pragma once

#include <span>
#include <string_view>

namespace arcscope {

// The 32 built-in catalogue lines, east to west, exactly as stored: each
// holds the longitude, the common name and the band, separated by commas,
// with the spaces that the reader removes when it reads them.
std::span<const std::string_view> storedCatalogueLines();

}  // namespace arcscope
