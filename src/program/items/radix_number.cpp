/*
 * Works in two steps, because the width of a radix form depends on a mark that stands after its
 * digits: the scan collects plain 32-bit bits, and radixValue gives them a sign later.
 */
#include "program/items/radix_number.h"

#include "program/items/filler.h"
#include "system/faults/raise_fault.h"

namespace arcscope {

namespace {

// The value of `c` as a digit of `radix` (8 or 16), or -1.
int digitValue(unsigned char c, unsigned radix) {
  if (c >= '0' && c <= '7') return c - '0';
  if (radix == 8) return -1;
  if (c >= '8' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

}  // namespace

RadixNumber scanRadixNumber(std::string_view source, std::size_t position) {
  std::size_t at = position + 1;
  unsigned radix = 8;
  unsigned char letter = codeAt(source, at);
  if (letter == 'H' || letter == 'h') radix = 16;
  if (radix == 16 || letter == 'O' || letter == 'o') ++at;
  unsigned char sign = codeAt(source, at);
  if (sign == '+' || sign == '-') ++at;
  // At most UINT32_MAX before each step, so value * 16 + 15 cannot wrap 64 bits before the check.
  std::uint64_t value = 0;
  for (int digit = digitValue(codeAt(source, at), radix); digit >= 0;
       digit = digitValue(codeAt(source, ++at), radix)) {
    value = value * radix + static_cast<unsigned>(digit);
    if (value > UINT32_MAX) raiseFault(fault::Overflow);
  }
  auto bits = static_cast<std::uint32_t>(value);
  // Unsigned negation wraps: "&H-FFFFFFFF" gives 1.
  if (sign == '-') bits = 0u - bits;
  return {bits, at};
}

std::int32_t radixValue(std::uint32_t bits, bool longMark) {
  // "&H-FFFF" has the bits 0xFFFF0001, too large for this branch, and stays -65535.
  if (!longMark && bits <= 0xFFFF) return static_cast<std::int16_t>(bits);
  return static_cast<std::int32_t>(bits);
}

}  // namespace arcscope
