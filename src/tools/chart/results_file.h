#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

#include "lists/satellite_lists/list_bounds.h"
#include "tools/chart/result_row.h"

namespace arcscope {

// A results file holds one line per arc position of a few dozen characters:
// the 32 built-in positions, or one line for each satellite of a list, so as
// many lines as a list may have satellites. Anything beyond that is no
// results file, and is refused before it can take the memory or make a chart
// of hundreds of megabytes.
inline constexpr std::size_t kMostResultsLines = kMostSatellites;
inline constexpr std::size_t kLongestResultsLine = 255;  // without its line end
// The most bytes a results file within both bounds can have: enough to read
// of any input to find its first fault.
inline constexpr std::size_t kMostResultsBytes = kMostResultsLines * (kLongestResultsLine + 2);

// Reads the whole text of a results file. Lines end with LF, CR LF or CR alone;
// the last line may lack its line end. Every line must be three numbers (see
// readResultsLine): a blank line is an error, and so is a file with no line,
// a line longer than kLongestResultsLine and a line after kMostResultsLines.
// Returns every row in file order. The first fault raises a ToolError
// (Input) naming `source` (a path, or "standard input"), the line and the
// reason (refuseInput): "SAT.DAT:3: expected 3 numbers, found 2", or
// "SAT.DAT: the file is empty".
std::vector<ResultRow> readResultsFile(std::string_view text, std::string_view source);

}  // namespace arcscope
