/*
 * Runs a question as two nested loops: the inner one feeds keys to the reply state until an effect
 * says the reply has ended, and the outer one parses the finished text and asks again if it is
 * refused. The prompt and the refusal go to the screen channel, while the reply is drawn through
 * the typing surface. Faults from the end of input or a break leave both loops.
 */
#include "program/console/console_question.h"

#include <optional>

#include "program/console/reply_display.h"
#include "program/items/number_item.h"
#include "program/items/text_item.h"
#include "system/faults/fault_messages.h"
#include "system/faults/raise_fault.h"
#include "system/terminal/control_strings.h"

namespace arcscope {

namespace {
constexpr std::size_t kTypeAheadRun = 16;
}  // namespace

std::string ConsoleQuestion::askText() {
  for (;;) {
    const std::string reply = readReply();
    TextItem item = readTextItem(reply, 0);
    // The reply is accepted only if the item reaches its end; text left over, as after a comma,
    // refuses it.
    if (item.stop == ItemStop::End) return std::move(item.text);
    refuseReply({});
  }
}

Single ConsoleQuestion::askNumber() {
  for (;;) {
    // Read outside the try, so a fault raised while typing goes straight to the caller.
    const std::string reply = readReply();
    try {
      const NumberItem item = readNumberItem(reply, 0);
      if (item.stop == ItemStop::End) return item.value;
      refuseReply({});
    } catch (const Fault& failure) {
      // The one place besides the run's end that catches a fault: a reply
      // that overflowed or carried a wrong type mark is asked for again.
      if (failure.code() != fault::Overflow && failure.code() != fault::TypeMismatch) throw;
      refuseReply(faultMessage(failure.code()));
    }
  }
}

void ConsoleQuestion::refuseReply(std::string_view message) {
  constexpr OutputChannel kScreen = OutputChannel::Screen;
  // An empty item with a line end gives the blank row between the refused reply and the messages.
  output_.request(kScreen, {textItem("", ItemEnd::LineEnd)});
  if (!message.empty()) output_.request(kScreen, {textItem(message, ItemEnd::LineEnd)});
  output_.request(kScreen, {textItem(faultMessage(message::RedoFromStart), ItemEnd::LineEnd)});
}

EditEffect ConsoleQuestion::placeTypeAhead(ReplyState& state, Key first) {
  std::string run(1, static_cast<char>(first.code));
  while (run.size() < kTypeAheadRun) {
    // The key is only looked at here, so an editing key that stops the run stays queued for the
    // main loop. The next() below then removes a key already known to be there and does not wait.
    const std::optional<Key> waiting = keys_.waitingKey();
    if (!waiting || !placesCharacter(*waiting)) break;
    run.push_back(static_cast<char>(waiting->code));
    keys_.next();
  }
  return placeRun(state, run);
}

std::string ConsoleQuestion::readReply() {
  ScreenChannel& screen = output_.screen();
  TypingSurface& typing = output_.typing();
  constexpr std::string_view kPrompt = "? ";
  screen.put(kPrompt);
  // Answers from a file with the report going to one are drawn nowhere.
  std::optional<ReplyDisplay> shown;
  // Built after the prompt is put, because it takes the column where the reply starts.
  if (typing.drawsReplies()) shown.emplace(typing, kPrompt, screen.column());
  ReplyState state;
  for (;;) {
    // Both are flushed before the wait, so that the prompt and the last edit are out while the
    // user thinks.
    screen.flush();
    typing.flush();
    const NextKey next = keys_.next();
    if (!next.isKey()) {
      if (shown) shown->finish(state);
      raiseFault(next.fault());
    }
    const Key& key = next.key;
    // These are not keys: they redraw the reply and must not reach the editor.
    if (key.name == EditMeaning::Redraw || key.name == EditMeaning::Resized) {
      if (shown && key.name == EditMeaning::Redraw) shown->redraw(state);
      if (shown && key.name == EditMeaning::Resized) shown->resize(state);
      continue;
    }
    const EditEffect effect =
        placesCharacter(key) ? placeTypeAhead(state, key) : applyKey(state, key);
    if (shown) shown->show(state, effect);
    if (effect.bell) typing.control(control::kBell);
    if (effect.breakAsked) {
      // "*Break*" follows the reply on its line.
      if (shown) shown->finish(state);
      // next() hands out the break but leaves it recorded, so this check raises the fault, after
      // the display has been finished.
      keys_.check();
    }
    if (effect.ended) break;
  }
  if (shown) shown->finish(state);
  screen.endReply(state.text);
  return state.text;
}

}  // namespace arcscope
