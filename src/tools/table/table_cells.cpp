#include "tools/table/table_cells.h"

#include <cstdio>

#include "program/numbers/format_field.h"

namespace arcscope {

namespace {

// "-0.00" and the like are written as zero.
std::string withoutNegativeZero(std::string text) {
  if (text.starts_with('-') && text.find_first_not_of("-0.") == std::string::npos) {
    text.erase(0, 1);
  }
  return text;
}

}  // namespace

Cell decimalCell(double value, int places) {
  char text[64];
  std::snprintf(text, sizeof text, "%.*f", places, value);
  return {withoutNegativeZero(text), CellKind::Number};
}

Cell singleCell(Single value, int places) {
  // Room for every finite Single before the point, so that the field never
  // overflows into the "%" form.
  std::string text = formatField(value, {40, places > 0, places});
  // With that room the field always writes the "0" before a point.
  text.erase(0, text.find_first_not_of(' '));
  return {withoutNegativeZero(text), CellKind::Number};
}

Cell textCell(std::string text) { return {std::move(text), CellKind::Text}; }

Cell inputTextCell(std::string text) { return {std::move(text), CellKind::InputText}; }

Cell truthCell(bool truth) { return {truth ? "yes" : "no", CellKind::Truth}; }

Cell missingCell() { return {"", CellKind::Missing}; }

}  // namespace arcscope
