/*
 * Runs each byte through a small state machine that separates text, escapes and CSI sequences,
 * then applies the result to a grid of cells and a cursor. Bytes gather in sequence_ until a
 * character or sequence is complete, and this lasts between writes, so input may be split
 * anywhere. What is not understood goes to unknown_ as sent. Cursor moves pass through moveTo,
 * which keeps them on the screen, while text passes through place and lineFeed, which wrap and
 * scroll.
 */
#include "terminal_model.h"

#include <algorithm>
#include <optional>

#include "system/terminal/utf8_character.h"

namespace arcscope {
namespace {

constexpr char32_t kBlank = U' ';
constexpr char32_t kReplacement = 0xFFFD;
constexpr unsigned char kEscape = 0x1b;
// Larger counts mean no more than this on any screen, and cannot overflow.
constexpr int kLargestCount = 100000;

// A CSI parameter of decimal digits; empty reads as 0.
bool readCount(std::string_view digits, int& count) {
  // After a false return count may hold a partial value, so callers use it only on true.
  count = 0;
  for (char c : digits) {
    if (c < '0' || c > '9') return false;
    // Capping at every digit keeps the product small: at most 100000 * 10 + 9 is formed before it
    // is cut back.
    count = std::min(count * 10 + (c - '0'), kLargestCount);
  }
  return true;
}

}  // namespace

// Sizes below 1 become 1, so there is always a cell under the cursor and the clamps have a valid
// range. The cells and cursor use width_ and height_, which must stay declared before them.
TerminalModel::TerminalModel(int width, int height, int cursorRow, int cursorColumn)
    : width_(std::max(width, 1)),
      height_(std::max(height, 1)),
      cells_(static_cast<std::size_t>(height_),
             std::u32string(static_cast<std::size_t>(width_), kBlank)),
      cursorRow_(std::clamp(cursorRow, 0, height_ - 1)),
      cursorColumn_(std::clamp(cursorColumn, 0, width_ - 1)) {}

void TerminalModel::write(std::string_view bytes) {
  for (char c : bytes) feed(static_cast<unsigned char>(c));
}

void TerminalModel::resize(int width) {
  width_ = std::max(width, 1);
  for (std::u32string& cells : cells_) cells.resize(static_cast<std::size_t>(width_), kBlank);
  // Moving to the same place pulls the cursor inside the new edge and drops a pending wrap.
  moveTo(cursorRow_, cursorColumn_);
}

std::string TerminalModel::row(int i) const {
  // A row outside the screen throws std::out_of_range; a negative i becomes a huge index and does
  // the same.
  const std::u32string& cells = cells_.at(static_cast<std::size_t>(i));
  const std::size_t end = cells.find_last_not_of(kBlank);
  std::string text;
  if (end == std::u32string::npos) return text;
  for (std::size_t at = 0; at <= end; ++at) appendUtf8(cells[at], text);
  return text;
}

std::vector<std::string> TerminalModel::rows() const {
  std::vector<std::string> all;
  for (int i = 0; i < height_; ++i) all.push_back(row(i));
  return all;
}

void TerminalModel::feed(unsigned char byte) {
  switch (state_) {
    case State::Text:
      feedText(byte);
      break;
    case State::Escape:
      feedEscape(byte);
      break;
    case State::Csi:
      feedCsi(byte);
      break;
  }
}

void TerminalModel::feedText(unsigned char byte) {
  if (utf8Left_ > 0) {
    if (isUtf8Continuation(byte)) {
      feedUtf8(byte);
      return;
    }
    badUtf8();  // cut short: the byte that cut it is read afresh
  }
  if (byte == kEscape) {
    state_ = State::Escape;
    // Assigning, not appending, starts the new sequence.
    sequence_ = static_cast<char>(byte);
  } else if (byte < 0x20 || byte == 0x7F) {
    control(byte);
  } else if (byte < 0x80) {
    place(byte);
  } else {
    sequence_ = static_cast<char>(byte);
    // The lead byte is already here, so a length of 3 leaves 2 bytes to wait for.
    utf8Left_ = static_cast<int>(utf8Length(byte)) - 1;
    // A continuation byte on its own, or never a lead byte.
    if (utf8Left_ < 1) badUtf8();
  }
}

void TerminalModel::feedUtf8(unsigned char byte) {
  sequence_ += static_cast<char>(byte);
  if (--utf8Left_ > 0) return;
  // Enough continuation bytes do not make a character valid, so decoding can still fail; the whole
  // sequence then shows as one replacement cell.
  const std::optional<char32_t> point = decodeUtf8(sequence_);
  if (!point) {
    badUtf8();
    return;
  }
  sequence_.clear();
  place(*point);
}

void TerminalModel::badUtf8() {
  unknown_.push_back(sequence_);
  sequence_.clear();
  // Without this reset, the next byte would be taken as part of the broken character.
  utf8Left_ = 0;
  place(kReplacement);
}

void TerminalModel::feedEscape(unsigned char byte) {
  sequence_ += static_cast<char>(byte);
  if (byte == '[') {
    state_ = State::Csi;
    return;
  }
  // Any other byte ends the escape and is kept with it, so it is not shown as text.
  unknown_.push_back(sequence_);
  sequence_.clear();
  state_ = State::Text;
}

void TerminalModel::feedCsi(unsigned char byte) {
  if (byte >= 0x20 && byte <= 0x3F) {  // parameters and intermediates
    sequence_ += static_cast<char>(byte);
    return;
  }
  state_ = State::Text;
  if (byte >= 0x40 && byte <= 0x7E) {
    sequence_ += static_cast<char>(byte);
    // Must come before the clear, because runCsi reads sequence_.
    runCsi();
    sequence_.clear();
    return;
  }
  // Not part of any sequence: keep what came so far and read it afresh.
  unknown_.push_back(sequence_);
  sequence_.clear();
  // The state is already Text here, so an ESC that interrupts a sequence starts a new one.
  feed(byte);
}

void TerminalModel::control(unsigned char byte) {
  switch (byte) {
    case '\r':
      moveTo(cursorRow_, 0);
      break;
    case '\n':
      lineFeed();
      break;
    case '\b':
      moveTo(cursorRow_, cursorColumn_ - 1);
      break;
    case '\a':
      ++bells_;
      break;
    default:
      unknown_.push_back(std::string(1, static_cast<char>(byte)));
  }
}

void TerminalModel::runCsi() {
  const std::string_view whole = sequence_;
  const char final = whole.back();
  // Drops ESC, [ and the final byte: the 5 bytes of ESC [ 12 C leave "12", and ESC [ K leaves
  // nothing.
  std::string_view body = whole.substr(2, whole.size() - 3);
  int count = 0;
  bool known = false;
  if (final == 'q' && !body.empty() && body.back() == ' ') {
    known = readCount(body.substr(0, body.size() - 1), count);
    if (known) cursorShape_ = count;
  } else if (!body.empty() && body.front() == '?') {
    // Tested before readCount, which would refuse the question mark.
    known = runPrivateMode(body.substr(1), final);
  } else if (readCount(body, count)) {
    known = runMove(final, count);
  }
  if (!known) unknown_.push_back(sequence_);
}

bool TerminalModel::runMove(char final, int count) {
  // Moves read 0 as 1, but K and J below test count itself, since there 0 and 1 ask for different
  // erasures.
  const int steps = std::max(count, 1);
  switch (final) {
    case 'A':
      moveTo(cursorRow_ - steps, cursorColumn_);
      return true;
    case 'B':
      moveTo(cursorRow_ + steps, cursorColumn_);
      return true;
    case 'C':
      moveTo(cursorRow_, cursorColumn_ + steps);
      return true;
    case 'D':
      moveTo(cursorRow_, cursorColumn_ - steps);
      return true;
    case 'G':
      // Columns are sent counting from 1, so 5 becomes column 4.
      moveTo(cursorRow_, steps - 1);
      return true;
    case 'K':
      if (count != 0) return false;  // only erasing to the end of the line
      eraseToEndOfLine();
      return true;
    case 'J':
      if (count != 0) return false;  // only erasing to the end of the screen
      eraseBelow();
      return true;
    default:
      return false;
  }
}

bool TerminalModel::runPrivateMode(std::string_view mode, char final) {
  if (final != 'h' && final != 'l') return false;
  const bool on = final == 'h';
  // The whole text is compared, so two modes joined by a semicolon count as unknown.
  if (mode == "25") {
    cursorVisible_ = on;
  } else if (mode == "2004") {
    bracketedPaste_ = on;
  } else {
    return false;
  }
  return true;
}

void TerminalModel::place(char32_t character) {
  // The wrap is put off until another character arrives, so filling the last column does not
  // scroll by itself. At width 3, "abcd" leaves c in column 2 with a wrap pending, and d then
  // lands in column 0 of the next row.
  if (wrapPending_) {
    cursorColumn_ = 0;
    lineFeed();
  }
  cells_[static_cast<std::size_t>(cursorRow_)][static_cast<std::size_t>(cursorColumn_)] = character;
  if (cursorColumn_ == width_ - 1) {
    wrapPending_ = true;
  } else {
    ++cursorColumn_;
  }
}

void TerminalModel::lineFeed() {
  wrapPending_ = false;
  if (cursorRow_ < height_ - 1) {
    ++cursorRow_;
    return;
  }
  // One row leaves at the top and a blank one joins at the bottom, so the row count stays height_
  // and the cursor need not move.
  cells_.erase(cells_.begin());
  cells_.emplace_back(static_cast<std::size_t>(width_), kBlank);
}

void TerminalModel::moveTo(int row, int column) {
  cursorRow_ = std::clamp(row, 0, height_ - 1);
  cursorColumn_ = std::clamp(column, 0, width_ - 1);
  // Cleared even when the position stays the same, as for a move stopped by an edge.
  wrapPending_ = false;
}

void TerminalModel::eraseBelow() {
  eraseToEndOfLine();
  // On the bottom row this starts at the end, and nothing more is erased.
  for (auto row = cells_.begin() + cursorRow_ + 1; row != cells_.end(); ++row) {
    std::fill(row->begin(), row->end(), kBlank);
  }
}

void TerminalModel::eraseToEndOfLine() {
  std::u32string& cells = cells_[static_cast<std::size_t>(cursorRow_)];
  // The cell under the cursor is erased too; with a wrap pending, that is the character just
  // placed.
  std::fill(cells.begin() + cursorColumn_, cells.end(), kBlank);
  wrapPending_ = false;
}

}  // namespace arcscope
