#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace arcscope {

// A radix form as written: "&H" (hexadecimal), "&O" or a lone "&" (octal).
struct RadixNumber {
  // The digits as an unsigned integer, negated as a 32-bit value after "-".
  std::uint32_t bits;
  // The first character that is not a digit of the radix.
  std::size_t next;
};

// Reads the radix form whose "&" stands at `position`: the prefix letter in
// either case, an optional sign, then digits up to the first character that
// is not one; no filler is passed. No digit reads as 0. Raises "Overflow"
// when the digits need more than 32 bits.
RadixNumber scanRadixNumber(std::string_view source, std::size_t position);

// The signed value of a radix form: 0 to 65535 as a signed 16-bit value,
// unless `longMark` (a following "&" type mark) says otherwise; anything
// else as a signed 32-bit value.
std::int32_t radixValue(std::uint32_t bits, bool longMark);

}  // namespace arcscope
