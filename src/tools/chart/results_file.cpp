/*
 * Turns the text of a results file into rows, one line at a time, and stops at the first fault.
 */
#include "tools/chart/results_file.h"

#include <string>

#include "system/refusals/input_refusal.h"
#include "system/text_lines/text_lines.h"
#include "tools/chart/results_line.h"

namespace arcscope {
std::vector<ResultRow> readResultsFile(std::string_view text, std::string_view source) {
  if (text.empty()) refuseInput(source, 0, "the file is empty");
  std::vector<ResultRow> rows;
  TextLines lines(text);
  while (const auto next = lines.next()) {
    const auto [number, line] = *next;
    if (number > kMostResultsLines) {
      refuseInput(source, number, "more than " + std::to_string(kMostResultsLines) + " lines");
    }
    if (line.size() > kLongestResultsLine) {
      refuseInput(source, number,
                  "longer than " + std::to_string(kLongestResultsLine) + " characters");
    }
    const LineReading read = readResultsLine(line);
    if (!read.row) refuseInput(source, number, read.reason);
    rows.push_back(*read.row);
  }
  return rows;
}

}  // namespace arcscope
