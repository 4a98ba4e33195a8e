#include "tools/table/csv_text.h"

namespace arcscope {

namespace {

bool needsQuotes(const std::string& field) {
  for (const char c : field) {
    if (c == ',' || c == '"' || c == '\r' || c == '\n') return true;
  }
  return false;
}

void appendField(const std::string& field, std::string& out) {
  if (!needsQuotes(field)) {
    out += field;
    return;
  }
  out.push_back('"');
  for (const char c : field) {
    if (c == '"') out.push_back('"');
    out.push_back(c);
  }
  out.push_back('"');
}

template <typename Fields, typename TextOf>
void appendRecord(const Fields& fields, TextOf textOf, std::string& out) {
  bool first = true;
  for (const auto& field : fields) {
    if (!first) out.push_back(',');
    first = false;
    appendField(textOf(field), out);
  }
  out += "\r\n";
}

}  // namespace

std::string csvHeader(const std::vector<std::string>& columns) {
  std::string out;
  appendRecord(
      columns, [](const std::string& name) -> const std::string& { return name; }, out);
  return out;
}

std::string csvRecord(const CellRow& row) {
  std::string out;
  appendRecord(
      row, [](const Cell& cell) -> const std::string& { return cell.text; }, out);
  return out;
}

std::string csvText(const TableCells& table) {
  std::string out = csvHeader(table.columns);
  for (const CellRow& row : table.rows) out += csvRecord(row);
  return out;
}

}  // namespace arcscope
