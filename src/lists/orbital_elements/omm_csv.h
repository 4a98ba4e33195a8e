#pragma once

#include <string_view>
#include <vector>

#include "lists/orbital_elements/omm_record.h"

namespace arcscope {

// The objects of an OMM in CSV, as public GP data writes it: a header line
// of keywords (OBJECT_NAME,OBJECT_ID,EPOCH,MEAN_MOTION,...) and one line per
// object with as many fields, a field in double quotes allowed ("" inside
// it for a quote). Blank lines are passed over.
std::vector<OmmRecord> readOmmCsv(std::string_view text, std::string_view file);

// Whether the text's first line that is not blank is such a header: it
// names EPOCH and MEAN_MOTION among its comma-separated fields.
bool looksLikeOmmCsv(std::string_view text);

}  // namespace arcscope
