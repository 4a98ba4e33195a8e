/*
 * Asks the display for its width at each call, with 80 columns as the fallback.
 */
#include "program/output/typing_surface.h"

#include "program/output/screen_channel.h"

namespace arcscope {

int TypingSurface::width() const {
  const int columns = display_ != nullptr ? display_->columns() : 0;
  return columns > 0 ? columns : ScreenChannel::kWidth;
}

}  // namespace arcscope
