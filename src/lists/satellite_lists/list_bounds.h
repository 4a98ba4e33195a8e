#pragma once

#include <cstddef>

namespace arcscope {

// What a satellite list may hold. A receiver's full list has a few hundred
// positions; anything far beyond that is not a list of the arc.
inline constexpr std::size_t kMostSatellites = 5000;
// Longer lines are refused rather than read in part.
inline constexpr std::size_t kLongestLine = 1000;
// A name (or band) of a few dozen characters is long; the bound keeps what
// 5000 names take, and every output made of them, within a few MiB.
inline constexpr std::size_t kLongestName = 100;
// A full satellites.xml with every transponder is a few MiB.
inline constexpr std::size_t kLargestList = 16 * 1024 * 1024;

}  // namespace arcscope
