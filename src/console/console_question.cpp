/*
 * Asks for a text or a number until the reply reads as exactly one item. Both askers take an
 * edited line from readReply, read an item from its start, and accept it only if the item stops at
 * the reply's end; otherwise refuse writes the notice and the loop asks again. readReply turns
 * keys into changes of one ReplyState and shows each change if the screen draws replies.
 */
#include "console/console_question.h"

#include <optional>

#include "console/reply_display.h"
#include "faults/fault_messages.h"
#include "faults/raise_fault.h"
#include "items/number_item.h"
#include "items/text_item.h"
#include "terminal/control_strings.h"

namespace arcscope {

namespace {
// Counts the first key too: 20 characters typed ahead are placed as 16 and then 4.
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
    // Stays outside the try, so a fault raised while reading keys is never mistaken for a bad
    // reply.
    const std::string reply = readReply();
    try {
      const NumberItem item = readNumberItem(reply, 0);
      if (item.stop == ItemStop::End) return item.value;
      refuse({});
    } catch (const Fault& failure) {
      // The one place besides the run's end that catches a fault: a reply
      // that overflowed or carried a wrong type mark is asked for again.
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

EditEffect ConsoleQuestion::placeTypeAhead(ReplyState& state, Key first) {
  std::string run(1, static_cast<char>(first.code));
  while (run.size() < kTypeAheadRun) {
    // The key is only looked at here and taken by next() once it is known to join the run; an
    // Enter after "AB" stays waiting for readReply.
    const std::optional<Key> waiting = keys_.waitingKey();
    if (!waiting || !placesCharacter(*waiting)) break;
    run.push_back(static_cast<char>(waiting->code));
    keys_.next();
  }
  return placeRun(state, run);
}

std::string ConsoleQuestion::readReply() {
  ScreenChannel& screen = output_.screen();
  constexpr std::string_view kPrompt = "? ";
  screen.put(kPrompt);
  const bool drawn = screen.drawsReplies();
  ReplyDisplay shown(screen, kPrompt);
  ReplyState state;
  for (;;) {
    // Whatever was written must be visible before the wait for a key.
    screen.flush();
    const NextKey next = keys_.next();
    if (!next.isKey()) {
      // The shown reply is finished first, because raising the fault leaves this function.
      if (drawn) shown.finish(state);
      raiseFault(next.fault());
    }
    const Key& key = next.key;
    if (key.name == KeyName::Redraw) {
      if (drawn) shown.redraw(state);
      continue;
    }
    const EditEffect effect =
        placesCharacter(key) ? placeTypeAhead(state, key) : applyKey(state, key);
    if (drawn) shown.show(state, effect);
    if (effect.bell) screen.control(control::kBell);
    if (effect.breakAsked) {
      // "*Break*" follows the reply on its line.
      if (drawn) shown.finish(state);
      check_.check();
    }
    if (effect.ended) break;
  }
  if (drawn) {
    shown.finish(state);
  } else {
    // The screen has not drawn the reply in this case, so it is handed the whole text at once.
    screen.takeReply(state.text);
  }
  screen.lineEnd();
  return state.text;
}

}  // namespace arcscope
