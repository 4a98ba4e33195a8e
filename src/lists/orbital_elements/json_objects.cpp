/*
 * Reads an OMM in JSON by recursive descent, in one pass without going back: records() calls
 * object(), which calls string() and value(), and they share the position at_ and the line line_.
 * Values stay text in an OmmRecord, to be checked when that is turned into an ElementSet. Any
 * departure from the expected form ends the reading through refuse(), so no partial list is
 * returned.
 */
#include "lists/orbital_elements/json_objects.h"

#include <cctype>
#include <string>

#include "lists/satellite_lists/list_bounds.h"
#include "system/refusals/input_refusal.h"

namespace arcscope {

namespace {

class JsonReading {
 public:
  JsonReading(std::string_view text, std::string_view file) : text_(text), file_(file) {}

  std::vector<OmmRecord> records() {
    std::vector<OmmRecord> records;
    expect('[', "an array of objects");
    blanks();
    if (peek() == ']') {
      ++at_;
    } else {
      for (;;) {
        blanks();
        // Tested before the next object is read, so a list of exactly 5000 passes and the 5001st
        // is refused where it begins.
        if (records.size() == kMostSatellites) refuse("more than 5000 objects");
        records.push_back(object());
        blanks();
        if (peek() == ',') {
          ++at_;
          // Another object must follow a comma: for "[{...},]" the next turn meets "]" where
          // object() expects "{" and refuses.
          continue;
        }
        expect(']', "',' or ']' after an object");
        break;
      }
    }
    blanks();
    if (at_ != text_.size()) refuse("text after the array");
    return records;
  }

 private:
  OmmRecord object() {
    expect('{', "an object");
    // Taken after expect() has skipped the blanks, so the record carries the line of its "{",
    // which later refusals about a missing keyword name.
    OmmRecord record(line_);
    blanks();
    if (peek() == '}') {
      ++at_;
      return record;
    }
    for (;;) {
      blanks();
      if (peek() != '"') refuse("a key in double quotes");
      // Kept before the key is read, since blanks() may move line_ on when the value stands on a
      // later line.
      const std::size_t line = line_;
      const std::string key = string();
      blanks();
      expect(':', "':' after a key");
      blanks();
      record.set(key, value(), line);
      blanks();
      if (peek() == ',') {
        ++at_;
        continue;
      }
      expect('}', "',' or '}' after a value");
      return record;
    }
  }

  // A bare value is taken as a run of letters, digits, signs and dots without asking whether it is
  // a number. A null under MEAN_MOTION thus passes here and is refused by OmmRecord::elementSet.
  std::string value() {
    const char c = peek();
    if (c == '"') return string();
    if (c == '{' || c == '[')
      refuse("an object or an array as a value: a message's keywords are flat");
    const std::size_t start = at_;
    while (at_ < text_.size() && (std::isalnum(static_cast<unsigned char>(text_[at_])) != 0 ||
                                  text_[at_] == '-' || text_[at_] == '+' || text_[at_] == '.')) {
      ++at_;
    }
    if (at_ == start) refuse("a value");
    if (at_ - start > kLongestLine) refuse("a value longer than 1000 characters");
    return std::string(text_.substr(start, at_ - start));
  }

  // Must be called with at_ on the opening quote, which it steps over unchecked; object() and
  // value() look for it first. The length bound is measured in bytes of the decoded text.
  std::string string() {
    ++at_;
    std::string text;
    for (;;) {
      if (at_ >= text_.size()) refuse("a string left open");
      const char c = text_[at_++];
      if (c == '"') return text;
      // Besides being invalid JSON, a raw line end here would go uncounted, because line_ rises
      // only in blanks().
      if (c == '\n') refuse("a line end inside a string");
      if (text.size() >= kLongestLine) refuse("a string longer than 1000 characters");
      if (c != '\\') {
        text += c;
        continue;
      }
      if (at_ >= text_.size()) refuse("a string left open");
      const char escaped = text_[at_++];
      switch (escaped) {
        case '"':
        case '\\':
        case '/':
          text += escaped;
          break;
        case 'b':
        case 'f':
        case 'n':
        case 'r':
        case 't':
          // A control code; the name shown turns it into "?" or a space.
          text += escaped == 't' ? '\t' : '\x01';
          break;
        case 'u':
          text += codePoint();
          break;
        default:
          refuse(std::string("the escape \\") + escaped);
      }
    }
  }

  // "\uXXXX" (a surrogate pair for two) as UTF-8.
  std::string codePoint() {
    char32_t point = hex4();
    if (point >= 0xD800 && point <= 0xDBFF) {
      if (text_.substr(at_, 2) != "\\u") refuse("a lone surrogate in \\u");
      at_ += 2;
      const char32_t low = hex4();
      if (low < 0xDC00 || low > 0xDFFF) refuse("a lone surrogate in \\u");
      point = 0x10000 + ((point - 0xD800) << 10) + (low - 0xDC00);
    } else if (point >= 0xDC00 && point <= 0xDFFF) {
      refuse("a lone surrogate in \\u");
    }
    std::string bytes;
    const auto byte = [](char32_t value) {
      return static_cast<char>(static_cast<unsigned char>(value));
    };
    // The size of the point chooses one to four bytes, the first marking the length and the others
    // carrying six bits each: 0xE9 gives C3 A9, and 0x1F680 gives F0 9F 9A 80.
    if (point < 0x80) {
      bytes += byte(point);
    } else if (point < 0x800) {
      bytes += byte(0xC0 | (point >> 6));
      bytes += byte(0x80 | (point & 0x3F));
    } else if (point < 0x10000) {
      bytes += byte(0xE0 | (point >> 12));
      bytes += byte(0x80 | ((point >> 6) & 0x3F));
      bytes += byte(0x80 | (point & 0x3F));
    } else {
      bytes += byte(0xF0 | (point >> 18));
      bytes += byte(0x80 | ((point >> 12) & 0x3F));
      bytes += byte(0x80 | ((point >> 6) & 0x3F));
      bytes += byte(0x80 | (point & 0x3F));
    }
    return bytes;
  }

  char32_t hex4() {
    // Checked once for all four digits, so the loop can read without testing the end again.
    if (at_ + 4 > text_.size()) refuse("\\u without four hexadecimal digits");
    char32_t value = 0;
    for (int i = 0; i < 4; ++i) {
      const char c = text_[at_++];
      value <<= 4;
      if (c >= '0' && c <= '9') {
        value |= static_cast<char32_t>(c - '0');
      } else if (c >= 'a' && c <= 'f') {
        value |= static_cast<char32_t>(c - 'a' + 10);
      } else if (c >= 'A' && c <= 'F') {
        value |= static_cast<char32_t>(c - 'A' + 10);
      } else {
        refuse("\\u without four hexadecimal digits");
      }
    }
    return value;
  }

  // At the end of the text this gives '\0', which matches none of the characters the callers look
  // for, so a text cut short ends in a refusal rather than a read past the end.
  char peek() const { return at_ < text_.size() ? text_[at_] : '\0'; }

  void expect(char c, std::string_view what) {
    blanks();
    if (peek() != c) refuse("expected " + std::string(what));
    ++at_;
  }

  // Leaves at_ on the first character that is not blank, or at the end. Each line end passed is
  // counted, which keeps the line in refusals right.
  void blanks() {
    while (at_ < text_.size()) {
      const char c = text_[at_];
      if (c == '\n') {
        ++line_;
      } else if (c != ' ' && c != '\t' && c != '\r') {
        return;
      }
      ++at_;
    }
  }

  [[noreturn]] void refuse(const std::string& reason) const { refuseInput(file_, line_, reason); }

  // Views only: the caller's text and file name must outlive the reader.
  std::string_view text_;
  std::string_view file_;
  std::size_t at_ = 0;
  std::size_t line_ = 1;
};

}  // namespace

bool looksLikeOmmJson(std::string_view text) {
  const std::size_t first = text.find_first_not_of(" \t\r\n");
  return first != std::string_view::npos && text[first] == '[';
}

std::vector<OmmRecord> readOmmJson(std::string_view text, std::string_view file) {
  return JsonReading(text, file).records();
}

}  // namespace arcscope
