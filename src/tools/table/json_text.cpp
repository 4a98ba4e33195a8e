/*
 * Builds JSON text by hand from a table's cells. jsonText joins the pieces in a fixed order: the
 * opening, the rows, the closing. A caller that writes piece by piece must keep that order and
 * mark only the first row as first, or the commas and brackets no longer match. Names and string
 * values pass through jsonString, which escapes them.
 */
#include "tools/table/json_text.h"

#include <cstdio>

namespace arcscope {

namespace {

std::string jsonValue(const Cell& cell) {
  switch (cell.kind) {
    case CellKind::Number:
      // Written unquoted and unchecked: the cell's text must already be a valid JSON number.
      return cell.text;
    case CellKind::Truth:
      return cell.text == "yes" ? "true" : "false";
    case CellKind::Missing:
      return "null";
    case CellKind::Text:
    case CellKind::InputText:
      break;
  }
  return jsonString(cell.text);
}

}  // namespace

std::string jsonString(std::string_view text) {
  std::string out = "\"";
  for (const char c : text) {
    // Where char is signed, UTF-8 bytes from 0x80 up would be negative and pass for control
    // characters below 0x20.
    const auto code = static_cast<unsigned char>(c);
    if (c == '"' || c == '\\') {
      out.push_back('\\');
      out.push_back(c);
    } else if (code < 0x20 || code == 0x7F) {
      char escape[8];
      std::snprintf(escape, sizeof escape, "\\u%04x", code);
      out += escape;
    } else {
      out.push_back(c);
    }
  }
  out.push_back('"');
  return out;
}

std::string jsonOpening(const std::vector<std::pair<std::string, Cell>>& head) {
  std::string out = "{\n";
  for (const auto& [name, value] : head) {
    out += "  " + jsonString(name) + ": " + jsonValue(value) + ",\n";
  }
  // The comma after the last head value is right because "rows" follows it.
  return out + "  \"rows\": [";
}

// A row ends without a line break, which the next row or the closing brings. Where the two lists
// differ in length, the surplus is dropped.
std::string jsonRow(const std::vector<std::string>& columns, const CellRow& row, bool first) {
  std::string out = first ? "\n    {" : ",\n    {";
  for (std::size_t column = 0; column < columns.size() && column < row.size(); ++column) {
    if (column > 0) out += ", ";
    out += jsonString(columns[column]) + ": " + jsonValue(row[column]);
  }
  return out + "}";
}

std::string jsonClosing(bool anyRows) { return anyRows ? "\n  ]\n}\n" : "]\n}\n"; }

std::string jsonText(const TableCells& table) {
  std::string out = jsonOpening(table.head);
  for (std::size_t i = 0; i < table.rows.size(); ++i) {
    out += jsonRow(table.columns, table.rows[i], i == 0);
  }
  return out + jsonClosing(!table.rows.empty());
}

}  // namespace arcscope
