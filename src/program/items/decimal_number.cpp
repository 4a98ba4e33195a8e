#include "program/items/decimal_number.h"

#include "program/items/filler.h"

namespace arcscope {

namespace {

constexpr std::size_t kSignificantDigits = 18;
// Far beyond every scale that can still change a value (about 310 to -400),
// and far from the limits of the type, whatever the input's length.
constexpr std::int64_t kScaleLimit = 1'000'000'000'000;

constexpr bool isDigit(unsigned char c) { return c >= '0' && c <= '9'; }
constexpr bool isExponentLetter(unsigned char c) {
  return c == 'E' || c == 'e' || c == 'D' || c == 'd';
}

// Walks a number, passing the number fillers before each character it looks at.
class NumberCursor {
 public:
  NumberCursor(std::string_view source, std::size_t position) : source_(source), at_(position) {}

  unsigned char peek() {
    while (at_ < source_.size() && isNumberFiller(codeAt(source_, at_))) ++at_;
    return codeAt(source_, at_);
  }
  void take() { ++at_; }
  std::size_t position() const { return at_; }

 private:
  std::string_view source_;
  std::size_t at_;
};

// Reads an optional sign; true for "-".
bool takeSign(NumberCursor& cursor) {
  unsigned char c = cursor.peek();
  if (c != '+' && c != '-') return false;
  cursor.take();
  return c == '-';
}

// Digits and point; returns the magnitude: the count of significant digits
// before the point, less the zeros between the point and the first
// significant digit.
std::int64_t takeMantissa(NumberCursor& cursor, DecimalNumber& number, bool& anyDigit,
                          bool& point) {
  std::int64_t magnitude = 0;
  for (unsigned char c = cursor.peek();; cursor.take(), c = cursor.peek()) {
    if (c == '.' && !point) {
      point = true;
    } else if (!isDigit(c)) {
      return magnitude;
    } else {
      anyDigit = true;
      bool significant = c != '0' || !number.digits.empty();
      if (significant && number.digits.size() < kSignificantDigits) {
        number.digits.push_back(static_cast<char>(c));
      }
      if (significant && !point && magnitude < kScaleLimit) ++magnitude;
      if (!significant && point && magnitude > -kScaleLimit) --magnitude;
    }
  }
}

std::int64_t takeExponentDigits(NumberCursor& cursor) {
  std::int64_t exponent = 0;
  for (unsigned char c = cursor.peek(); isDigit(c); cursor.take(), c = cursor.peek()) {
    if (exponent < kScaleLimit) exponent = exponent * 10 + (c - '0');
  }
  return exponent;
}

}  // namespace

DecimalNumber scanDecimalNumber(std::string_view source, std::size_t position) {
  DecimalNumber number;
  NumberCursor cursor(source, position);
  number.negative = takeSign(cursor);
  bool anyDigit = false;
  bool point = false;
  std::int64_t magnitude = takeMantissa(cursor, number, anyDigit, point);
  bool exponentWritten = isExponentLetter(cursor.peek());
  std::int64_t exponent = 0;
  if (exponentWritten) {
    cursor.take();
    bool negative = takeSign(cursor);
    exponent = takeExponentDigits(cursor);
    if (negative) exponent = -exponent;
  }
  number.scale = number.digits.empty() ? 0 : magnitude + exponent;
  number.integerForm = anyDigit && !point && !exponentWritten;
  cursor.peek();
  number.next = cursor.position();
  return number;
}

bool isIntegerWithin(const DecimalNumber& number, std::int64_t lowest, std::int64_t highest) {
  if (!number.integerForm) return false;
  // An integer form has no point, so its scale is its count of significant
  // digits, all of them kept up to 18.
  if (number.scale > static_cast<std::int64_t>(kSignificantDigits)) return false;
  std::int64_t value = 0;
  for (char digit : number.digits) value = value * 10 + (digit - '0');
  if (number.negative) value = -value;
  return value >= lowest && value <= highest;
}

}  // namespace arcscope
