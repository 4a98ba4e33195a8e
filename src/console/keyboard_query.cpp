#include "console/keyboard_query.h"

namespace arcscope {
namespace {

constexpr char kEsc = 27;
// Longer than any answer's parameters; what grows longer is no answer.
constexpr std::size_t kLongestAnswer = 64;

constexpr bool isParameter(char c) { return (c >= '0' && c <= '9') || c == ';' || c == ':'; }

}  // namespace

void KeyboardQueryAnswer::feed(std::string_view bytes) {
  for (char byte : bytes) read(byte);
}

void KeyboardQueryAnswer::finish() { endHeld(); }

void KeyboardQueryAnswer::read(char byte) {
  if (answered_) {
    keyBytes_.push_back(byte);
    return;
  }
  // Where the byte stands in a possible answer: ESC, '[', '?', then the
  // parameters and 'u' or 'c'.
  const std::size_t at = held_.size();
  const bool continues = (at == 0 && byte == kEsc) || (at == 1 && byte == '[') ||
                         (at == 2 && byte == '?') ||
                         (at >= 3 && at < kLongestAnswer && isParameter(byte));
  if (continues) {
    held_.push_back(byte);
    return;
  }
  if (at >= 3 && (byte == 'u' || byte == 'c')) {
    held_.clear();
    if (byte == 'u') supportsProtocol_ = true;
    if (byte == 'c') answered_ = true;
    return;
  }
  // Not an answer after all: the held bytes and this one are a key's,
  // unless this one starts a possible answer of its own.
  endHeld();
  if (byte == kEsc) {
    held_.push_back(byte);
  } else {
    keyBytes_.push_back(byte);
  }
}

void KeyboardQueryAnswer::endHeld() {
  keyBytes_ += held_;
  held_.clear();
}

}  // namespace arcscope
