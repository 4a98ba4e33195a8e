#include "program/console/keyboard_check.h"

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

// A supply and its check on a fake terminal keyboard.
struct Keys {
  explicit Keys(const std::string& typed, bool console = true) : keyboard(typed, console) {}
  FaultCode checked() {
    return test_support::faultOf([&] { check.check(); });
  }
  FakeKeyboard keyboard;
  KeySupply supply{keyboard};
  KeyboardCheck check{supply};
};

Checked checkAfter(const std::string& typed) {
  Keys keys(typed);
  Checked checked;
  keys.check.onPrinterEcho([&checked](bool on) {
    ++checked.echoSwitches;
    checked.echo = on;
  });
  checked.fault = keys.checked();
  // A check that returns has waited the pause out: a second look finds
  // nothing to wait for.
  const auto before = keys.keyboard.now;
  if (checked.fault == fault::None) keys.check.check();
  checked.paused = keys.keyboard.now != before;
  while (std::optional<Key> key = keys.check.waitingKey()) {
    keys.check.next();
    ++checked.keptKeys;
    if (key->name == EditMeaning::Character) checked.keptCharacters += static_cast<char>(key->code);
  }
  return checked;
}

struct Case {
  int line;
  std::string typed;
  FaultCode fault;
  std::string kept;
};

TEST(KeyboardCheck, TheKeyboardCheckActsOnTheKeysTypedBetweenSteps) {
  const std::vector<Case> cases = {
      // Ordinary keys wait for the next question.
      {__LINE__, "AB", fault::None, "AB"},
      // A break ends everything where it stands: the keys before it wait (the
      // report discards them, in the final stage), the keys after it are
      // not taken.
      {__LINE__, "A" + kCtrlBreak + "B", fault::Break, "A"},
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
      // A break typed before the pause key in the same look wins at once.
      {__LINE__, kCtrlBreak + kCtrlNumLock, fault::Break, ""},
      // Ctrl+C typed as its kitty key event is the break too.
      {__LINE__, "\x1b[99;5u", fault::Break, ""},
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

TEST(KeyboardCheck, PrinterEchoSwitchesAndTheKeyGoesOn) {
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

TEST(KeyboardCheck, ABreakDuringAPauseOnlyResumesAndTheNextBreakBreaks) {
  // However the break comes: its kitty key, Ctrl+C typed, or SIGINT (as
  // Ctrl+C arrives at a terminal without the kitty protocol).
  for (const std::string& breakKey : {kCtrlBreak, std::string("\x03"), std::string()}) {
    SCOPED_TRACE(testing::PrintToString(breakKey));
    Keys keys(kCtrlNumLock);
    keys.keyboard.typeAt(100, breakKey + "A");
    if (breakKey.empty()) keys.keyboard.breakAfter = kCtrlNumLock.size();
    EXPECT_EQ(keys.checked(), fault::None);
    const auto resumedAt = keys.keyboard.now;
    keys.check.check();
    EXPECT_EQ(keys.keyboard.now, resumedAt);  // the pause is over
    // The check waited for the key that resumed (SIGINT came at once).
    EXPECT_EQ(keys.keyboard.now, breakKey.empty() ? 0 : 100);
    EXPECT_EQ(keys.check.next().key, (Key{EditMeaning::Character, 'A'}));
    // The pause is over: the next break is a break again.
    keys.keyboard.breakPending = true;
    EXPECT_EQ(keys.checked(), fault::Break);
  }
}

TEST(KeyboardCheck, ABreakTypedIntoAReplyReachesTheEditorFirst) {
  Keys keys("AB" + kCtrlBreak);
  EXPECT_EQ(keys.check.next().key.code, 'A');
  EXPECT_EQ(keys.check.next().key.code, 'B');
  EXPECT_EQ(keys.check.next().key.name, EditMeaning::Break);
  EXPECT_EQ(keys.checked(), fault::Break);
}

TEST(KeyboardCheck, ABreakSignalledWhileTheEditorWaitsIsTheBreakKey) {
  for (const bool console : {true, false}) {
    SCOPED_TRACE(console);
    Keys keys("", console);
    keys.keyboard.breakPending = true;  // SIGINT, as Ctrl+C without the kitty protocol
    EXPECT_EQ(keys.check.next().key.name, EditMeaning::Break);
    EXPECT_EQ(keys.checked(), fault::Break);
  }
}

TEST(KeyboardCheck, ABreakThatCutsAKeySequenceIsNotLost) {
  Keys keys("\x1b[A");
  keys.keyboard.breakAfter = 1;  // SIGINT just after the ESC
  EXPECT_EQ(keys.checked(), fault::Break);
}

TEST(KeyboardCheck, AHangUpSeenByTheCheckEndsTheInput) {
  for (const bool console : {true, false}) {
    SCOPED_TRACE(console);
    Keys keys("A", console);
    EXPECT_EQ(keys.checked(), fault::None);
    keys.keyboard.hangUp = true;  // SIGHUP between two steps
    EXPECT_EQ(keys.checked(), fault::InputPastEndOfFile);
  }
}

TEST(KeyboardCheck, RedirectedInputOffersOnlyTheBreakAndIsNotRead) {
  Keys keys(kCtrlAltS + "A", false);
  // A file's bytes are answers, not keys pressed between steps: not read.
  EXPECT_EQ(keys.checked(), fault::None);
  EXPECT_EQ(keys.keyboard.reads, 0);
  EXPECT_EQ(keys.check.next().key.name, EditMeaning::Escape);
  keys.keyboard.breakPending = true;
  EXPECT_EQ(keys.checked(), fault::Break);
}

TEST(KeyboardCheck, ThePrinterWaitTakesABreakOnceAndTheCheckDoesNotRepeatIt) {
  for (const bool signalled : {false, true}) {
    SCOPED_TRACE(signalled);
    Keys keys(signalled ? "" : "A" + kCtrlBreak);
    keys.keyboard.breakPending = signalled;
    BreakWatch& watch = keys.check;
    EXPECT_TRUE(watch.takeBreak());
    EXPECT_FALSE(watch.takeBreak());
    EXPECT_EQ(keys.checked(), fault::None);
    if (!signalled) {
      EXPECT_EQ(keys.check.next().key.code, 'A');
    }
  }
}

}  // namespace
}  // namespace arcscope
