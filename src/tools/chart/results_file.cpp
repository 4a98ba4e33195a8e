#include "tools/chart/results_file.h"

#include <string>

#include "system/faults/tool_error.h"
#include "system/text_lines/text_lines.h"
#include "tools/chart/results_line.h"

namespace arcscope {
namespace {

[[noreturn]] void refuse(std::string_view source, std::size_t line, const std::string& reason) {
  throw ToolError(ToolFailure::Input, std::string(source) + ": " +
                                          (line > 0 ? "line " + std::to_string(line) + ": " : "") +
                                          reason);
}

}  // namespace

std::vector<ResultRow> readResultsFile(std::string_view text, std::string_view source) {
  if (text.empty()) refuse(source, 0, "the file is empty");
  std::vector<ResultRow> rows;
  TextLines lines(text);
  while (const auto next = lines.next()) {
    const auto [number, line] = *next;
    if (number > kMostResultsLines) {
      refuse(source, number, "more than " + std::to_string(kMostResultsLines) + " lines");
    }
    if (line.size() > kLongestResultsLine) {
      refuse(source, number, "longer than " + std::to_string(kLongestResultsLine) + " characters");
    }
    const LineReading read = readResultsLine(line);
    if (!read.row) refuse(source, number, read.reason);
    rows.push_back(*read.row);
  }
  return rows;
}

}  // namespace arcscope
