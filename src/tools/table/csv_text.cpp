#include "tools/table/csv_text.h"

namespace arcscope {

namespace {

// A spreadsheet takes a field that begins with one of these as a formula.
constexpr std::string_view kFormulaStarts = "=+-@\t\r";

bool needsQuotes(std::string_view field) {
  for (const char c : field) {
    if (c == ',' || c == '"' || c == '\r' || c == '\n') return true;
  }
  return false;
}

void appendField(std::string_view field, bool inputText, std::string& out) {
  // Text of the input that would start a formula is kept text by a leading
  // quote; a figure (a negative elevation, an offset) never is.
  const bool guarded =
      inputText && !field.empty() && kFormulaStarts.find(field.front()) != std::string_view::npos;
  if (!needsQuotes(field)) {
    if (guarded) out.push_back('\'');
    out += field;
    return;
  }
  out.push_back('"');
  if (guarded) out.push_back('\'');
  for (const char c : field) {
    if (c == '"') out.push_back('"');
    out.push_back(c);
  }
  out.push_back('"');
}

template <typename Fields, typename AppendOne>
void appendRecord(const Fields& fields, AppendOne appendOne, std::string& out) {
  bool first = true;
  for (const auto& field : fields) {
    if (!first) out.push_back(',');
    first = false;
    appendOne(field);
  }
  out += "\r\n";
}

}  // namespace

std::string csvHeader(const std::vector<std::string>& columns) {
  std::string out;
  appendRecord(
      columns, [&out](const std::string& name) { appendField(name, false, out); }, out);
  return out;
}

std::string csvRecord(const CellRow& row) {
  std::string out;
  appendRecord(
      row,
      [&out](const Cell& cell) { appendField(cell.text, cell.kind == CellKind::InputText, out); },
      out);
  return out;
}

std::string csvText(const TableCells& table) {
  std::string out = csvHeader(table.columns);
  for (const CellRow& row : table.rows) out += csvRecord(row);
  return out;
}

}  // namespace arcscope
