#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "chart/result_row.h"
#include "satellite_lists/list_bounds.h"

namespace arcscope {

// Why a results file cannot be charted.
struct ReadError {
  // The 1-based number of the line at fault; 0 for the file as a whole.
  std::size_t line;
  // A phrase such as "the file is empty" or "\"abc\" is not a number".
  std::string reason;
};

// A results file as read: every row in file order, or the first error.
struct ResultsReading {
  std::vector<ResultRow> rows;
  std::optional<ReadError> error;
};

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

// Reads the whole text of a results file. Lines end with CR LF or LF alone;
// the last line may lack its line end. Every line must be three numbers (see
// readResultsLine): a blank line is an error, and so is a file with no line,
// a line longer than kLongestResultsLine and a line after kMostResultsLines.
// On an error no rows are handed over.
ResultsReading readResultsFile(std::string_view text);

}  // namespace arcscope
