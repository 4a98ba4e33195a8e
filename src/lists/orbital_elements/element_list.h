#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "lists/orbital_elements/element_set.h"

namespace arcscope {

enum class ElementFormat { TwoLine, OmmCsv, OmmXml, OmmJson };

// The format of an element list, told from its content (after a byte-order
// mark): TLEs (two_line_elements.h), OMM in CSV (a header naming EPOCH and
// MEAN_MOTION), in XML (a first element <ndm> or <omm>) or in JSON (an
// array); none for a text that is none of them, a satellite list.
std::optional<ElementFormat> recogniseElementFormat(std::string_view text);

// The geostationary objects of an element list, in file order, and how
// many others were passed over.
struct ElementList {
  std::vector<ElementSet> objects;
  std::size_t passedOver = 0;
};

// Reads an element list of the format given, within the bounds of the
// satellite lists (list_bounds.h): an entry that cannot be read raises
// ToolError (Input) as "FILE:LINE: reason". `text` is without its
// byte-order mark; `utf8` says how its names are written.
ElementList readElementList(std::string_view text, std::string_view file, bool utf8,
                            ElementFormat format);

// The note for the objects passed over, for standard error.
std::string passedOverNote(std::string_view file, std::size_t count);

}  // namespace arcscope
