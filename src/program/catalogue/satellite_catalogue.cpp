/*
 * Reads catalogue lines item by item. Each read takes the current line, which raises at the end
 * and skips fillers, gives it to the number or text reader, and then moves the cursor by how that
 * reader stopped. The cursor is the only state that changes, so number and text reads can be mixed
 * freely.
 */
#include "program/catalogue/satellite_catalogue.h"

#include <utility>

#include "program/catalogue/catalogue_lines.h"
#include "program/items/filler.h"
#include "program/items/number_item.h"
#include "program/items/text_item.h"
#include "system/faults/raise_fault.h"

namespace arcscope {

SatelliteCatalogue::SatelliteCatalogue() : SatelliteCatalogue(storedCatalogueLines()) {}

SatelliteCatalogue::SatelliteCatalogue(std::span<const std::string_view> lines) : lines_(lines) {}

Single SatelliteCatalogue::readCatalogueNumber() {
  NumberItem item = readNumberItem(currentLine(), cursor_.position);
  // Moving the cursor can raise a syntax error, in which case the value just read is never
  // returned.
  advance(item.stop, item.next);
  return item.value;
}

std::string SatelliteCatalogue::readCatalogueText() {
  TextItem item = readTextItem(currentLine(), cursor_.position);
  advance(item.stop, item.next);
  return std::move(item.text);
}

SatelliteEntry SatelliteCatalogue::nextRow() {
  // A braced list is evaluated left to right, so the items are read in order.
  return {readCatalogueNumber(), readCatalogueText(), readCatalogueText()};
}

std::string_view SatelliteCatalogue::currentLine() {
  if (atEnd()) raiseFault(fault::OutOfData);
  std::string_view line = lines_[cursor_.line];
  // The skip is stored in the cursor, so the item reader starts at the first character that is not
  // a filler.
  cursor_.position = skipSkipFillers(line, cursor_.position);
  return line;
}

void SatelliteCatalogue::advance(ItemStop stop, std::size_t next) {
  switch (stop) {
    case ItemStop::Separator:
      cursor_.position = next;
      return;
    case ItemStop::End:
      // With the line "1, 2", the 1 stops at the comma and the cursor stays in the line; the 2
      // stops at the end and the cursor goes to position 0 of the next line.
      cursor_ = {cursor_.line + 1, 0};
      return;
    case ItemStop::Malformed:
      raiseFault(fault::SyntaxError);
  }
}

}  // namespace arcscope
