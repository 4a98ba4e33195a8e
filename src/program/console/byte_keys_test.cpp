#include "program/console/byte_keys.h"

#include <gtest/gtest.h>

#include <string_view>
#include <vector>

namespace arcscope {
namespace {

TEST(ByteKeys, PrintableAndHighCodesAreCharacters) {
  for (int byte = 32; byte < 256; ++byte) {
    const auto code = static_cast<unsigned char>(byte);
    EXPECT_EQ(byteKey(code), (Key{KeyName::Character, code})) << byte;
  }
}

TEST(ByteKeys, ControlCodes) {
  struct ControlCase {
    unsigned char byte;
    KeyName name;
  };
  const ControlCase editing[] = {
      {13, KeyName::Enter},    {21, KeyName::Escape},    {27, KeyName::Escape},
      {8, KeyName::Backspace}, {29, KeyName::Left},      {28, KeyName::Right},
      {11, KeyName::Home},     {14, KeyName::End},       {2, KeyName::WordLeft},
      {6, KeyName::WordRight}, {5, KeyName::EraseToEnd}, {18, KeyName::Insert},
      {9, KeyName::Tab},       {10, KeyName::CtrlJ},     {20, KeyName::Ignored},
      {3, KeyName::Break},     {0, KeyName::Bell},       {7, KeyName::Bell},
      {12, KeyName::Bell},     {30, KeyName::Bell},      {31, KeyName::Bell},
  };
  const unsigned char placed[] = {1, 4, 15, 16, 17, 19, 22, 23, 24, 25, 26};

  std::vector<int> seen(32, 0);
  for (const ControlCase& c : editing) {
    EXPECT_EQ(byteKey(c.byte), (Key{c.name, 0})) << int{c.byte};
    ++seen[c.byte];
  }
  for (unsigned char byte : placed) {
    EXPECT_EQ(byteKey(byte), (Key{KeyName::Character, byte})) << int{byte};
    ++seen[byte];
  }
  // Every control code is listed above exactly once.
  EXPECT_EQ(seen, std::vector<int>(32, 1));
}

std::vector<KeyName> decodeAll(std::string_view bytes) {
  ByteKeyDecoder decoder;
  std::vector<KeyName> names;
  for (char byte : bytes) names.push_back(decoder.decode(static_cast<unsigned char>(byte)).name);
  return names;
}

TEST(ByteKeyDecoder, LineFeedEndsTheReplyUnlessItCompletesCrLf) {
  using K = KeyName;
  struct DecodeCase {
    std::string_view bytes;
    std::vector<KeyName> names;
  };
  const DecodeCase cases[] = {
      {"\r\n", {K::Enter, K::CtrlJ}},
      {"\n", {K::Enter}},
      {"\n\n", {K::Enter, K::Enter}},
      {"\r\n\n", {K::Enter, K::CtrlJ, K::Enter}},
      {"\r\r\n", {K::Enter, K::Enter, K::CtrlJ}},
      {"y\nA\n", {K::Character, K::Enter, K::Character, K::Enter}},
      {"\rx\n", {K::Enter, K::Character, K::Enter}},
  };
  for (const DecodeCase& c : cases) {
    SCOPED_TRACE(testing::PrintToString(std::string(c.bytes)));
    EXPECT_EQ(decodeAll(c.bytes), c.names);
  }
}

TEST(ByteKeyDecoder, RemembersTheLastByteAcrossReplies) {
  ByteKeyDecoder decoder;
  EXPECT_EQ(decoder.decode('\r').name, KeyName::Enter);
  // The next reply starts with the line feed of the previous CR LF.
  EXPECT_EQ(decoder.decode('\n').name, KeyName::CtrlJ);
  EXPECT_EQ(decoder.decode('A'), (Key{KeyName::Character, 'A'}));
}

}  // namespace
}  // namespace arcscope
