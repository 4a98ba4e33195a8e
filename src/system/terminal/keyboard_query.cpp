/*
 * Sorts the terminal's bytes into answer sequences and typed keys, one byte at a time, so an
 * answer may be split over several feeds. Bytes that may still become an answer wait in held_: a
 * proper ending drops them, a break in the pattern hands them over as typed keys.
 */
#include "system/terminal/keyboard_query.h"

namespace arcscope {

namespace {

constexpr char kEscape = '\x1b';

bool isParameter(char c) { return (c >= '0' && c <= '9') || c == ';'; }

}  // namespace

void KeyboardQueryAnswer::feed(std::string_view bytes) {
  for (const char c : bytes) {
    if (complete_) {
      other_.push_back(c);
      continue;
    }
    // An answer is ESC [ ? then parameters then its final byte.
    const std::size_t at = held_.size();
    const bool continues = (at == 0 && c == kEscape) || (at == 1 && c == '[') ||
                           (at == 2 && c == '?') || (at >= 3 && isParameter(c));
    if (continues) {
      held_.push_back(c);
    } else if (at >= 3 && (c == 'u' || c == 'c')) {
      endSequence(c);
    } else {
      other_ += held_;
      held_.clear();
      // The byte that breaks one sequence may begin the next: in ESC ESC [ ? 64 c the first ESC is
      // a key and the second starts the answer.
      if (c == kEscape) {
        held_.push_back(c);
      } else {
        other_.push_back(c);
      }
    }
  }
}

void KeyboardQueryAnswer::endSequence(char final) {
  held_.clear();
  if (final == 'u') protocol_ = true;
  if (final == 'c') complete_ = true;
}

void KeyboardQueryAnswer::finish() {
  other_ += held_;
  held_.clear();
}

}  // namespace arcscope
