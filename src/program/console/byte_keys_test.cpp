/*
 * Pins the byte-to-key table and the decoder that adds the line feed rule on top of it. The table
 * tests compare whole keys, meaning and code, across the 256 byte values: a loop takes 32 to 255,
 * and two hand-written lists take 0 to 31. The decoder tests feed sequences instead, because what
 * a line feed means depends on the byte before it.
 */
#include "program/console/byte_keys.h"

#include <gtest/gtest.h>

#include <string_view>
#include <vector>

namespace arcscope {
namespace {

TEST(ByteKeys, PrintableAndHighCodesAreCharacters) {
  // The counter is an int because an unsigned char wraps from 255 to 0 and would never reach 256.
  for (int byte = 32; byte < 256; ++byte) {
    const auto code = static_cast<unsigned char>(byte);
    EXPECT_EQ(byteKey(code), (Key{EditMeaning::Character, code})) << byte;
  }
}

TEST(ByteKeys, ControlCodes) {
  struct ControlCase {
    unsigned char byte;
    EditMeaning name;
  };
  const ControlCase editing[] = {
      {13, EditMeaning::Enter},    {21, EditMeaning::Escape},    {27, EditMeaning::Escape},
      {8, EditMeaning::Backspace}, {29, EditMeaning::Left},      {28, EditMeaning::Right},
      {11, EditMeaning::Home},     {14, EditMeaning::End},       {2, EditMeaning::WordLeft},
      {6, EditMeaning::WordRight}, {5, EditMeaning::EraseToEnd}, {18, EditMeaning::Insert},
      {9, EditMeaning::Tab},       {10, EditMeaning::CtrlJ},     {20, EditMeaning::Ignored},
      {3, EditMeaning::Break},     {0, EditMeaning::Bell},       {7, EditMeaning::Bell},
      {12, EditMeaning::Bell},     {30, EditMeaning::Bell},      {31, EditMeaning::Bell},
  };
  const unsigned char placed[] = {1, 4, 15, 16, 17, 19, 22, 23, 24, 25, 26};

  // One count per control code: a code missing from both lists leaves a 0 and a code listed twice
  // leaves a 2, so the final comparison catches both.
  std::vector<int> seen(32, 0);
  for (const ControlCase& c : editing) {
    EXPECT_EQ(byteKey(c.byte), (Key{c.name, 0})) << int{c.byte};
    ++seen[c.byte];
  }
  for (unsigned char byte : placed) {
    EXPECT_EQ(byteKey(byte), (Key{EditMeaning::Character, byte})) << int{byte};
    ++seen[byte];
  }
  // Every control code is listed above exactly once.
  EXPECT_EQ(seen, std::vector<int>(32, 1));
}

std::vector<EditMeaning> decodeAll(std::string_view bytes) {
  // Each call starts a new decoder, so a carriage return in one case cannot change how the next
  // case's first line feed is read.
  ByteKeyDecoder decoder;
  std::vector<EditMeaning> names;
  for (char byte : bytes) names.push_back(decoder.decode(static_cast<unsigned char>(byte)).name);
  return names;
}

TEST(ByteKeyDecoder, LineFeedEndsTheReplyUnlessItCompletesCrLf) {
  using K = EditMeaning;
  struct DecodeCase {
    std::string_view bytes;
    std::vector<EditMeaning> names;
  };
  // Only the byte directly before counts. In "\r\r\n" the second carriage return sets the memory
  // again, so the line feed is Ctrl+J; in "\rx\n" the x clears it, so the line feed is Enter.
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
  EXPECT_EQ(decoder.decode('\r').name, EditMeaning::Enter);
  // The next reply starts with the line feed of the previous CR LF.
  EXPECT_EQ(decoder.decode('\n').name, EditMeaning::CtrlJ);
  EXPECT_EQ(decoder.decode('A'), (Key{EditMeaning::Character, 'A'}));
}

}  // namespace
}  // namespace arcscope
