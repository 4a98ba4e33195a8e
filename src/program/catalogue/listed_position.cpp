/*
 * Turns tenths of a degree east into a catalogue longitude or a display text, both by way of the
 * same decimal text.
 */
#include "program/catalogue/listed_position.h"

#include <cstdlib>

#include "program/items/number_item.h"

namespace arcscope {

namespace {

// "107.3" for 1073 tenths.
std::string decimalText(int tenths) {
  // Needs a non-negative value: -5 would come out as "0.-5", so both callers pass the absolute
  // value.
  return std::to_string(tenths / 10) + "." + std::to_string(tenths % 10);
}

}  // namespace

Single listedLongitude(int tenthsEast) {
  // East gets the minus sign: 192 becomes "-19.2", while -1073 becomes "107.3" and 0 stays
  // unsigned.
  const std::string text = (tenthsEast > 0 ? "-" : "") + decimalText(std::abs(tenthsEast));
  return readNumberItem(text, 0).value;
}

std::string hemisphereText(int tenthsEast) {
  std::string text = decimalText(std::abs(tenthsEast)) + (tenthsEast >= 0 ? "E" : "W");
  // "97.0W" has five characters and gets one leading space.
  if (text.size() < 6) text.insert(0, 6 - text.size(), ' ');
  return text;
}

}  // namespace arcscope
