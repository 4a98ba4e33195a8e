#pragma once

#include <string>
#include <string_view>

#include "tools/table/table_cells.h"

namespace arcscope {

// The table as one JSON object: the head's values by their names, in their
// order, then "rows": an array of one object per row, keyed by the column
// names in column order. Number cells are written bare, truths as true or
// false, missing figures as null, the others as strings (UTF-8, with '"',
// '\' and control characters escaped). One head value or row a line, LF
// line ends.
std::string jsonText(const TableCells& table);

// The same a piece at a time: the opening with the head's values, up to the
// rows' array; a row (the first one or another); and the closing, after
// rows or none.
std::string jsonOpening(const std::vector<std::pair<std::string, Cell>>& head);
std::string jsonRow(const std::vector<std::string>& columns, const CellRow& row, bool first);
std::string jsonClosing(bool anyRows);

// A JSON string of `text`, quotes included.
std::string jsonString(std::string_view text);

}  // namespace arcscope
