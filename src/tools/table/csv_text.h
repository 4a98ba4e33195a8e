#pragma once

#include <string>

#include "tools/table/table_cells.h"

namespace arcscope {

// The table as CSV (RFC 4180): one header row of the column names, then
// one record per row, CR LF after every record. A field holding a comma, a
// double quote, a CR or an LF is quoted, its quotes doubled. A cell of
// input text (CellKind::InputText: a name, a band) that begins with =, +,
// -, @, a tab or a CR gets a leading ' so that a spreadsheet shows it
// rather than computing it; a figure never does. The head is not written.
std::string csvText(const TableCells& table);

// The same a record at a time: the header of the column names, and a row.
std::string csvHeader(const std::vector<std::string>& columns);
std::string csvRecord(const CellRow& row);

}  // namespace arcscope
