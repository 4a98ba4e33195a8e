#include "console/keyboard_query.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace arcscope {
namespace {

struct Answer {
  bool supportsProtocol;
  bool answered;
  std::string keyBytes;

  friend bool operator==(const Answer&, const Answer&) = default;
};

void PrintTo(const Answer& a, std::ostream* os) {
  *os << "{protocol " << a.supportsProtocol << ", answered " << a.answered << ", keys "
      << testing::PrintToString(a.keyBytes) << "}";
}

Answer answerOf(const KeyboardQueryAnswer& reader) {
  return {reader.supportsProtocol(), reader.answered(), reader.keyBytes()};
}

// Reads the bytes whole and byte by byte, checks that both read alike, and
// gives the answer read at the deadline.
Answer readBothWays(std::string_view bytes) {
  KeyboardQueryAnswer whole;
  whole.feed(bytes);
  KeyboardQueryAnswer split;
  for (char byte : bytes) split.feed(std::string_view(&byte, 1));
  EXPECT_EQ(answerOf(split), answerOf(whole)) << "fed byte by byte";
  whole.finish();
  return answerOf(whole);
}

TEST(KeyboardQueryAnswer, Answers) {
  struct Case {
    int line;
    std::string bytes;
    Answer answer;
  };
  const Case cases[] = {
      // A terminal with the protocol, and one without
      {__LINE__, "\x1b[?0u\x1b[?62;22c", {true, true, ""}},
      {__LINE__, "\x1b[?31u\x1b[?1;2c", {true, true, ""}},
      {__LINE__, "\x1b[?64;1;2;6;22c", {false, true, ""}},
      // No answer before the deadline
      {__LINE__, "", {false, false, ""}},
      {__LINE__, "\x1b[?0u", {true, false, ""}},
      // Keys typed before, between and after the answers, in order
      {__LINE__, "ab\x1b[?1u\r\x1b[?62c\x1b[A", {true, true, "ab\r\x1b[A"}},
      {__LINE__, "\x1b\x1b[?62c", {false, true, "\x1b"}},
      {__LINE__, "\x1b[D\x1b[?62cq", {false, true, "\x1b[Dq"}},
      {__LINE__,
       "\x1b"
       "a\x1b[?62c",
       {false, true,
        "\x1b"
        "a"}},
      // After the end everything is a key's, even what looks like an answer
      {__LINE__, "\x1b[?62c\x1b[?1u", {false, true, "\x1b[?1u"}},
      // Something that begins as an answer and is none
      {__LINE__, "\x1b[?25h\x1b[?62c", {false, true, "\x1b[?25h"}},
      {__LINE__, "\x1b[?1\x1b[?62c", {false, true, "\x1b[?1"}},
      {__LINE__, "\x1b[?1;5", {false, false, "\x1b[?1;5"}},
      {__LINE__, "\x1b[", {false, false, "\x1b["}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message()
                 << "line " << c.line << ": " << testing::PrintToString(c.bytes));
    EXPECT_EQ(readBothWays(c.bytes), c.answer);
  }
}

TEST(KeyboardQueryAnswer, AnAnswerSplitAcrossReadsIsHeldNotGivenAsKeys) {
  KeyboardQueryAnswer reader;
  reader.feed("x\x1b[?");
  EXPECT_EQ(reader.keyBytes(), "x");
  reader.feed("1");
  reader.feed("5u\x1b[?6");
  EXPECT_TRUE(reader.supportsProtocol());
  EXPECT_FALSE(reader.answered());
  reader.feed("2c");
  EXPECT_TRUE(reader.answered());
  EXPECT_EQ(reader.keyBytes(), "x");
}

}  // namespace
}  // namespace arcscope
