/*
 * Splits the text into lines, checks each against the bounds before parsing it, and stops at the
 * first error, returning it without the rows gathered so far.
 */
#include "chart/results_file.h"

#include <string>

#include "chart/results_line.h"

namespace arcscope {

ResultsReading readResultsFile(std::string_view text) {
  if (text.empty()) return {{}, ReadError{0, "the file is empty"}};
  ResultsReading reading;
  std::size_t number = 0;
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    // A line end at the close of the text leaves nothing behind, so it starts no further blank
    // line.
    text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
    // Removes one CR at most; a second stays in the line.
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    ++number;
    if (number > kMostResultsLines) {
      return {{}, ReadError{number, "more than " + std::to_string(kMostResultsLines) + " lines"}};
    }
    if (line.size() > kLongestResultsLine) {
      return {
          {},
          ReadError{number, "longer than " + std::to_string(kLongestResultsLine) + " characters"}};
    }
    LineReading read = readResultsLine(line);
    if (!read.row) return {{}, ReadError{number, std::move(read.reason)}};
    reading.rows.push_back(*read.row);
  }
  return reading;
}

}  // namespace arcscope
