/*
 * Turns one numeric item into a Single: filler is skipped, a leading "&" picks the radix reader
 * over the decimal one, and finishItem then settles the stop from the position after any type
 * mark. Range and mark faults are raised before the item end is looked at, so "1E39abc" overflows
 * instead of ending as Malformed.
 */
#include "program/items/number_item.h"

#include <cstdint>

#include "program/items/decimal_number.h"
#include "program/items/decimal_value.h"
#include "program/items/filler.h"
#include "program/items/item_finish.h"
#include "program/items/radix_number.h"
#include "program/items/type_mark.h"
#include "system/faults/raise_fault.h"

namespace arcscope {

namespace {

constexpr std::int64_t kShortLowest = INT16_MIN;
constexpr std::int64_t kShortHighest = INT16_MAX;
constexpr std::int64_t kLongLowest = INT32_MIN;
constexpr std::int64_t kLongHighest = INT32_MAX;

// The value of a number and the position after it and its type mark.
struct MarkedNumber {
  Single value;
  std::size_t next;
};

MarkedNumber readRadix(std::string_view source, std::size_t first) {
  RadixNumber radix = scanRadixNumber(source, first);
  TypeMark mark = typeMarkAt(source, radix.next);
  // The mark is needed before the value: "&HFFFF" is -1, but "&HFFFF&" is 65535.
  std::int32_t value = radixValue(radix.bits, mark == TypeMark::LongInteger);
  // A radix form is an integer by its nature; the marks check only its range,
  // and every value passes "&".
  if (mark == TypeMark::ShortInteger && (value < kShortLowest || value > kShortHighest)) {
    raiseFault(fault::TypeMismatch);
  }
  return {static_cast<Single>(value), mark == TypeMark::None ? radix.next : radix.next + 1};
}

MarkedNumber readDecimal(std::string_view source, std::size_t first) {
  DecimalNumber number = scanDecimalNumber(source, first);
  // Converting before the mark check makes "1E39%" an Overflow, not a TypeMismatch.
  Single value = decimalValue(number);
  TypeMark mark = typeMarkAt(source, number.next);
  if (mark == TypeMark::ShortInteger && !isIntegerWithin(number, kShortLowest, kShortHighest)) {
    raiseFault(fault::TypeMismatch);
  }
  // The scanned number is tested, not the rounded Single: "2147483647&" passes although its value
  // becomes 2147483648.
  if (mark == TypeMark::LongInteger && !isIntegerWithin(number, kLongLowest, kLongHighest)) {
    raiseFault(fault::TypeMismatch);
  }
  return {value, mark == TypeMark::None ? number.next : number.next + 1};
}

}  // namespace

NumberItem readNumberItem(std::string_view source, std::size_t position) {
  std::size_t first = skipSkipFillers(source, position);
  MarkedNumber number =
      codeAt(source, first) == '&' ? readRadix(source, first) : readDecimal(source, first);
  FinishedItem end = finishItem(source, number.next);
  return {number.value, end.stop, end.next};
}

}  // namespace arcscope
