#pragma once

#include <string>
#include <utility>
#include <vector>

#include "figures/numeric_model/numeric_types.h"

namespace arcscope {

// What a cell holds, which JSON tells by its type: a string, a number
// (written bare), a truth (true or false, "yes" or "no" as text), or no
// figure at all where none has a meaning (null, empty as text). Of the
// strings, InputText is text the user's input gave (a list's name or band,
// a mask's label), which CSV keeps from being read as a formula; Text is
// made here (a position, a date, a clock time, an offset such as -05:00).
enum class CellKind { Text, InputText, Number, Truth, Missing };

// One cell of a table, as the text and CSV show it, and its kind.
struct Cell {
  std::string text;
  CellKind kind = CellKind::Text;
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
// Text of the input: a list's name or band, a mask's label.
Cell inputTextCell(std::string text);
// "yes" or "no"; true or false in JSON.
Cell truthCell(bool truth);
// No figure: empty as text, null in JSON.
Cell missingCell();

}  // namespace arcscope
