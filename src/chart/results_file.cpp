/*
 * Reads a results file line by line through readResultsLine and stops at the first fault, which is
 * returned with its line number in place of the rows gathered so far.
 */
#include "chart/results_file.h"

#include <string>

#include "chart/results_line.h"
#include "text_lines/text_lines.h"

namespace arcscope {

ResultsReading readResultsFile(std::string_view text) {
  // Empty text would otherwise skip the loop and count as a good reading without rows.
  if (text.empty()) return {{}, ReadError{0, "the file is empty"}};
  ResultsReading reading;
  TextLines lines(text);
  while (const auto next = lines.next()) {
    const auto [number, line] = *next;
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
