#include "console/key_source.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "fake_keyboard.h"
#include "fault_of.h"

namespace arcscope {
namespace {

// Keys as a terminal with the kitty keyboard protocol sends them.
const std::string kCtrlBreak = "\x1b[57362;5u";
const std::string kCtrlAltBreak = "\x1b[57362;7u";
const std::string kCtrlNumLock = "\x1b[57360;5u";
const std::string kCtrlAltNumLock = "\x1b[57360;7u";
const std::string kCtrlPrtSc = "\x1b[57361;5u";
const std::string kShiftAlone = "\x1b[57441;2u";
const std::string kCtrlAlone = "\x1b[57442;5u";
const std::string kCapsLock = "\x1b[57358u";
const std::string kIns = "\x1b[2~";
// And as every terminal sends them.
const std::string kCtrlAltS = "\x1b\x13";
const std::string kCtrlAltP = "\x1b\x10";

// What one step check made of the keys typed before it.
struct Checked {
  FaultCode fault = fault::None;
  bool paused = false;
  int echoSwitches = 0;
  bool echo = false;
  std::string keptCharacters;  // the character keys left for the next question
  int keptKeys = 0;
};

Checked checkAfter(const std::string& typed) {
  FakeKeyboard keyboard(typed, true);
  KeySource keys(keyboard);
  Checked checked;
  keys.onPrinterEcho([&checked](bool on) {
    ++checked.echoSwitches;
    checked.echo = on;
  });
  checked.fault = test_support::faultOf([&] { keys.check(); });
  checked.paused = keys.paused();
  while (std::optional<Key> key = keys.waitingKey()) {
    keys.next();
    ++checked.keptKeys;
    if (key->name == KeyName::Character) checked.keptCharacters += static_cast<char>(key->code);
  }
  return checked;
}

struct Case {
  int line;
  std::string typed;
  FaultCode fault;
  std::string kept;
};

TEST(KeySource, TheKeyboardCheckActsOnTheKeysTypedBetweenSteps) {
  const std::vector<Case> cases = {
      // Ordinary keys wait for the next question.
      {__LINE__, "AB", fault::None, "AB"},
      // A break: the report discards what waits (not here, in the final stage).
      {__LINE__, "A" + kCtrlBreak + "B", fault::Break, "AB"},
      {__LINE__, "A\x03", fault::Break, "A"},  // Ctrl+C is the break here too
      // With Alt held the break and the pause are consumed without an event.
      {__LINE__, "A" + kCtrlAltBreak + kCtrlAltNumLock + "B", fault::None, "AB"},
      // A pause waits for the next key that is not exempt, which is consumed.
      {__LINE__, kCtrlNumLock + "xA", fault::None, "A"},
      {__LINE__, kCtrlAltS + "xA", fault::None, "A"},
      // Shift and Ctrl alone do not end a pause; Ins and the locks are consumed.
      {__LINE__, kCtrlNumLock + kShiftAlone + kCtrlAlone + kIns + kCapsLock + "xA", fault::None,
       "A"},
      // Ctrl+Break during a pause resumes the run and does not stop it.
      {__LINE__, kCtrlNumLock + kCtrlBreak + "A", fault::None, "A"},
      // A pause the input ends during ends as the input does.
      {__LINE__, kCtrlNumLock, fault::InputPastEndOfFile, ""},
      // A second pause key during a pause is consumed and does not resume.
      {__LINE__, kCtrlNumLock + kCtrlNumLock + "xA", fault::None, "A"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "case at line " << c.line);
    const Checked checked = checkAfter(c.typed);
    EXPECT_EQ(checked.fault, c.fault);
    if (c.fault == fault::None) {
      EXPECT_FALSE(checked.paused);
    }
    EXPECT_EQ(checked.keptCharacters, c.kept);
  }
}

TEST(KeySource, PrinterEchoSwitchesAndTheKeyGoesOn) {
  for (const std::string& echoKey : {kCtrlPrtSc, kCtrlAltP}) {
    SCOPED_TRACE(testing::PrintToString(echoKey));
    const Checked once = checkAfter(echoKey + "A");
    EXPECT_EQ(once.echoSwitches, 1);
    EXPECT_TRUE(once.echo);
    EXPECT_EQ(once.keptCharacters, "A");
    const Checked twice = checkAfter(echoKey + echoKey);
    EXPECT_EQ(twice.echoSwitches, 2);
    EXPECT_FALSE(twice.echo);
  }
  // During a pause it switches too, and does not end the pause.
  const Checked paused = checkAfter(kCtrlNumLock + kCtrlPrtSc + "xA");
  EXPECT_EQ(paused.echoSwitches, 1);
  EXPECT_EQ(paused.keptCharacters, "A");
}

TEST(KeySource, ABreakTypedIntoAReplyReachesTheEditorFirst) {
  FakeKeyboard keyboard("AB" + kCtrlBreak, true);
  KeySource keys(keyboard);
  EXPECT_EQ(keys.next()->code, 'A');
  EXPECT_EQ(keys.next()->code, 'B');
  EXPECT_EQ(keys.next()->name, KeyName::Break);
  EXPECT_EQ(test_support::faultOf([&] { keys.check(); }), fault::Break);
}

TEST(KeySource, RedirectedInputOffersOnlyTheBreak) {
  FakeKeyboard keyboard(kCtrlAltS + "A", false);
  KeySource keys(keyboard);
  keys.check();  // a file's bytes are answers, not keys pressed between steps
  EXPECT_EQ(keys.next()->name, KeyName::Escape);
  keyboard.breakPending = true;
  EXPECT_EQ(test_support::faultOf([&] { keys.check(); }), fault::Break);
}

}  // namespace
}  // namespace arcscope
