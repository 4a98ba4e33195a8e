#include "tools/table/csv_text.h"

namespace arcscope {

namespace {

// A spreadsheet takes a field that begins with one of these as a formula.
constexpr std::string_view kFormulaStarts = "=+-@\t\r";

void appendField(std::string_view field, bool inputText, std::string& out) {
  // Text of the input that would start a formula is kept text by a leading
  // quote; a figure (a negative elevation, an offset) never is.
  const bool guarded =
      inputText && !field.empty() && kFormulaStarts.find(field.front()) != std::string_view::npos;
  if (field.find_first_of(",\"\r\n") == std::string_view::npos) {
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

std::string csvText(const TableCells& table) {
  std::string out;
  appendRecord(
      table.columns, [&out](const std::string& name) { appendField(name, false, out); }, out);
  for (const CellRow& row : table.rows) {
    appendRecord(
        row,
        [&out](const Cell& cell) { appendField(cell.text, cell.kind == CellKind::InputText, out); },
        out);
  }
  return out;
}

}  // namespace arcscope
