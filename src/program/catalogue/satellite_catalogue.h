#pragma once

#include <span>
#include <string>
#include <string_view>

#include "figures/numeric_model/numeric_types.h"
#include "program/catalogue/catalogue_cursor.h"
#include "program/catalogue/satellite_entry.h"
#include "program/items/item_stop.h"

namespace arcscope {

// The catalogue lines, held as text, and the cursor that reads them item by
// item. The cursor starts at the first character of the first line and only
// moves forward: past a comma within its line, or after a line's last item to
// the start of the next line, and after the last line to the catalogue end.
// Lines are not records: a read goes on wherever the previous one stopped.
class SatelliteCatalogue {
 public:
  // The 32 built-in lines.
  SatelliteCatalogue();
  // Any other lines, in order; they are read where they stand, so they must
  // outlive the catalogue.
  explicit SatelliteCatalogue(std::span<const std::string_view> lines);

  // The number item at the cursor. Raises "Out of DATA" at the catalogue end,
  // "Syntax error" when the item is followed by anything but a comma or its
  // line's end, and the faults of the number reader.
  Single readCatalogueNumber();
  // The text item at the cursor, with the faults of readCatalogueNumber other
  // than those of numbers.
  std::string readCatalogueText();
  // One row: a number, then two texts.
  SatelliteEntry nextRow();

 private:
  bool atEnd() const { return cursor_.line >= lines_.size(); }
  // The line under the cursor after the skip set; raises "Out of DATA" at the end.
  std::string_view currentLine();
  // Moves the cursor past an item whose read stopped as `stop` before `next`.
  void advance(ItemStop stop, std::size_t next);

  // Views of lines that never change: copying them would cost an
  // allocation each.
  std::span<const std::string_view> lines_;
  CatalogueCursor cursor_;
};

}  // namespace arcscope
