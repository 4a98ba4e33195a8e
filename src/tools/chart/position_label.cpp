#include "tools/chart/position_label.h"

#include "system/terminal/utf8_character.h"
#include "tools/chart/number_text.h"

namespace arcscope {
namespace {

// Widths in ems, on the wide side so that a label is never longer than
// its room: capitals, figures, the space and punctuation, and any other
// character (lower case, "°", "·") of a plain sans-serif face.
constexpr double kCapitalWidth = 0.72;
constexpr double kFigureWidth = 0.64;
constexpr double kNarrowWidth = 0.36;
constexpr double kOtherWidth = 0.6;

double characterWidth(unsigned char c) {
  if (c >= 'A' && c <= 'Z') return kCapitalWidth;
  if (c >= '0' && c <= '9') return kFigureWidth;
  if (c == ' ' || c == '.' || c == ',' || c == '(' || c == ')' || c == '-' || c == '/') {
    return kNarrowWidth;
  }
  return kOtherWidth;
}

}  // namespace

std::string positionLabel(const ResultRow& row, const SatelliteEntry* entry) {
  std::string label = longitudeText(row.longitude);
  // A listed satellite may lack a name or a band; what it lacks is left out.
  if (entry != nullptr && !entry->name.empty()) label += " \u00b7 " + entry->name;
  if (entry != nullptr && !entry->band.empty()) label += " \u00b7 " + entry->band;
  if (row.elevation < 0) label += " (HIDDEN)";
  return label;
}

double textLength(const std::string& text, double size) {
  double ems = 0;
  for (char c : text) {
    const auto code = static_cast<unsigned char>(c);
    if (!isUtf8Continuation(code)) ems += characterWidth(code);
  }
  return ems * size;
}

}  // namespace arcscope
