#include "console/reply_display.h"

#include <algorithm>

#include "terminal/control_strings.h"

namespace arcscope {

namespace {

constexpr std::size_t kWidth = ScreenChannel::kWidth;

void appendMove(std::string& out, std::size_t count, char direction) {
  if (count == 0) return;
  out += control::kCsi;
  out += std::to_string(count);
  out += direction;
}

}  // namespace

ReplyDisplay::ReplyDisplay(ScreenChannel& screen, std::string_view prompt)
    : screen_(screen),
      prompt_(prompt),
      start_(screen.drawsOnScreen()
                 ? static_cast<std::size_t>(std::min(screen.column(), ScreenChannel::kWidth))
                 : prompt.size()),
      column_(start_) {
  if (!screen.drawsOnScreen()) screen_.drawCodes(prompt_);
}

ReplyDisplay::Cell ReplyDisplay::cellOf(std::size_t position) const {
  return {(start_ + position) / kWidth, (start_ + position) % kWidth};
}

void ReplyDisplay::show(const ReplyState& state, const EditEffect& effect) {
  std::string out(control::kHideCursor);  // hidden while it moves
  if (effect.textChanged) {
    moveTo(effect.firstChanged, out);
    std::string shown = state.text.substr(effect.firstChanged);
    if (effect.lengthBefore > state.text.size()) {
      shown.append(effect.lengthBefore - state.text.size(), ' ');
    }
    draw(shown, out);
  }
  showCursor(state, out);
  send(out);
}

void ReplyDisplay::redraw(const ReplyState& state) {
  std::string out(control::kHideCursor);
  out += "\r\n";
  row_ = 0;
  lastRow_ = 0;
  column_ = 0;
  start_ = prompt_.size();
  draw(prompt_, out);
  draw(state.text, out);
  showCursor(state, out);
  send(out);
}

void ReplyDisplay::showCursor(const ReplyState& state, std::string& out) {
  moveTo(state.cursor, out);
  // The cursor shape tells the mode: underline to overwrite, block to insert.
  out += state.insert ? control::kBlockCursor : control::kUnderlineCursor;
  out += control::kShowCursor;
}

void ReplyDisplay::finish(const ReplyState& state) {
  std::string out;
  const std::size_t length = state.text.size();
  if (length > 0 && (start_ + length) % kWidth == 0) {
    // Ends at the right edge: the cursor stays in the last column with the
    // wrap pending, as after any full screen line. Writing the last
    // character again is the one way to get there.
    moveTo(length - 1, out);
    draw(std::string_view(state.text).substr(length - 1), out);
  } else {
    moveTo(length, out);
  }
  // Hidden after the question, in the terminal's own shape.
  out += control::kHideCursor;
  out += control::kOwnCursorShape;
  if (!screen_.drawsOnScreen()) out += "\r\n";
  send(out);
  screen_.takeReply(state.text);
}

void ReplyDisplay::moveTo(std::size_t position, std::string& out) {
  const Cell to = cellOf(position);
  if (to.row < row_) appendMove(out, row_ - to.row, 'A');
  if (to.row > row_) {
    const std::size_t existing = std::min(to.row, lastRow_);
    if (existing > row_) appendMove(out, existing - row_, 'B');
    // Rows not reached yet are made by line ends, scrolling if need be.
    for (std::size_t row = std::max(existing, row_); row < to.row; ++row) out += "\r\n";
    if (to.row > lastRow_) {
      lastRow_ = to.row;
      column_ = 0;
    }
  }
  row_ = to.row;
  if (to.column != column_) {
    out += '\r';
    appendMove(out, to.column, 'C');
    column_ = to.column;
  }
}

void ReplyDisplay::draw(std::string_view codes, std::string& out) {
  while (!codes.empty()) {
    if (column_ == kWidth) {
      out += "\r\n";
      ++row_;
      lastRow_ = std::max(lastRow_, row_);
      column_ = 0;
    }
    const std::string_view piece = codes.substr(0, kWidth - column_);
    send(out);
    screen_.drawCodes(piece);
    column_ += piece.size();
    codes.remove_prefix(piece.size());
  }
}

void ReplyDisplay::send(std::string& out) {
  if (!out.empty()) screen_.control(out);
  out.clear();
}

}  // namespace arcscope
