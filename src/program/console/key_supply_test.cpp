#include "program/console/key_supply.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "fake_keyboard.h"

namespace arcscope {
namespace {

// Every key the supply reads, up to the end of the input.
std::vector<Key> keysRead(KeySupply& supply) {
  std::vector<Key> keys;
  for (;;) {
    while (const std::optional<DecodedKey> read = supply.take()) keys.push_back(read->key);
    if (supply.end() != InputEnd::None) return keys;
    supply.readSome();
  }
}

TEST(KeySupply, AnEscWaitsFiftyMillisecondsForTheRestOfASequence) {
  struct Row {
    int restAt;
    std::string rest;
    std::vector<Key> keys;
  };
  const std::vector<Row> rows = {
      // Up, within the wait: one key (the bell).
      {30, "[A", {{EditMeaning::Bell, 0}}},
      // After the wait: the Esc key, then what follows on its own.
      {80, "[A", {{EditMeaning::Escape, 0}, {EditMeaning::Character, '['}, {EditMeaning::Character, 'A'}}},
      {80, "A", {{EditMeaning::Escape, 0}, {EditMeaning::Character, 'A'}}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.restAt);
    FakeKeyboard keyboard("\x1b", true);
    keyboard.typeAt(row.restAt, row.rest);
    KeySupply supply(keyboard);
    EXPECT_EQ(keysRead(supply), row.keys);
  }
}

TEST(KeySupply, APasteWhoseEndNeverComesEndsAfterASecond) {
  FakeKeyboard keyboard("\x1b[200~AB", true);
  keyboard.typeAt(1500, "\x1b[D");
  KeySupply supply(keyboard);
  // Left is an editing key again, not dropped as a pasted sequence.
  EXPECT_EQ(keysRead(supply),
            (std::vector<Key>{
                {EditMeaning::Character, 'A'}, {EditMeaning::Character, 'B'}, editKey(EditMeaning::Left)}));
}

TEST(KeySupply, TheEndOfInputComesAfterTheLastKeyAndStays) {
  const std::vector<std::pair<InputByte::Kind, InputEnd>> ends = {
      {InputByte::Kind::End, InputEnd::Ended},
      {InputByte::Kind::Failed, InputEnd::Failed},
  };
  for (const auto& [kind, end] : ends) {
    FakeKeyboard keyboard("A", false);
    keyboard.endKind = kind;
    KeySupply supply(keyboard);
    EXPECT_EQ(keysRead(supply), (std::vector<Key>{{EditMeaning::Character, 'A'}}));
    const int reads = keyboard.reads;
    supply.readSome();
    EXPECT_EQ(supply.end(), end);
    EXPECT_EQ(keyboard.reads, reads);  // an ended input is not read again
  }
}

TEST(KeySupply, ASignalledBreakIsReadAsTheBreakKey) {
  FakeKeyboard keyboard("", false);
  keyboard.breakPending = true;
  KeySupply supply(keyboard);
  supply.readSignalledBreak();
  const std::optional<DecodedKey> read = supply.take();
  ASSERT_TRUE(read.has_value());
  EXPECT_EQ(read->key.name, EditMeaning::Break);
  EXPECT_EQ(read->check, CheckMeaning::Break);
  supply.readSignalledBreak();
  EXPECT_FALSE(supply.take().has_value());  // taken once
}

}  // namespace
}  // namespace arcscope
