#include "terminal_model.h"

#include <algorithm>

namespace arcscope {
namespace {

constexpr char32_t kBlank = U' ';
constexpr char32_t kReplacement = 0xFFFD;
constexpr unsigned char kEscape = 0x1b;
// Larger counts mean no more than this on any screen, and cannot overflow.
constexpr int kLargestCount = 100000;

// A CSI parameter of decimal digits; empty reads as 0.
bool readCount(std::string_view digits, int& count) {
  count = 0;
  for (char c : digits) {
    if (c < '0' || c > '9') return false;
    count = std::min(count * 10 + (c - '0'), kLargestCount);
  }
  return true;
}

void appendUtf8(std::string& out, char32_t code) {
  auto byte = [&out](char32_t bits) { out += static_cast<char>(bits); };
  if (code < 0x80) {
    byte(code);
  } else if (code < 0x800) {
    byte(0xC0 | (code >> 6));
    byte(0x80 | (code & 0x3F));
  } else if (code < 0x10000) {
    byte(0xE0 | (code >> 12));
    byte(0x80 | ((code >> 6) & 0x3F));
    byte(0x80 | (code & 0x3F));
  } else {
    byte(0xF0 | (code >> 18));
    byte(0x80 | ((code >> 12) & 0x3F));
    byte(0x80 | ((code >> 6) & 0x3F));
    byte(0x80 | (code & 0x3F));
  }
}

// The smallest code point that needs a sequence of this many bytes: any
// smaller one in it is an overlong form.
char32_t smallestFor(std::size_t length) {
  return length == 2 ? 0x80 : length == 3 ? 0x800 : 0x10000;
}

bool isContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

}  // namespace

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
  moveTo(cursorRow_, cursorColumn_);
}

std::string TerminalModel::row(int i) const {
  const std::u32string& cells = cells_.at(static_cast<std::size_t>(i));
  const std::size_t end = cells.find_last_not_of(kBlank);
  std::string text;
  if (end == std::u32string::npos) return text;
  for (std::size_t at = 0; at <= end; ++at) appendUtf8(text, cells[at]);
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
    if (isContinuation(byte)) {
      feedUtf8(byte);
      return;
    }
    badUtf8();  // cut short: the byte that cut it is read afresh
  }
  if (byte == kEscape) {
    state_ = State::Escape;
    sequence_ = static_cast<char>(byte);
  } else if (byte < 0x20 || byte == 0x7F) {
    control(byte);
  } else if (byte < 0x80) {
    place(byte);
  } else {
    sequence_ = static_cast<char>(byte);
    if (byte >= 0xC2 && byte <= 0xDF) {
      utf8Left_ = 1;
      utf8Code_ = byte & 0x1Fu;
    } else if (byte >= 0xE0 && byte <= 0xEF) {
      utf8Left_ = 2;
      utf8Code_ = byte & 0x0Fu;
    } else if (byte >= 0xF0 && byte <= 0xF4) {
      utf8Left_ = 3;
      utf8Code_ = byte & 0x07u;
    } else {
      badUtf8();  // a continuation byte on its own, or never a lead byte
    }
  }
}

void TerminalModel::feedUtf8(unsigned char byte) {
  sequence_ += static_cast<char>(byte);
  utf8Code_ = (utf8Code_ << 6) | (byte & 0x3Fu);
  if (--utf8Left_ > 0) return;
  const bool surrogate = utf8Code_ >= 0xD800 && utf8Code_ <= 0xDFFF;
  if (utf8Code_ < smallestFor(sequence_.size()) || surrogate || utf8Code_ > 0x10FFFF) {
    badUtf8();
    return;
  }
  sequence_.clear();
  place(utf8Code_);
}

void TerminalModel::badUtf8() {
  unknown_.push_back(sequence_);
  sequence_.clear();
  utf8Left_ = 0;
  place(kReplacement);
}

void TerminalModel::feedEscape(unsigned char byte) {
  sequence_ += static_cast<char>(byte);
  if (byte == '[') {
    state_ = State::Csi;
    return;
  }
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
    runCsi();
    sequence_.clear();
    return;
  }
  // Not part of any sequence: keep what came so far and read it afresh.
  unknown_.push_back(sequence_);
  sequence_.clear();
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
  std::string_view body = whole.substr(2, whole.size() - 3);
  int count = 0;
  bool known = false;
  if (final == 'q' && !body.empty() && body.back() == ' ') {
    known = readCount(body.substr(0, body.size() - 1), count);
    if (known) cursorShape_ = count;
  } else if (!body.empty() && body.front() == '?') {
    known = runPrivateMode(body.substr(1), final);
  } else if (readCount(body, count)) {
    known = runMove(final, count);
  }
  if (!known) unknown_.push_back(sequence_);
}

bool TerminalModel::runMove(char final, int count) {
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
  cells_.erase(cells_.begin());
  cells_.emplace_back(static_cast<std::size_t>(width_), kBlank);
}

void TerminalModel::moveTo(int row, int column) {
  cursorRow_ = std::clamp(row, 0, height_ - 1);
  cursorColumn_ = std::clamp(column, 0, width_ - 1);
  wrapPending_ = false;
}

void TerminalModel::eraseBelow() {
  eraseToEndOfLine();
  for (auto row = cells_.begin() + cursorRow_ + 1; row != cells_.end(); ++row) {
    std::fill(row->begin(), row->end(), kBlank);
  }
}

void TerminalModel::eraseToEndOfLine() {
  std::u32string& cells = cells_[static_cast<std::size_t>(cursorRow_)];
  std::fill(cells.begin() + cursorColumn_, cells.end(), kBlank);
  wrapPending_ = false;
}

}  // namespace arcscope
