#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "tools/chart/result_row.h"

namespace arcscope {

// A results-file line as read: its row, or the reason it is not one.
struct LineReading {
  std::optional<ResultRow> row;
  // Empty when the row is there; otherwise a phrase such as
  // "expected 3 numbers, found 2".
  std::string reason;
};

// Reads one line, without its line end, as three numbers separated by
// spaces or TABs: longitude, azimuth, elevation. A number is a decimal with
// an optional sign, point and exponent ("62", "-10.01242", ".5", "1E-08");
// its value is the Single the item reader gives for the same text, so a
// longitude written from the catalogue reads back as the catalogue's value.
LineReading readResultsLine(std::string_view line);

}  // namespace arcscope
