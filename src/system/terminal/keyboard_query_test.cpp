#include "system/terminal/keyboard_query.h"

#include <gtest/gtest.h>

#include <string>

namespace arcscope {
namespace {

struct Case {
  std::string answer;
  bool protocol;
  bool complete;
  std::string other;
};

TEST(KeyboardQueryAnswer, TellsTheProtocolTheEndAndTheKeysTypedMeanwhile) {
  const Case cases[] = {
      {"\x1b[?0u\x1b[?62;22c", true, true, ""},
      {"\x1b[?1;2c", false, true, ""},             // no protocol: only the attributes
      {"ab\x1b[?0u\x1b[?62c", true, true, "ab"},   // keys typed before the answer
      {"\x1b[?62c\x1b[A", false, true, "\x1b[A"},  // and after it
      {"\x1b[A\x1b[?0u\x1b[?6c", true, true, "\x1b[A"},
      {"\x1b[?5u", true, false, ""},         // the deadline came first
      {"\x1b[?6", false, false, "\x1b[?6"},  // cut short: typed keys
      {"\x1b\x1b[?64c", false, true, "\x1b"},
      // Key events of a terminal already sending every key, typed while the
      // query waits: kept as keys, never taken for the answer.
      {"\x1b[97;5u\x1b[?0u\x1b[?62c", true, true, "\x1b[97;5u"},
      {"\x1b[?0u\x1b[57362;5u\x1b[?62c", true, true, "\x1b[57362;5u"},
      {"\x1b[99u\x1b[?62c", false, true, "\x1b[99u"},
  };
  for (const Case& c : cases) {
    for (bool byteByByte : {false, true}) {
      SCOPED_TRACE(testing::Message() << testing::PrintToString(c.answer) << byteByByte);
      KeyboardQueryAnswer answer;
      if (byteByByte) {
        for (char b : c.answer) answer.feed(std::string(1, b));
      } else {
        answer.feed(c.answer);
      }
      answer.finish();
      EXPECT_EQ(answer.hasProtocol(), c.protocol);
      EXPECT_EQ(answer.complete(), c.complete);
      EXPECT_EQ(answer.otherBytes(), c.other);
    }
  }
}

}  // namespace
}  // namespace arcscope
