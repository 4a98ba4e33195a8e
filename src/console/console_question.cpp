#include "console/console_question.h"

#include "items/number_item.h"
#include "items/text_item.h"
#include "console/reply_display.h"
#include "faults/fault_messages.h"
#include "faults/raise_fault.h"

namespace arcscope {

namespace {
constexpr std::size_t kTypeAheadRun = 16;
}  // namespace

std::string ConsoleQuestion::askText() {
  for (;;) {
    const std::string reply = readReply();
    TextItem item = readTextItem(reply, 0);
    if (item.stop == ItemStop::End) return std::move(item.text);
    refuse({});
  }
}

Single ConsoleQuestion::askNumber() {
  for (;;) {
    const std::string reply = readReply();
    try {
      const NumberItem item = readNumberItem(reply, 0);
      if (item.stop == ItemStop::End) return item.value;
      refuse({});
    } catch (const Fault& failure) {
      if (failure.code() != fault::Overflow && failure.code() != fault::TypeMismatch) throw;
      refuse(faultMessage(failure.code()));
    }
  }
}

void ConsoleQuestion::refuse(std::string_view message) {
  output_.writeText("", ItemEnd::LineEnd);
  if (!message.empty()) output_.writeText(message, ItemEnd::LineEnd);
  output_.writeText(faultMessage(message::RedoFromStart), ItemEnd::LineEnd);
}

std::optional<Key> ConsoleQuestion::nextKey() {
  if (held_) {
    std::optional<Key> key = *held_;
    held_.reset();
    return key;
  }
  steps_.check();
  output_.screen().display().flush();
  const InputByte in = keyboard_.read();
  switch (in.kind) {
    case InputByte::Kind::End:
      return std::nullopt;
    case InputByte::Kind::Break:
      return Key{KeyName::Break};
    case InputByte::Kind::Byte:
      break;
  }
  return decoder_.decode(in.value);
}

std::string ConsoleQuestion::readReply() {
  ScreenChannel& screen = output_.screen();
  Display& display = screen.display();
  screen.put("? ");
  // A terminal in line mode echoes the reply itself; a redirected input is
  // shown as if typed when the screen is a terminal.
  const bool typedHere = keyboard_.isConsole();
  const bool drawn = !typedHere && display.isConsole();
  ReplyDisplay shown(screen);
  ReplyState state;
  for (;;) {
    const std::optional<Key> key = nextKey();
    if (!key) {
      if (drawn) shown.moveToEnd(state);
      raiseFault(fault::InputPastEndOfFile);
    }
    EditEffect effect;
    if (placesCharacter(*key)) {
      // Characters already waiting are placed together, with one redraw.
      std::string run(1, static_cast<char>(key->code));
      while (run.size() < kTypeAheadRun && keyboard_.byteWaiting()) {
        std::optional<Key> next = nextKey();
        if (!next || !placesCharacter(*next)) {
          held_ = next;
          break;
        }
        run.push_back(static_cast<char>(next->code));
      }
      effect = placeRun(state, run);
    } else {
      effect = applyKey(state, *key);
    }
    if (drawn) shown.show(state, effect);
    if (effect.bell && display.isConsole()) display.writeControl("\a");
    if (effect.breakAsked) {
      if (drawn) shown.moveToEnd(state);
      raiseFault(fault::Break);
    }
    if (effect.ended) break;
  }
  if (drawn) {
    shown.moveToEnd(state);
  } else if (!display.isConsole()) {
    // The finished reply is copied once to a redirected standard output.
    screen.put(state.text);
  }
  if (typedHere && display.isConsole()) {
    screen.setColumn(0);  // the terminal's own echo has ended the line
  } else {
    screen.lineEnd();
  }
  return state.text;
}

}  // namespace arcscope
