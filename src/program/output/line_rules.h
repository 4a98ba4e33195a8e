#pragma once

#include <cstddef>

#include "program/output/line_channel.h"

namespace arcscope {

// The fit rule: an item of the given length that does not fit in the rest of
// the line starts a new line (unless the line is still empty); a longer item
// is then written from column 0 and broken by the channel's own wrap.
void fitItem(LineChannel& channel, std::size_t length);

// Moves to the next 14-column print zone, or to a new line when the next zone
// would not have 14 columns left on the line.
void zoneAdvance(LineChannel& channel);

}  // namespace arcscope
