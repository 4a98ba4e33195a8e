/*
 * Pins down which editing keys come out of the bytes a terminal sends, and which of them the
 * keyboard check and the paste handling treat differently. Most tests are tables of byte strings
 * with the keys expected from them, built by small helpers and run through one loop that compares
 * whole key lists. The tables run bytes through decodeBothWays, while the tests about waiting call
 * feed and flush themselves. There the order matters: feed may hold back an unfinished sequence,
 * and flush settles what is held.
 */
#include "program/console/terminal_key_decoder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "decoded_keys.h"

namespace arcscope {
namespace {

using K = EditMeaning;

// A key that is no character is expected with code 0.
Key key(EditMeaning name) { return {name, 0}; }
// The code is a place in the PC character set, not a Unicode number: é is 130 here, although its
// code point is 233.
Key ch(unsigned char code) { return {EditMeaning::Character, code}; }

// The check meaning keeps its default. expectKeys sets Ordinary on the decoded side before it
// compares with this list, so that default has to be Ordinary.
std::vector<DecodedKey> typed(const std::vector<Key>& keys) {
  std::vector<DecodedKey> out;
  for (const Key& k : keys) out.push_back({k, false});
  return out;
}

// Takes keys rather than text, so a pasted Enter or Tab can be expected as well as characters.
std::vector<DecodedKey> pasted(const std::vector<Key>& keys) {
  std::vector<DecodedKey> out;
  for (const Key& k : keys) out.push_back({k, true});
  return out;
}

// Gives one key per byte, so it suits ASCII text only. A pasted é is two UTF-8 bytes but one key,
// and has to be written as pasted({ch(130)}).
std::vector<DecodedKey> pastedText(std::string_view text) {
  std::vector<DecodedKey> out;
  for (char c : text) out.push_back({ch(static_cast<unsigned char>(c)), true});
  return out;
}

// The comma fold inserts the lists from left to right, so the expected keys stand in argument
// order. This is how pasted and typed keys are mixed in one expectation.
template <typename... Lists>
std::vector<DecodedKey> joined(const Lists&... lists) {
  std::vector<DecodedKey> out;
  (out.insert(out.end(), lists.begin(), lists.end()), ...);
  return out;
}

// The rows share one loop, so each carries its own source line to show which one failed. The bytes
// are a std::string because a row may hold a NUL, which would end a plain C string.
struct KeyCase {
  int line;
  std::string bytes;
  std::vector<Key> keys;
};

// Each case is followed by an 'x', which must come out as its own key: a
// sequence is consumed exactly, no more and no less.
void expectKeys(const std::vector<KeyCase>& cases, InputEncoding encoding = InputEncoding::Utf8) {
  for (const KeyCase& c : cases) {
    // PrintToString escapes control bytes, so a failure shows a readable sequence instead of
    // sending a live one to the terminal.
    SCOPED_TRACE(testing::Message()
                 << "line " << c.line << ": " << testing::PrintToString(c.bytes));
    std::vector<Key> expected = c.keys;
    expected.push_back(ch('x'));
    // Only the editor's keys here; what they are to the keyboard check has
    // its own table.
    std::vector<DecodedKey> keys = decodeBothWays(c.bytes + "x", encoding);
    // Without this reset a row such as ESC [ 2 ~ would fail, since Insert decodes as PauseExempt
    // and typed expects the default.
    for (DecodedKey& k : keys) k.check = CheckMeaning::Ordinary;
    EXPECT_EQ(keys, typed(expected));
  }
}

// Bell marks a key that is recognised but has no use in the editor, such as Up or Page Down; an
// unknown sequence gives Ignored instead. The Bell rows therefore prove that the form was found.
// Home has number forms 1 and 7, and End has 4 and 8, because terminals differ.
TEST(TerminalKeyDecoder, GreyKeysInEveryForm) {
  expectKeys({
      {__LINE__, "\x1b[A", {key(K::Bell)}},    {__LINE__, "\x1b[B", {key(K::Bell)}},
      {__LINE__, "\x1b[C", {key(K::Right)}},   {__LINE__, "\x1b[D", {key(K::Left)}},
      {__LINE__, "\x1bOA", {key(K::Bell)}},    {__LINE__, "\x1bOB", {key(K::Bell)}},
      {__LINE__, "\x1bOC", {key(K::Right)}},   {__LINE__, "\x1bOD", {key(K::Left)}},
      {__LINE__, "\x1b[H", {key(K::Home)}},    {__LINE__, "\x1b[F", {key(K::End)}},
      {__LINE__, "\x1bOH", {key(K::Home)}},    {__LINE__, "\x1bOF", {key(K::End)}},
      {__LINE__, "\x1b[1~", {key(K::Home)}},   {__LINE__, "\x1b[4~", {key(K::End)}},
      {__LINE__, "\x1b[7~", {key(K::Home)}},   {__LINE__, "\x1b[8~", {key(K::End)}},
      {__LINE__, "\x1b[2~", {key(K::Insert)}}, {__LINE__, "\x1b[3~", {key(K::Delete)}},
      {__LINE__, "\x1b[5~", {key(K::Bell)}},   {__LINE__, "\x1b[6~", {key(K::Bell)}},
      {__LINE__, "\x1b[Z", {key(K::Bell)}},
  });
}

// The modifier parameter is 1 plus the bits Shift 1, Alt 2, Ctrl 4, Super 8 and Caps Lock 64. So 5
// is Ctrl, 6 is Shift+Ctrl and still moves by a word, 7 is Alt+Ctrl and is ignored because Alt
// outranks Ctrl. 69 is 1 + 4 + 64, Ctrl with Caps Lock on, and acts as Ctrl alone.
TEST(TerminalKeyDecoder, GreyKeysWithModifiers) {
  expectKeys({
      // Ctrl
      {__LINE__, "\x1b[1;5D", {key(K::WordLeft)}},
      {__LINE__, "\x1b[1;5C", {key(K::WordRight)}},
      {__LINE__, "\x1b[1;5F", {key(K::EraseToEnd)}},
      {__LINE__, "\x1b[4;5~", {key(K::EraseToEnd)}},
      {__LINE__, "\x1b[1;5H", {key(K::Bell)}},
      {__LINE__, "\x1b[5;5~", {key(K::Bell)}},
      {__LINE__, "\x1b[6;5~", {key(K::Bell)}},
      {__LINE__, "\x1b[1;5A", {key(K::Ignored)}},
      {__LINE__, "\x1b[2;5~", {key(K::Ignored)}},
      {__LINE__, "\x1b[3;5~", {key(K::Ignored)}},
      {__LINE__, "\x1bO5D", {key(K::WordLeft)}},
      {__LINE__, "\x1b[1;5:1C", {key(K::WordRight)}},
      // Shift gives the plain key's meaning
      {__LINE__, "\x1b[1;2D", {key(K::Left)}},
      {__LINE__, "\x1b[1;2C", {key(K::Right)}},
      {__LINE__, "\x1b[1;2A", {key(K::Bell)}},
      {__LINE__, "\x1b[1;2H", {key(K::Home)}},
      {__LINE__, "\x1b[1;2F", {key(K::End)}},
      {__LINE__, "\x1b[2;2~", {key(K::Insert)}},
      {__LINE__, "\x1b[3;2~", {key(K::Delete)}},
      {__LINE__, "\x1b[6;2~", {key(K::Bell)}},
      {__LINE__, "\x1b[1;2Z", {key(K::Bell)}},
      // Alt, and several modifiers: the strongest decides
      {__LINE__, "\x1b[1;3D", {key(K::Ignored)}},
      {__LINE__, "\x1b[3;3~", {key(K::Ignored)}},
      {__LINE__, "\x1b[1;6D", {key(K::WordLeft)}},
      {__LINE__, "\x1b[1;7D", {key(K::Ignored)}},
      {__LINE__, "\x1b[1;6Z", {key(K::Ignored)}},
      // Super is no PC key; Caps Lock changes nothing
      {__LINE__, "\x1b[1;9D", {key(K::Ignored)}},
      {__LINE__, "\x1b[1;69D", {key(K::WordLeft)}},
  });
}

// A single parameter before a letter is the modifier itself: in ESC O 2 P the 2 means Shift. The
// '~' numbers have gaps, running 11 to 15, 17 to 21, then 23 and 24, so they cannot be computed
// from the key's number.
TEST(TerminalKeyDecoder, FunctionKeys) {
  // With a modifier every function key sounds the bell, which shows that
  // its form is known; alone each does nothing.
  expectKeys({
      {__LINE__, "\x1b[1;2P", {key(K::Bell)}},   {__LINE__, "\x1b[1;5Q", {key(K::Bell)}},
      {__LINE__, "\x1b[1;3R", {key(K::Bell)}},   {__LINE__, "\x1b[1;2S", {key(K::Bell)}},
      {__LINE__, "\x1bO2P", {key(K::Bell)}},     {__LINE__, "\x1bO1;5S", {key(K::Bell)}},
      {__LINE__, "\x1b[11;2~", {key(K::Bell)}},  {__LINE__, "\x1b[12;2~", {key(K::Bell)}},
      {__LINE__, "\x1b[13;5~", {key(K::Bell)}},  {__LINE__, "\x1b[14;3~", {key(K::Bell)}},
      {__LINE__, "\x1b[15;2~", {key(K::Bell)}},  {__LINE__, "\x1b[17;5~", {key(K::Bell)}},
      {__LINE__, "\x1b[18;3~", {key(K::Bell)}},  {__LINE__, "\x1b[19;2~", {key(K::Bell)}},
      {__LINE__, "\x1b[20;5~", {key(K::Bell)}},  {__LINE__, "\x1b[21;3~", {key(K::Bell)}},
      {__LINE__, "\x1b[23;2~", {key(K::Bell)}},  {__LINE__, "\x1b[24;6~", {key(K::Bell)}},
      {__LINE__, "\x1bOP", {key(K::Ignored)}},   {__LINE__, "\x1bOS", {key(K::Ignored)}},
      {__LINE__, "\x1b[15~", {key(K::Ignored)}}, {__LINE__, "\x1b[24~", {key(K::Ignored)}},
      {__LINE__, "\x1b[[A", {key(K::Ignored)}},  {__LINE__, "\x1b[[E", {key(K::Ignored)}},
  });
}

// The rows fail for different reasons: a number with no key, a private mark, a third parameter, an
// intermediate space, or a first parameter above 1 before a letter, which marks a report. In each
// case the bytes must still be swallowed up to the end of the sequence, or their rest would appear
// as typed text.
TEST(TerminalKeyDecoder, UnknownSequencesAreConsumedWholeAndIgnored) {
  // Numbers above 65535 are refused as soon as they pass it: 99999999 stops at its fifth digit,
  // with 99999. The forty digits therefore cannot wrap round to a valid number and turn the row
  // into Ctrl+Left.
  expectKeys({
      {__LINE__, "\x1b[99~", {key(K::Ignored)}},
      {__LINE__, "\x1b[16~", {key(K::Ignored)}},
      {__LINE__, "\x1b[25;2~", {key(K::Ignored)}},
      {__LINE__, "\x1b[?1u", {key(K::Ignored)}},
      {__LINE__, "\x1b[1;2;3A", {key(K::Ignored)}},
      {__LINE__, "\x1b[12;5R", {key(K::Ignored)}},  // a cursor position report
      {__LINE__, "\x1b[2;5R", {key(K::Ignored)}},
      // '[' after a parameter is the final byte: a sequence, then A.
      {__LINE__, "\x1b[1[A", {key(K::Ignored), ch('A')}},
      {__LINE__, "\x1b[2 q", {key(K::Ignored)}},
      {__LINE__, "\x1b[E", {key(K::Ignored)}},
      {__LINE__, "\x1bOM", {key(K::Ignored)}},
      {__LINE__, "\x1b[[F", {key(K::Ignored)}},
      {__LINE__, "\x1b[[1", {key(K::Ignored), ch('1')}},
      {__LINE__, "\x1b[99999999~", {key(K::Ignored)}},
      {__LINE__, "\x1b[" + std::string(40, '1') + ";5D", {key(K::Ignored)}},
  });
}

// Typed CR LF gives two keys, Enter and Ctrl+J, whereas a paste folds the pair into one Enter.
// Bytes 1 and 26 are characters here, yet byte 1 vanishes from a paste. The NUL row needs the
// length constructor, since a literal would give an empty string.
TEST(TerminalKeyDecoder, ControlBytes) {
  expectKeys({
      {__LINE__, "\x7f", {key(K::Backspace)}},
      {__LINE__, "\x08", {key(K::Backspace)}},
      {__LINE__, "\r", {key(K::Enter)}},
      {__LINE__, "\n", {key(K::CtrlJ)}},
      {__LINE__, "\r\n", {key(K::Enter), key(K::CtrlJ)}},
      {__LINE__, "\t", {key(K::Tab)}},
      {__LINE__, "\x14", {key(K::Ignored)}},
      {__LINE__, "\x03", {key(K::Break)}},
      {__LINE__, "\x15", {key(K::Escape)}},
      {__LINE__, "\x1d\x1c", {key(K::Left), key(K::Right)}},
      {__LINE__, std::string(1, '\0'), {key(K::Bell)}},
      {__LINE__, "\x01\x1a", {ch(1), ch(26)}},
      {__LINE__, " ~", {ch(' '), ch('~')}},
  });
}

// Some literals are split because a hex escape takes in every hex digit that follows: unsplit, ESC
// and 'a' would become one oversized escape. An Alt key gives one result even when its character
// has several bytes, as ESC before é shows.
TEST(TerminalKeyDecoder, EscBeforeAKeyIsAlt) {
  expectKeys({
      {__LINE__,
       "\x1b"
       "a",
       {key(K::Bell)}},
      {__LINE__, "\x1bZ", {key(K::Bell)}},
      {__LINE__,
       "\x1b"
       "0",
       {key(K::Bell)}},
      {__LINE__,
       "\x1b"
       "9",
       {key(K::Bell)}},
      {__LINE__, "\x1b-", {key(K::Bell)}},
      {__LINE__, "\x1b=", {key(K::Bell)}},
      {__LINE__, "\x1b_", {key(K::Ignored)}},
      {__LINE__, "\x1b ", {key(K::Ignored)}},
      {__LINE__, "\x1b\x7f", {key(K::Ignored)}},
      {__LINE__, "\x1b\r", {key(K::Ignored)}},
      {__LINE__, "\x1b\x03", {key(K::Ignored)}},
      {__LINE__, "\x1b\xc3\xa9", {key(K::Ignored)}},
      // ESC ESC: the Esc key, then a new start
      {__LINE__, "\x1b\x1b[A", {key(K::Escape), key(K::Bell)}},
      {__LINE__,
       "\x1b\x1b"
       "b",
       {key(K::Escape), key(K::Bell)}},
  });
}

// The broken sequence yields its key first, and then the byte that broke it is decoded normally,
// so an Enter or a new escape sequence is not lost. ESC O cut short gives Bell because it reads as
// Alt+O, while a cut ESC [ is ignored.
TEST(TerminalKeyDecoder, AByteThatCannotContinueEndsTheSequenceAndIsReadAfresh) {
  expectKeys({
      {__LINE__, "\x1b[1;5\r", {key(K::Ignored), key(K::Enter)}},
      {__LINE__, "\x1b[1\x1b[D", {key(K::Ignored), key(K::Left)}},
      {__LINE__, "\x1bO\x01", {key(K::Bell), ch(1)}},
      {__LINE__, "\x1b[\x7f", {key(K::Ignored), key(K::Backspace)}},
      {__LINE__, "\x1b[[\x1b[D", {key(K::Ignored), key(K::Left)}},
  });
}

// Each key has two independent meanings. Ctrl+Alt+S does nothing in the editor but is Pause to the
// check; Ctrl+R and Ins both insert, but only Ins is PauseExempt.
TEST(TerminalKeyDecoder, WhatKeysAreToTheKeyboardCheck) {
  using C = CheckMeaning;
  struct CheckCase {
    int line;
    std::string bytes;
    Key key;
    CheckMeaning check;
  };
  const CheckCase cases[] = {
      {__LINE__, "\x03", key(K::Break), C::Break},
      {__LINE__, "\x1b\x13", key(K::Ignored), C::Pause},        // Ctrl+Alt+S
      {__LINE__, "\x1b\x10", key(K::Ignored), C::PrinterEcho},  // Ctrl+Alt+P
      {__LINE__, "\x1b\x03", key(K::Ignored), C::Ordinary},
      {__LINE__, "\x13", ch(19), C::Ordinary},
      {__LINE__, "\x1b[2~", key(K::Insert), C::PauseExempt},
      {__LINE__, "\x1b[2;5~", key(K::Ignored), C::PauseExempt},
      {__LINE__, "\x12", key(K::Insert), C::Ordinary},  // Ctrl+R is no Ins key
      {__LINE__, "\x1b[3~", key(K::Delete), C::Ordinary},
  };
  for (const CheckCase& c : cases) {
    SCOPED_TRACE(c.line);
    // The check meaning is compared as decoded, which expectKeys cannot do because it overwrites
    // it.
    EXPECT_EQ(decodeBothWays(c.bytes), (std::vector<DecodedKey>{{c.key, false, c.check}}));
  }
  // Pasted text holds no keys of the check.
  EXPECT_EQ(decodeBothWays("\x1b[200~a\x03\x1b\x13\x1b[2~\x1b[201~"), pastedText("a"));
}

// A single ESC may be the Esc key or the first byte of a longer sequence. Bytes alone cannot
// settle this, so the decoder reports pending and leaves the decision to the caller's flush.
TEST(TerminalKeyDecoder, LoneEscWaitsForFlush) {
  TerminalKeyDecoder decoder;
  // feed and flush append to this list, so each expectation below covers all keys so far.
  std::vector<DecodedKey> keys;
  decoder.feed("\x1b", keys);
  EXPECT_TRUE(keys.empty());
  EXPECT_TRUE(decoder.pending());

  decoder.flush(keys);
  EXPECT_EQ(keys, typed({key(K::Escape)}));
  EXPECT_FALSE(decoder.pending());
  // A second flush must add nothing, or repeated waiting would produce Esc again and again.
  decoder.flush(keys);
  EXPECT_EQ(keys.size(), 1u);

  // After the flush the next byte starts afresh.
  decoder.feed("[A", keys);
  // Had the ESC still been held, these two bytes would have completed the Up key and given Bell.
  EXPECT_EQ(keys, typed({key(K::Escape), ch('['), ch('A')}));
}

// An unfinished character gives one Bell however many of its bytes arrived, as E4 B8 shows. ESC C3
// also gives Bell, although the complete ESC C3 A9 is an ignored Alt key. The plain 'a' holds
// nothing back, so flush must add nothing to it.
TEST(TerminalKeyDecoder, FlushResolvesWhatIsHeld) {
  const KeyCase cases[] = {
      {__LINE__, "\x1b", {key(K::Escape)}},
      {__LINE__, "\x1b\x1b", {key(K::Escape), key(K::Escape)}},
      {__LINE__, "\x1b[", {key(K::Ignored)}},
      {__LINE__, "\x1bO", {key(K::Bell)}},
      {__LINE__, "\x1b[1;5", {key(K::Ignored)}},
      {__LINE__, "\x1b[[", {key(K::Ignored)}},
      {__LINE__, "\xe4\xb8", {key(K::Bell)}},
      {__LINE__, "\x1b\xc3", {key(K::Bell)}},
      {__LINE__, "a", {ch('a')}},
  };
  for (const KeyCase& c : cases) {
    SCOPED_TRACE(c.line);
    // A new decoder for each row keeps bytes held by one case from reaching the next.
    TerminalKeyDecoder decoder;
    std::vector<DecodedKey> keys;
    decoder.feed(c.bytes, keys);
    decoder.flush(keys);
    EXPECT_EQ(keys, typed(c.keys));
    EXPECT_FALSE(decoder.pending());
  }
}

// The codes are those of code page 437; a valid character with no place there rings the bell once,
// not once per byte. Malformed input is counted by shape: E0 80 AF is one failed three-byte
// character and one Bell, but C0 can start no character, so C0 AF gives two. A byte that cuts a
// character short is kept and decoded.
TEST(TerminalKeyDecoder, Utf8CharactersBecomeTheirCodes) {
  expectKeys({
      {__LINE__, "\xc3\x9c", {ch(154)}},               // Ü
      {__LINE__, "\xc3\xa9", {ch(130)}},               // é
      {__LINE__, "\xe2\x98\xba", {ch(1)}},             // ☺
      {__LINE__, "\xe2\x8c\x82", {ch(127)}},           // ⌂
      {__LINE__, "\xc2\xa0", {ch(255)}},               // no-break space
      {__LINE__, "\xe4\xb8\xad", {key(K::Bell)}},      // 中
      {__LINE__, "\xf0\x9f\x98\x80", {key(K::Bell)}},  // an emoji
      {__LINE__, "\xc2\x9b", {key(K::Bell)}},          // the C1 control CSI
      // Malformed: a stray continuation, overlong forms, a surrogate, a
      // character cut short by another byte
      {__LINE__, "\x9c", {key(K::Bell)}},
      {__LINE__, "\xc0\xaf", {key(K::Bell), key(K::Bell)}},
      {__LINE__, "\xe0\x80\xaf", {key(K::Bell)}},
      {__LINE__, "\xed\xa0\x80", {key(K::Bell)}},
      {__LINE__, "\xfe", {key(K::Bell)}},
      {__LINE__,
       "\xc3"
       "A",
       {key(K::Bell), ch('A')}},
      {__LINE__, "\xe4\xb8\x1b[D", {key(K::Bell), key(K::Left)}},
  });
}

// The same bytes C3 9C that make the one code 154 in UTF-8 are two characters here, 195 and 156.
// Escape sequences work alike in both encodings.
TEST(TerminalKeyDecoder, SingleByteInputPlacesHighBytesAsTheirCodes) {
  expectKeys(
      {
          {__LINE__, "\x80\xe9\xff", {ch(128), ch(233), ch(255)}},
          {__LINE__, "\xc3\x9c", {ch(195), ch(156)}},
          {__LINE__, "\x1b[D", {key(K::Left)}},
          {__LINE__, "\x1b\xe9", {key(K::Ignored)}},
      },
      InputEncoding::SingleByte);
}

TEST(TerminalKeyDecoder, BracketedPaste) {
  const std::vector<DecodedKey> enter = pasted({key(K::Enter)});
  const std::vector<DecodedKey> x = typed({ch('x')});
  // Expects DecodedKey rather than Key, because one row can hold both pasted and typed keys.
  struct PasteCase {
    int line;
    std::string bytes;
    std::vector<DecodedKey> keys;
  };
  // Only a CR directly followed by LF counts as one line end, so LF LF CR CR gives four Enters. A
  // start mark inside a paste does not nest: one end mark closes it, and the 'x' after it is
  // typed. The memory of a CR must end with the paste, or the line feed after it would be
  // swallowed as half of a pair.
  const PasteCase cases[] = {
      // Each line end is one Enter, Tab stays Tab, other controls vanish.
      {__LINE__, "\x1b[200~ab\r\ncd\ref\ngh\x1b[201~x",
       joined(pastedText("ab"), enter, pastedText("cd"), enter, pastedText("ef"), enter,
              pastedText("gh"), x)},
      {__LINE__, "\x1b[200~\n\n\r\r\x1b[201~", joined(enter, enter, enter, enter)},
      {__LINE__,
       "\x1b[200~a\tb\x03\x08\x7f\x01"
       "c\x1b[201~x",
       joined(pastedText("a"), pasted({key(K::Tab)}), pastedText("bc"), x)},
      // Escape sequences and lone ESC bytes give nothing inside a paste.
      {__LINE__,
       "\x1b[200~a\x1b[Ab\x1b"
       "c\x1b\x1b[5~d\x1b[200~e\x1b[201~x",
       joined(pastedText("abcde"), x)},
      {__LINE__, "\x1b[200~\xc3\xa9\xe4\xb8\xad\x1b[201~x",
       joined(pasted({ch(130), key(K::Bell)}), x)},
      // After the paste a line feed is Ctrl+J again, even after a pasted CR.
      {__LINE__, "\x1b[200~a\r\x1b[201~\n", joined(pastedText("a"), enter, typed({key(K::CtrlJ)}))},
      {__LINE__, "\x1b[201~x", x},
  };
  for (const PasteCase& c : cases) {
    SCOPED_TRACE(c.line);
    EXPECT_EQ(decodeBothWays(c.bytes), c.keys);
  }
}

// The input stops in the middle of the end mark, as happens when a read splits a paste.
TEST(TerminalKeyDecoder, WaitingDoesNotCutAPasteShort) {
  TerminalKeyDecoder decoder;
  std::vector<DecodedKey> keys;
  decoder.feed("\x1b[200~a\x1b[20", keys);
  // Half an end mark is held, yet pending is false, so a caller that waits on pending has no cause
  // to flush.
  EXPECT_FALSE(decoder.pending());
  // Even a flush must keep the held bytes. If it dropped them, the "1~b" that follows would be
  // taken as pasted text and the paste would not end.
  decoder.flush(keys);
  decoder.feed("1~b", keys);
  EXPECT_EQ(keys, joined(pastedText("a"), typed({ch('b')})));
}

}  // namespace
}  // namespace arcscope
