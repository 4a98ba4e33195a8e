#pragma once

#include <string_view>
#include <vector>

#include "lists/orbital_elements/omm_record.h"

namespace arcscope {

// The objects of an OMM in JSON, as public GP data writes it: one array of
// flat objects whose keys are the keywords ({"OBJECT_NAME": "...", "EPOCH":
// "2026-12-01T06:00:00.000000", "MEAN_MOTION": 1.00271, ...}), each value a
// string, a number, true, false or null (kept as written). A small reader
// of its own, bounded like the other lists: an object or an array as a
// value, a string longer than 1000 characters, more than 5000 objects and
// anything that is not JSON are refused at their line.
std::vector<OmmRecord> readOmmJson(std::string_view text, std::string_view file);

// Whether the text's first character that is not blank is "[".
bool looksLikeOmmJson(std::string_view text);

}  // namespace arcscope
