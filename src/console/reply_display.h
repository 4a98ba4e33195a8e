#pragma once

#include <cstddef>

#include "console/reply_editor.h"
#include "output/screen_channel.h"

namespace arcscope {

// Shows the reply being edited on a terminal, as if typed: after every change
// the reply is redrawn from the first changed position to its end, freed
// positions are blanked, and the cursor is put at the reply cursor. The reply
// starts where the prompt left the screen cursor and wraps at column 80.
class ReplyDisplay {
 public:
  explicit ReplyDisplay(ScreenChannel& screen);

  void show(const ReplyState& state, const EditEffect& effect);
  // Puts the screen cursor after the last character of the reply and tells
  // the screen channel where it stands.
  void moveToEnd(const ReplyState& state);

 private:
  void moveTo(std::size_t position);

  ScreenChannel& screen_;
  std::size_t start_;        // the screen column of reply position 0
  std::size_t shownAt_ = 0;  // the reply position of the screen cursor
  bool wrapPending_ = false;
};

}  // namespace arcscope
