#include "console/reply_display.h"

#include <string>

namespace arcscope {

namespace {
constexpr std::size_t kWidth = ScreenChannel::kWidth;
}  // namespace

ReplyDisplay::ReplyDisplay(ScreenChannel& screen)
    : screen_(screen), start_(static_cast<std::size_t>(screen.column())) {}

void ReplyDisplay::show(const ReplyState& state, const EditEffect& effect) {
  Display& display = screen_.display();
  if (effect.textChanged) {
    display.writeControl("\x1b[?25l");  // hidden while it redraws
    moveTo(effect.firstChanged);
    std::string shown = state.text.substr(effect.firstChanged);
    if (effect.lengthBefore > state.text.size()) {
      shown.append(effect.lengthBefore - state.text.size(), ' ');
    }
    display.writeCodes(shown);
    shownAt_ = effect.firstChanged + shown.size();
    // Writing up to the right edge leaves the terminal's cursor on that row
    // with the wrap still pending.
    wrapPending_ = !shown.empty() && (start_ + shownAt_) % kWidth == 0;
    moveTo(state.cursor);
    display.writeControl("\x1b[?25h");
  } else {
    moveTo(state.cursor);
  }
  // The cursor shape tells the mode: underline to overwrite, block to insert.
  display.writeControl(state.insert ? "\x1b[2 q" : "\x1b[4 q");
}

void ReplyDisplay::moveToEnd(const ReplyState& state) {
  moveTo(state.text.size());
  const std::size_t end = start_ + state.text.size();
  // A reply that ends exactly at the right edge leaves the wrap pending.
  const std::size_t column = end > 0 && end % kWidth == 0 ? kWidth : end % kWidth;
  screen_.setColumn(static_cast<int>(column));
  screen_.display().writeControl("\x1b[0 q");
}

void ReplyDisplay::moveTo(std::size_t position) {
  if (position == shownAt_) return;
  const std::size_t fromRow = (start_ + shownAt_) / kWidth - (wrapPending_ ? 1 : 0);
  const std::size_t toRow = (start_ + position) / kWidth;
  const std::size_t toColumn = (start_ + position) % kWidth;
  std::string moves;
  if (toRow < fromRow) moves += "\x1b[" + std::to_string(fromRow - toRow) + "A";
  if (toRow > fromRow) moves += "\x1b[" + std::to_string(toRow - fromRow) + "B";
  moves += "\r";
  if (toColumn > 0) moves += "\x1b[" + std::to_string(toColumn) + "C";
  screen_.display().writeControl(moves);
  shownAt_ = position;
  wrapPending_ = false;
}

}  // namespace arcscope
