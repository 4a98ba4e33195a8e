#pragma once

#include <gtest/gtest.h>

#include <ostream>
#include <string_view>
#include <vector>

#include "program/console/terminal_key_decoder.h"

namespace arcscope {

inline void PrintTo(const DecodedKey& decoded, std::ostream* os) {
  *os << "{name " << static_cast<int>(decoded.key.name) << ", code "
      << static_cast<int>(decoded.key.code) << ", check " << static_cast<int>(decoded.check)
      << (decoded.pasted ? ", pasted}" : "}");
}

// Feeds the bytes to a decoder in one call, and to another one byte per
// call, and checks that both give the same keys and leave nothing held;
// gives the keys.
inline std::vector<DecodedKey> decodeBothWays(std::string_view bytes,
                                              InputEncoding encoding = InputEncoding::Utf8) {
  TerminalKeyDecoder whole(encoding);
  std::vector<DecodedKey> keys;
  whole.feed(bytes, keys);
  EXPECT_FALSE(whole.pending());

  TerminalKeyDecoder split(encoding);
  std::vector<DecodedKey> splitKeys;
  for (char byte : bytes) split.feed(std::string_view(&byte, 1), splitKeys);
  EXPECT_EQ(splitKeys, keys) << "fed byte by byte";
  return keys;
}

}  // namespace arcscope
