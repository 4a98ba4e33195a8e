#include "program/console/kitty_key_meaning.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "decoded_keys.h"

namespace arcscope {
namespace {

using C = CheckMeaning;
using K = EditMeaning;

DecodedKey key(EditMeaning name, CheckMeaning check = C::Ordinary) { return {{name, 0}, false, check}; }
DecodedKey ch(unsigned char code) { return {{EditMeaning::Character, code}, false, C::Ordinary}; }

struct KeyCase {
  int line;
  std::string bytes;
  std::vector<DecodedKey> keys;
};

// Each case is followed by an 'x', which must come out as its own key: the
// event is consumed exactly, whole or fed byte by byte.
void expectKeys(const std::vector<KeyCase>& cases) {
  for (const KeyCase& c : cases) {
    SCOPED_TRACE(testing::Message()
                 << "line " << c.line << ": " << testing::PrintToString(c.bytes));
    std::vector<DecodedKey> expected = c.keys;
    expected.push_back(ch('x'));
    EXPECT_EQ(decodeBothWays(c.bytes + "x"), expected);
  }
}

TEST(KittyKeys, TextKeysPlaceTheirText) {
  expectKeys({
      {__LINE__, "\x1b[97;;97u", {ch('a')}},
      {__LINE__, "\x1b[97;2;65u", {ch('A')}},
      {__LINE__, "\x1b[97;65;65u", {ch('A')}},  // Caps Lock on
      {__LINE__, "\x1b[49;2;33u", {ch('!')}},
      {__LINE__, "\x1b[32;;32u", {ch(' ')}},
      {__LINE__, "\x1b[233;;233u", {ch(130)}},           // é
      {__LINE__, "\x1b[20013;;20013u", {key(K::Bell)}},  // 中 has no code
      {__LINE__, "\x1b[97;;101:769u", {ch('e'), key(K::Bell)}},
      {__LINE__, "\x1b[101;1;233:233:233:233u", {ch(130), ch(130), ch(130), ch(130)}},
      // Ctrl+Space is Ctrl+2: the bell.
      {__LINE__, "\x1b[32;5u", {key(K::Bell)}},
      // A repeat is a press; a release is no key.
      {__LINE__, "\x1b[97;1:2;97u", {ch('a')}},
      {__LINE__, "\x1b[97;1:3u", {}},
      {__LINE__, "\x1b[97:65;2:3;65u", {}},
      // Without text (the terminal did not send it), the key's own
      // character; a shifted symbol depends on the layout and is ignored.
      {__LINE__, "\x1b[97u", {ch('a')}},
      {__LINE__, "\x1b[97;;u", {ch('a')}},
      {__LINE__, "\x1b[97;2u", {ch('A')}},
      {__LINE__, "\x1b[97;65u", {ch('A')}},
      {__LINE__, "\x1b[97;66u", {ch('a')}},
      {__LINE__, "\x1b[49u", {ch('1')}},
      {__LINE__, "\x1b[49;2u", {key(K::Ignored)}},
  });
}

TEST(KittyKeys, CtrlGivesTheControlCodesKey) {
  expectKeys({
      {__LINE__, "\x1b[97;5u", {ch(1)}},
      {__LINE__, "\x1b[122;5u", {ch(26)}},
      {__LINE__, "\x1b[98;5u", {key(K::WordLeft)}},
      {__LINE__, "\x1b[99;5u", {key(K::Break, C::Break)}},
      {__LINE__, "\x1b[99;6u", {key(K::Break, C::Break)}},    // Shift changes nothing
      {__LINE__, "\x1b[99;197u", {key(K::Break, C::Break)}},  // nor do the lock bits
      {__LINE__, "\x1b[104;5u", {key(K::Backspace)}},
      {__LINE__, "\x1b[106;5u", {key(K::CtrlJ)}},
      {__LINE__, "\x1b[109;5u", {key(K::Enter)}},
      {__LINE__, "\x1b[116;5u", {key(K::Ignored)}},
      {__LINE__, "\x1b[91;5u", {key(K::Escape)}},
      {__LINE__, "\x1b[92;5u", {key(K::Right)}},
      {__LINE__, "\x1b[93;5u", {key(K::Left)}},
      {__LINE__, "\x1b[54;6u", {key(K::Bell)}},  // Ctrl+^
      {__LINE__, "\x1b[45;6u", {key(K::Bell)}},  // Ctrl+_
      {__LINE__, "\x1b[50;5u", {key(K::Bell)}},  // Ctrl+2
      {__LINE__, "\x1b[49;5u", {key(K::Ignored)}},
      {__LINE__, "\x1b[233;5u", {key(K::Ignored)}},
  });
}

TEST(KittyKeys, AltAndCtrlAlt) {
  expectKeys({
      {__LINE__, "\x1b[97;3u", {key(K::Bell)}},
      {__LINE__, "\x1b[97;4u", {key(K::Bell)}},
      {__LINE__, "\x1b[48;3u", {key(K::Bell)}},
      {__LINE__, "\x1b[45;3u", {key(K::Bell)}},
      {__LINE__, "\x1b[61;3u", {key(K::Bell)}},
      {__LINE__, "\x1b[49;4u", {key(K::Ignored)}},  // Alt+!
      {__LINE__, "\x1b[44;3u", {key(K::Ignored)}},
      {__LINE__, "\x1b[97;3;97u", {key(K::Bell)}},  // Alt decides, whatever the text
      {__LINE__, "\x1b[115;7u", {key(K::Ignored, C::Pause)}},
      {__LINE__, "\x1b[115;8u", {key(K::Ignored, C::Pause)}},
      {__LINE__, "\x1b[112;7u", {key(K::Ignored, C::PrinterEcho)}},
      {__LINE__, "\x1b[99;7u", {key(K::Ignored)}},
      // AltGr made of Ctrl and Alt sends its text.
      {__LINE__, "\x1b[113;7;64u", {ch('@')}},
      // Super, Hyper and Meta make keys a PC could not send.
      {__LINE__, "\x1b[97;9;97u", {key(K::Ignored)}},
      {__LINE__, "\x1b[99;13u", {key(K::Ignored)}},
  });
}

TEST(KittyKeys, EditingKeys) {
  expectKeys({
      {__LINE__, "\x1b[13u", {key(K::Enter)}},
      {__LINE__, "\x1b[13;2u", {key(K::Enter)}},
      {__LINE__, "\x1b[13;5u", {key(K::Enter)}},
      {__LINE__, "\x1b[13;3u", {key(K::Ignored)}},
      {__LINE__, "\x1b[9u", {key(K::Tab)}},
      {__LINE__, "\x1b[9;5u", {key(K::Tab)}},
      {__LINE__, "\x1b[9;2u", {key(K::Bell)}},
      {__LINE__, "\x1b[9;6u", {key(K::Ignored)}},
      {__LINE__, "\x1b[9;3u", {key(K::Ignored)}},
      {__LINE__, "\x1b[127u", {key(K::Backspace)}},
      {__LINE__, "\x1b[127;5u", {key(K::Backspace)}},
      {__LINE__, "\x1b[127;3u", {key(K::Ignored)}},
      {__LINE__, "\x1b[27u", {key(K::Escape)}},
      {__LINE__, "\x1b[27;3u", {key(K::Ignored)}},
  });
}

TEST(KittyKeys, Keypad) {
  expectKeys({
      {__LINE__, "\x1b[57399;129;48u", {ch('0')}},  // Num Lock on
      {__LINE__, "\x1b[57408u", {ch('9')}},
      {__LINE__, "\x1b[57409u", {ch('.')}},
      {__LINE__, "\x1b[57409;;44u", {ch(',')}},  // the decimal key as the locale has it
      {__LINE__, "\x1b[57410u", {ch('/')}},
      {__LINE__, "\x1b[57413;2;43u", {ch('+')}},
      {__LINE__, "\x1b[57415u", {ch('=')}},
      {__LINE__, "\x1b[57416u", {ch(',')}},
      {__LINE__, "\x1b[57400;5u", {key(K::Ignored)}},
      {__LINE__, "\x1b[57400;3u", {key(K::Ignored)}},
      {__LINE__, "\x1b[57414u", {key(K::Enter)}},
      {__LINE__, "\x1b[57417u", {key(K::Left)}},
      {__LINE__, "\x1b[57418;5u", {key(K::WordRight)}},
      {__LINE__, "\x1b[57419u", {key(K::Bell)}},
      {__LINE__, "\x1b[57424;5u", {key(K::EraseToEnd)}},
      {__LINE__, "\x1b[57425u", {key(K::Insert, C::PauseExempt)}},
      {__LINE__, "\x1b[57426u", {key(K::Delete)}},
      {__LINE__, "\x1b[57427u", {key(K::Ignored)}},
  });
}

TEST(KittyKeys, KeysOfTheKeyboardCheck) {
  expectKeys({
      {__LINE__, "\x1b[57362;5u", {key(K::Break, C::Break)}},
      {__LINE__, "\x1b[57362;6u", {key(K::Break, C::Break)}},
      {__LINE__, "\x1b[57362;7u", {key(K::Ignored, C::AltConsumed)}},
      // The Pause key alone is Ctrl+NumLock to a PC; with Alt it is consumed.
      {__LINE__, "\x1b[57362u", {key(K::Ignored, C::Pause)}},
      {__LINE__, "\x1b[57362;3u", {key(K::Ignored, C::AltConsumed)}},
      {__LINE__, "\x1b[57360;5u", {key(K::Ignored, C::Pause)}},
      {__LINE__, "\x1b[57360;133u", {key(K::Ignored, C::Pause)}},
      {__LINE__, "\x1b[57360;7u", {key(K::Ignored, C::AltConsumed)}},
      {__LINE__, "\x1b[57360u", {key(K::Ignored, C::PauseExempt)}},
      {__LINE__, "\x1b[57360;3u", {key(K::Ignored, C::PauseExempt)}},
      {__LINE__, "\x1b[57361;5u", {key(K::Ignored, C::PrinterEcho)}},
      {__LINE__, "\x1b[57361u", {key(K::Ignored)}},
      {__LINE__, "\x1b[57361;7u", {key(K::Ignored)}},
      {__LINE__, "\x1b[57358;65u", {key(K::Ignored, C::PauseExempt)}},
      {__LINE__, "\x1b[57359u", {key(K::Ignored, C::PauseExempt)}},
      // Modifiers alone, as they come with their own bit held
      {__LINE__, "\x1b[57441;2u", {key(K::Ignored, C::Modifier)}},
      {__LINE__, "\x1b[57447;2u", {key(K::Ignored, C::Modifier)}},
      {__LINE__, "\x1b[57442;5u", {key(K::Ignored, C::Modifier)}},
      {__LINE__, "\x1b[57448;5u", {key(K::Ignored, C::Modifier)}},
      {__LINE__, "\x1b[57444;9u", {key(K::Ignored, C::Modifier)}},
      {__LINE__, "\x1b[57443;3u", {key(K::Ignored, C::PauseExempt)}},
      {__LINE__, "\x1b[57449;3u", {key(K::Ignored, C::PauseExempt)}},
      {__LINE__, "\x1b[57453u", {key(K::Ignored, C::PauseExempt)}},  // AltGr
      {__LINE__, "\x1b[57442;5:3u", {}},
      // Keys a PC does not have: Menu, F13, a media key
      {__LINE__, "\x1b[57363u", {key(K::Ignored)}},
      {__LINE__, "\x1b[57376;2u", {key(K::Ignored)}},
      {__LINE__, "\x1b[57428u", {key(K::Ignored)}},
  });
}

TEST(KittyKeys, LegacyFormsUnderTheProtocol) {
  expectKeys({
      {__LINE__, "\x1b[2~", {key(K::Insert, C::PauseExempt)}},
      {__LINE__, "\x1b[2;5~", {key(K::Ignored, C::PauseExempt)}},
      {__LINE__, "\x1b[13~", {key(K::Ignored)}},  // F3
      {__LINE__, "\x1b[13;2~", {key(K::Bell)}},
      {__LINE__, "\x1b[1;5:2D", {key(K::WordLeft)}},
      {__LINE__, "\x1b[1;1:3D", {}},
      {__LINE__, "\x1b[2;1:3~", {}},
      {__LINE__, "\x1b[1;5:3P", {}},
  });
}

TEST(KittyKeys, MalformedEventsAreIgnored) {
  expectKeys({
      {__LINE__, "\x1b[u", {key(K::Ignored)}},
      {__LINE__, "\x1b[0u", {key(K::Ignored)}},
      {__LINE__, "\x1b[;5u", {key(K::Ignored)}},
      {__LINE__, "\x1b[?1u", {key(K::Ignored)}},
      {__LINE__, "\x1b[>1u", {key(K::Ignored)}},
      {__LINE__, "\x1b[97;1:4u", {key(K::Ignored)}},
      {__LINE__, "\x1b[97;1:0u", {key(K::Ignored)}},
      {__LINE__, "\x1b[97;1:2:1u", {key(K::Ignored)}},
      {__LINE__, "\x1b[1114112u", {key(K::Ignored)}},
      {__LINE__, "\x1b[97;;1114112u", {key(K::Ignored)}},
      {__LINE__, "\x1b[97;;97:u", {key(K::Ignored)}},
      {__LINE__, "\x1b[97;;97;1u", {key(K::Ignored)}},
      {__LINE__, "\x1b[97:65:97:1u", {key(K::Ignored)}},
      {__LINE__, "\x1b[97 u", {key(K::Ignored)}},
      // Shifted and base keys (flag 4) are read and dropped.
      {__LINE__, "\x1b[97:65:97;2;65u", {ch('A')}},
      {__LINE__, "\x1b[97::97;5u", {ch(1)}},
  });
}

// The keys of the reply editor's table give the same keys, and the same
// check, whether the terminal sends them in their legacy form or as the
// protocol's key events.
TEST(KittyKeys, SameKeysAsTheLegacyForms) {
  struct Pair {
    int line;
    std::string legacy;
    std::string kitty;
  };
  std::vector<Pair> pairs = {
      {__LINE__, "a", "\x1b[97;;97u"},
      {__LINE__, "A", "\x1b[97;2;65u"},
      {__LINE__, "~", "\x1b[96;2;126u"},
      {__LINE__, "\xc3\x9c", "\x1b[252;2;220u"},  // Ü
      {__LINE__, "\r", "\x1b[13u"},
      {__LINE__, "\t", "\x1b[9u"},
      {__LINE__, "\x7f", "\x1b[127u"},
      {__LINE__, "\x1b[Z", "\x1b[9;2u"},
      {__LINE__, "\x1d", "\x1b[93;5u"},
      {__LINE__, "\x1c", "\x1b[92;5u"},
      {__LINE__, "\x1e", "\x1b[54;6u"},
      {__LINE__, "\x1f", "\x1b[45;6u"},
      {__LINE__, std::string(1, '\0'), "\x1b[50;5u"},
      {__LINE__, "\x03", "\x1b[57362;5u"},  // Ctrl+Break reaches the editor as Ctrl+C
      {__LINE__,
       "\x1b"
       "a",
       "\x1b[97;3u"},
      {__LINE__,
       "\x1b"
       "A",
       "\x1b[97;4u"},
      {__LINE__,
       "\x1b"
       "1",
       "\x1b[49;3u"},
      {__LINE__, "\x1b!", "\x1b[49;4u"},
      {__LINE__, "\x1b-", "\x1b[45;3u"},
      {__LINE__, "\x1b=", "\x1b[61;3u"},
      {__LINE__, "\x1b\x13", "\x1b[115;7u"},
      {__LINE__, "\x1b\x10", "\x1b[112;7u"},
      {__LINE__, "\x1b\x03", "\x1b[99;7u"},
      {__LINE__, "\x1b[D", "\x1b[57417u"},
      {__LINE__, "\x1b[1;5D", "\x1b[57417;5u"},
      {__LINE__, "\x1b[2~", "\x1b[57425u"},
      {__LINE__, "\x1b[3~", "\x1b[57426u"},
      {__LINE__, "5", "\x1b[57404;129;53u"},
  };
  // Every control key: Ctrl with its letter.
  for (char letter = 'a'; letter <= 'z'; ++letter) {
    pairs.push_back({__LINE__, std::string(1, static_cast<char>(letter - 'a' + 1)),
                     "\x1b[" + std::to_string(int{letter}) + ";5u"});
  }
  for (const Pair& p : pairs) {
    SCOPED_TRACE(testing::Message()
                 << "line " << p.line << ": " << testing::PrintToString(p.kitty));
    const std::vector<DecodedKey> legacy = decodeBothWays(p.legacy);
    ASSERT_EQ(legacy.size(), 1u);
    EXPECT_EQ(decodeBothWays(p.kitty), legacy);
  }
}

TEST(KittyKeys, EventsBetweenOtherKeys) {
  // A lone Esc needs no wait under the protocol, and events run together.
  TerminalKeyDecoder decoder;
  std::vector<DecodedKey> keys;
  decoder.feed("\x1b[27u", keys);
  EXPECT_FALSE(decoder.pending());
  decoder.feed("\x1b[57441;2u\x1b[97;2;65u\x1b[57441;1:3u\x1b[57360;5uq", keys);
  EXPECT_EQ(keys, (std::vector<DecodedKey>{key(K::Escape), key(K::Ignored, C::Modifier), ch('A'),
                                           key(K::Ignored, C::Pause), ch('q')}));
}

}  // namespace
}  // namespace arcscope
