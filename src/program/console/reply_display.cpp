#include "program/console/reply_display.h"

#include <algorithm>

#include "program/output/control_codes.h"
#include "program/output/screen_channel.h"
#include "system/terminal/control_strings.h"

namespace arcscope {

namespace {

constexpr std::size_t kRow = ScreenChannel::kWidth;

// A relative move: CSI n A (up), B (down) or C (right).
void appendMove(std::string& out, std::size_t count, char direction) {
  if (count == 0) return;
  out += control::kCsi;
  out += std::to_string(count);
  out += direction;
}

constexpr std::string_view kNewRow = kLineEndBytes;

}  // namespace

ReplyDisplay::ReplyDisplay(TypingSurface& surface, std::string_view prompt, int promptEnd)
    : surface_(surface),
      prompt_(prompt),
      width_(static_cast<std::size_t>(surface.width())),
      start_(surface.place() == TypingSurface::Place::Screen
                 ? static_cast<std::size_t>(std::clamp(promptEnd, 0, ScreenChannel::kWidth))
                 : 0),
      column80_(start_) {
  std::string out;
  if (surface.place() == TypingSurface::Place::Screen) {
    // The prompt stands already; the cursor is after it.
    advance(start_);
  } else {
    draw(prompt_, out);
    start_ = column80_;
  }
  // The cursor shows at once that a reply is awaited, and in which mode.
  showCursor(ReplyState{}, out);
  send(out);
}

ReplyDisplay::Spot ReplyDisplay::spotOf(std::size_t position) const {
  const std::size_t cell = start_ + position;
  const std::size_t rowsPerRow = (kRow + width_ - 1) / width_;
  const std::size_t column = cell % kRow;
  return {cell / kRow * rowsPerRow + column / width_, column % width_};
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
  width_ = static_cast<std::size_t>(surface_.width());
  std::string out(control::kHideCursor);
  out += kNewRow;
  drawAfresh(state, out);
}

void ReplyDisplay::resize(const ReplyState& state) {
  const auto width = static_cast<std::size_t>(surface_.width());
  const std::size_t before = width_;
  width_ = width;
  // Rows of 80 stand alike on every terminal at least 80 wide, and a reply
  // that ends before the edge of both widths stands on its prompt's row:
  // then nothing has moved, and the cursor, at rest at the reply cursor, is
  // where it was.
  const bool bothWide = width >= kRow && before >= kRow;
  if (width == before || bothWide || start_ + state.text.size() < std::min(width, before)) return;
  std::string out(control::kHideCursor);
  out += kNewRow;
  out += control::kEraseBelow;
  drawAfresh(state, out);
}

void ReplyDisplay::drawAfresh(const ReplyState& state, std::string& out) {
  row_ = 0;
  column_ = 0;
  wrapPending_ = false;
  lowest_ = 0;
  column80_ = 0;
  draw(prompt_, out);
  start_ = column80_;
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
  if (length > 0 && (start_ + length) % kRow == 0) {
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
  if (surface_.place() != TypingSurface::Place::Screen) out += kNewRow;
  send(out);
}

void ReplyDisplay::moveTo(std::size_t position, std::string& out) {
  const Spot to = spotOf(position);
  if (to.row < row_) appendMove(out, row_ - to.row, 'A');
  if (to.row > row_) {
    const std::size_t existing = std::min(to.row, lowest_);
    if (existing > row_) appendMove(out, existing - row_, 'B');
    // Rows not reached yet are made by line ends, scrolling if need be.
    for (std::size_t row = std::max(existing, row_); row < to.row; ++row) {
      out += kNewRow;
      column_ = 0;
      wrapPending_ = false;
    }
    lowest_ = std::max(lowest_, to.row);
  }
  row_ = to.row;
  // A move up or down keeps the column but drops a pending wrap.
  if (to.column != column_ || wrapPending_) {
    out += '\r';
    appendMove(out, to.column, 'C');
    column_ = to.column;
  }
  wrapPending_ = false;
  column80_ = (start_ + position) % kRow;
}

void ReplyDisplay::draw(std::string_view codes, std::string& out) {
  while (!codes.empty()) {
    if (column80_ == kRow) lineEnd(out);
    const std::string_view piece = codes.substr(0, kRow - column80_);
    send(out);
    surface_.drawCodes(piece);
    advance(piece.size());
    column80_ += piece.size();
    codes.remove_prefix(piece.size());
  }
}

void ReplyDisplay::advance(std::size_t count) {
  for (std::size_t i = 0; i < count; ++i) {
    if (wrapPending_) {
      // The terminal's own wrap at its edge.
      ++row_;
      column_ = 0;
      wrapPending_ = false;
    }
    if (column_ + 1 == width_) {
      wrapPending_ = true;
    } else {
      ++column_;
    }
  }
  lowest_ = std::max(lowest_, row_);
}

void ReplyDisplay::lineEnd(std::string& out) {
  out += kNewRow;
  ++row_;
  column_ = 0;
  wrapPending_ = false;
  lowest_ = std::max(lowest_, row_);
  column80_ = 0;
}

void ReplyDisplay::send(std::string& out) {
  if (!out.empty()) surface_.control(out);
  out.clear();
}

}  // namespace arcscope
