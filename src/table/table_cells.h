#pragma once

#include <string>
#include <utility>
#include <vector>

#include "numeric_model/numeric_types.h"

namespace arcscope {

// One cell of a table, as text; a number is written bare in JSON, any other
// cell as a string.
struct Cell {
  std::string text;
  bool number = false;
};

using CellRow = std::vector<Cell>;

// A table as the writers take it: its column names and rows of cells, one
// cell per column, and for JSON the head's named values.
struct TableCells {
  std::vector<std::pair<std::string, Cell>> head;
  std::vector<std::string> columns;
  std::vector<CellRow> rows;
};

// A number cell with `places` decimals of a double, rounded to nearest. A
// value that rounds to zero is written without a minus sign.
Cell decimalCell(double value, int places);
// A number cell with `places` decimals of a stored Single, rounded half up
// on its exact binary value as the interactive program's reports round it.
Cell singleCell(Single value, int places);
Cell textCell(std::string text);

}  // namespace arcscope
