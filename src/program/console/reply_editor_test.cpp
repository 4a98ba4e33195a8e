/*
 * Drives the reply editor with key scripts: run() parses a script, passes its keys in order to
 * applyKey and gathers the results for the checks. Table tests compare the final text, cursor and
 * mode; others look at the effect flags, the length limit and the agreement of placeRun with
 * single keys. The control-code and most PlaceRun tests call the editor directly and keep one
 * state across several calls, so the order of their lines matters.
 */
#include "program/console/reply_editor.h"

#include <gtest/gtest.h>

#include <string>

#include "key_script.h"

namespace arcscope {
namespace {

// Applies every key of the script to a fresh reply; gives the final state,
// the last key's effect and whether any key sounded the bell.
struct ScriptRun {
  ReplyState state;
  // Keeps the default effect when the script holds no keys.
  EditEffect last;
  bool bellRang = false;
};

// The start state is taken by value, so a caller can use the same one again after the run.
ScriptRun run(std::string_view script, ReplyState state = {}) {
  ScriptRun result{std::move(state), {}, false};
  for (const Key& key : parseKeyScript(script)) {
    result.last = applyKey(result.state, key);
    // Gathered over all keys, since each key's effect replaces the one before and a bell in
    // mid-script would be lost.
    result.bellRang = result.bellRang || result.last.bell;
  }
  return result;
}

// The cursor is not checked here; it has to lie between 0 and the text's length, as the editor
// expects.
ReplyState reply(std::string text, std::size_t cursor, bool insert = false) {
  return {std::move(text), cursor, insert};
}

struct EditCase {
  // Filled from __LINE__, so that a failure message points to the row of the table.
  int line;
  std::string_view script;
  std::string text;
  std::size_t cursor;
  bool insert;
};

// Each script starts from an empty reply in overwrite mode. In "ABCDEFGHIJ<home>x<tab>" the x
// replaces A, then the tab at cursor 1 writes 7 spaces over B to H, which leaves IJ and the cursor
// at 8.
TEST(ReplyEditor, KeyScripts) {
  // Some rows work as pairs. After <ins>, <c-t> keeps insert mode, so X goes in before AB, while
  // <c-j> ends it, so X replaces A. The row "a1_Z9" shows that an underscore separates words: the
  // cursor passes "a1", then "_", and stops at 3.
  const EditCase cases[] = {
      {__LINE__, "12345<home><ins>0", "012345", 1, true},
      {__LINE__, "12345<home>0", "02345", 1, false},
      {__LINE__, "AB CD<c-left><c-left>", "AB CD", 0, false},
      {__LINE__, "AB CD<c-left>", "AB CD", 3, false},
      {__LINE__, "AB CD<home><c-right>", "AB CD", 3, false},
      {__LINE__, "AB CD<home><c-right><c-right>", "AB CD", 5, false},
      {__LINE__, "AB, CD  <c-left>", "AB, CD  ", 4, false},
      {__LINE__, "AB, CD  <c-left><c-left><c-left>", "AB, CD  ", 0, false},
      {__LINE__, "AB.. <home><c-right>", "AB.. ", 5, false},
      {__LINE__, ".., AB<home><c-right>", ".., AB", 4, false},
      {__LINE__, "a1_Z9<home><c-right>", "a1_Z9", 3, false},
      {__LINE__, "AB<right>", "AB ", 3, false},
      {__LINE__, "ABC<home><right>", "ABC", 1, false},
      {__LINE__, "AB<left><left><left>", "AB", 0, false},
      {__LINE__, "AB<home><end>", "AB", 2, false},
      {__LINE__, "AB<home><bs>", "B", 0, false},
      {__LINE__, "ABC<bs>", "AB", 2, false},
      {__LINE__, "ABC<left><bs>", "AC", 1, false},
      {__LINE__, "<bs>", "", 0, false},
      {__LINE__, "ABCD<left><left><del>", "ABD", 2, false},
      {__LINE__, "AB<del>", "AB", 2, false},
      {__LINE__, "ABCD<left><left><c-end>", "AB", 2, false},
      {__LINE__, "ABC<left><esc>", "", 0, false},
      {__LINE__, "<tab>", "        ", 8, false},
      {__LINE__, "12345<tab>", "12345   ", 8, false},
      {__LINE__, "<tab><tab>", std::string(16, ' '), 16, false},
      {__LINE__, "ABCDEFGHIJ<home>x<tab>", "x       IJ", 8, false},
      {__LINE__, "AB<home><ins><tab>", "        AB", 8, true},
      {__LINE__, "AB<home><ins><c-t>X", "XAB", 1, true},
      {__LINE__, "AB<home><ins><c-j>X", "XB", 1, false},
      {__LINE__, "AB<home><ins><del>", "B", 0, true},
      {__LINE__, "AB<up><f1>", "AB", 2, false},
      {__LINE__, "A<lt>B<ins><ins>", "A<B", 3, false},
      {__LINE__, "ABC<home><enter>", "ABC", 3, false},
  };
  for (const EditCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "line " << c.line << ": " << c.script);
    const ReplyState state = run(c.script).state;
    EXPECT_EQ(state.text, c.text);
    EXPECT_EQ(state.cursor, c.cursor);
    EXPECT_EQ(state.insert, c.insert);
  }
}

// Builds the keys by hand to pass exact codes. Code 255 shows that the cast to char keeps the
// byte, whether char is signed or not.
TEST(ReplyEditor, ControlCharactersArePlacedAsCodes) {
  ReplyState state;
  applyKey(state, {EditMeaning::Character, 1});
  applyKey(state, {EditMeaning::Character, 26});
  applyKey(state, {EditMeaning::Character, 255});
  // A string built from a literal ends at its first null, so a code 0 added here would need an
  // explicit length.
  EXPECT_EQ(state.text, std::string("\x01\x1a\xff"));
}

// Every key starts with insert mode on, so false means the key turned it off. For <ins> that is
// its toggle; for the others it is the list in endsInsertMode.
TEST(ReplyEditor, ModeAfterEachKeyInInsertMode) {
  struct ModeCase {
    std::string_view key;
    bool insertAfter;
  };
  const ModeCase cases[] = {
      {"<enter>", false},  {"<esc>", false},     {"<bs>", true},     {"<del>", true},
      {"<left>", false},   {"<right>", false},   {"<home>", false},  {"<end>", false},
      {"<c-left>", false}, {"<c-right>", false}, {"<c-end>", false}, {"<ins>", false},
      {"<tab>", true},     {"<c-j>", false},     {"<c-t>", true},    {"<up>", true},
      {"<f1>", true},      {"x", true},
  };
  for (const ModeCase& c : cases) {
    SCOPED_TRACE(c.key);
    EXPECT_EQ(run(c.key, reply("ABCD", 2, true)).state.insert, c.insertAfter);
  }
}

TEST(ReplyEditor, EffectsTellTheDisplayWhatToRedraw) {
  struct EffectCase {
    int line;
    std::string_view key;
    bool textChanged;
    std::size_t firstChanged;
  };
  // Each key acts on "ABCD" with the cursor at 2, in overwrite mode.
  const EffectCase cases[] = {
      {__LINE__, "x", true, 2},       {__LINE__, "<bs>", true, 1},
      {__LINE__, "<del>", true, 2},   {__LINE__, "<c-end>", true, 2},
      {__LINE__, "<esc>", true, 0},   {__LINE__, "<tab>", true, 2},
      {__LINE__, "<left>", false, 0}, {__LINE__, "<c-right>", false, 0},
      {__LINE__, "<ins>", false, 0},  {__LINE__, "<f1>", false, 0},
  };
  for (const EffectCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "line " << c.line << ": " << c.key);
    const EditEffect effect = run(c.key, reply("ABCD", 2)).last;
    EXPECT_EQ(effect.textChanged, c.textChanged);
    // Without a text change the position has no meaning, so the 0 in those rows is not compared.
    if (c.textChanged) {
      EXPECT_EQ(effect.firstChanged, c.firstChanged);
    }
    // Holds for the keys that change nothing too, because the length is reported either way.
    EXPECT_EQ(effect.lengthBefore, 4u);
    EXPECT_FALSE(effect.bell || effect.ended || effect.breakAsked);
  }

  // Right at the end types a space, so the change begins at the old length, 2.
  const EditEffect space = run("<right>", reply("AB", 2)).last;
  EXPECT_TRUE(space.textChanged);
  EXPECT_EQ(space.firstChanged, 2u);
  EXPECT_EQ(space.lengthBefore, 2u);
  // On an empty reply neither key has anything to erase, so the display is not asked to redraw.
  EXPECT_FALSE(run("<esc>").last.textChanged);
  EXPECT_FALSE(run("<bs>").last.textChanged);
}

TEST(ReplyEditor, EnterBreakAndBellKeys) {
  // Starts in mid-reply, so the cursor at 3 shows that Enter moved it to the end without touching
  // the text.
  const ScriptRun entered = run("<enter>", reply("ABC", 1, true));
  EXPECT_TRUE(entered.last.ended);
  EXPECT_FALSE(entered.last.textChanged);
  EXPECT_EQ(entered.state.cursor, 3u);

  const ScriptRun broken = run("<c-c>", reply("ABC", 1));
  EXPECT_TRUE(broken.last.breakAsked);
  EXPECT_FALSE(broken.last.ended);
  EXPECT_EQ(broken.state.text, "ABC");
  EXPECT_EQ(broken.state.cursor, 3u);

  // Contrasts two keys that do nothing to the reply: <up> rings the bell, while <f1> is ignored in
  // silence.
  const ScriptRun bell = run("<up>", reply("ABC", 1));
  EXPECT_TRUE(bell.last.bell);
  EXPECT_FALSE(bell.last.textChanged);
  EXPECT_EQ(bell.state.cursor, 1u);

  EXPECT_FALSE(run("<f1>").last.bell);
}

TEST(ReplyEditor, TheReplyStopsAt255Characters) {
  const std::string full(kReplyLimit, 'A');
  // The last key is Enter, so the bell for the refused B shows only in bellRang. Enter still ends
  // a full reply.
  const ScriptRun refused = run(full + "B<enter>");
  EXPECT_TRUE(refused.bellRang);
  EXPECT_TRUE(refused.last.ended);
  EXPECT_EQ(refused.state.text, full);

  struct LimitCase {
    int line;
    std::string_view script;
    bool bell;
  };
  // Each script starts on a full reply with the cursor at its end. <home><tab> overwrites
  // positions 0 to 7 and fits; in insert mode the same 8 spaces would make 263 characters.
  const LimitCase cases[] = {
      {__LINE__, "B", true},
      {__LINE__, "<right>", true},
      {__LINE__, "<home>B", false},  // overwriting does not extend the reply
      {__LINE__, "<home><ins>B", true},
      {__LINE__, "<home><tab>", false},
      {__LINE__, "<home><ins><tab>", true},
  };
  for (const LimitCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "line " << c.line << ": " << c.script);
    const ScriptRun result = run(c.script, reply(full, full.size()));
    EXPECT_EQ(result.bellRang, c.bell);
    // Holds for both outcomes: a refused key adds nothing, and an accepted one here only
    // overwrites.
    EXPECT_EQ(result.state.text.size(), kReplyLimit);
  }
}

TEST(ReplyEditor, TabBeyondTheLimitIsRefusedWhole) {
  // 247 is one short of a tab stop, so the tab is a single space and the length becomes 248.
  const ScriptRun fits = run("<tab>", reply(std::string(247, 'A'), 247));
  EXPECT_FALSE(fits.bellRang);
  EXPECT_EQ(fits.state.text.size(), 248u);

  // At 250 the next stop is 256, six spaces on. Five would still fit, but none is placed.
  const ScriptRun refused = run("<tab>", reply(std::string(250, 'A'), 250));
  EXPECT_TRUE(refused.bellRang);
  EXPECT_EQ(refused.state.text.size(), 250u);
  EXPECT_EQ(refused.state.cursor, 250u);
}

TEST(PlaceRun, GivesTheSameReplyAsPlacingOneByOne) {
  // Between them the starts cover an empty reply, overwriting inside the text and past its end,
  // and inserting in the middle and at the end. At 2 in "ABCD", overwriting gives "ABxyz" and
  // inserting "ABxyzCD".
  const ReplyState starts[] = {
      reply("", 0),     reply("ABCD", 2),       reply("ABCD", 2, true),
      reply("ABCD", 0), reply("ABCD", 4, true),
  };
  for (const ReplyState& start : starts) {
    SCOPED_TRACE(testing::Message()
                 << start.text << " at " << start.cursor << " insert " << start.insert);
    // Works on a copy, because the start is needed again for placing one by one and for the
    // expected effect.
    ReplyState together = start;
    const EditEffect effect = placeRun(together, "xyz");
    const ReplyState oneByOne = run("xyz", start).state;
    EXPECT_EQ(together.text, oneByOne.text);
    EXPECT_EQ(together.cursor, oneByOne.cursor);
    EXPECT_EQ(together.insert, start.insert);
    EXPECT_TRUE(effect.textChanged);
    EXPECT_EQ(effect.firstChanged, start.cursor);
    EXPECT_EQ(effect.lengthBefore, start.text.size());
  }
}

TEST(PlaceRun, TheLimitAppliesToTheWholeRun) {
  ReplyState state = reply(std::string(250, 'A'), 250);
  // 250 and 6 make 256, one too many. The state must come through untouched, as the next run of 5
  // starts from it and fills the reply to exactly 255.
  EXPECT_TRUE(placeRun(state, "123456").bell);
  EXPECT_EQ(state.text.size(), 250u);
  EXPECT_EQ(state.cursor, 250u);
  EXPECT_FALSE(placeRun(state, "12345").bell);
  EXPECT_EQ(state.text.size(), kReplyLimit);

  // In overwrite mode only the characters past the end count.
  ReplyState full = reply(std::string(kReplyLimit, 'A'), 245);
  EXPECT_FALSE(placeRun(full, "0123456789").bell);
  EXPECT_EQ(full.text.substr(245), "0123456789");
  // From 250 a run of 6 would overwrite five characters and add one, which is enough to refuse it
  // all; the digits placed before must survive.
  full.cursor = 250;
  EXPECT_TRUE(placeRun(full, "ZZZZZZ").bell);
  EXPECT_EQ(full.text.substr(245), "0123456789");

  // In insert mode the whole run counts, even at position 0, since it overwrites nothing.
  ReplyState inserting = reply(std::string(250, 'A'), 0, true);
  EXPECT_TRUE(placeRun(inserting, "123456").bell);
  EXPECT_EQ(inserting.text, std::string(250, 'A'));
}

TEST(PlaceRun, AnEmptyRunChangesNothing) {
  ReplyState state = reply("AB", 1);
  const EditEffect effect = placeRun(state, "");
  EXPECT_FALSE(effect.textChanged || effect.bell);
  EXPECT_EQ(state.text, "AB");
  EXPECT_EQ(state.cursor, 1u);
}

// A misspelt or unclosed key name throws, so a slip in a script fails its test instead of being
// typed as text.
TEST(KeyScript, RejectsUnknownNames) {
  EXPECT_THROW(parseKeyScript("<nope>"), std::invalid_argument);
  EXPECT_THROW(parseKeyScript("A<home"), std::invalid_argument);
}

}  // namespace
}  // namespace arcscope
