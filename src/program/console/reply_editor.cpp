/*
 * Edits one typed reply in memory: applyKey settles the insert mode, then hands the key to a small
 * function that changes ReplyState and returns an EditEffect for the display. Text enters the
 * reply only through placeRun, which both typed keys and whole runs share, so the length limit is
 * enforced in one place. The cursor must lie between 0 and the text's length on entry, and each
 * function leaves it there.
 */
#include "program/console/reply_editor.h"

#include <algorithm>

namespace arcscope {
namespace {

constexpr std::size_t kTabWidth = 8;

bool isWordCharacter(char c) {
  return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

// Reads the length after the key has acted, which is the length before it only while callers leave
// the text alone.
EditEffect unchanged(const ReplyState& state) {
  EditEffect effect;
  effect.lengthBefore = state.text.size();
  return effect;
}

EditEffect changedFrom(std::size_t position, std::size_t lengthBefore) {
  EditEffect effect;
  effect.textChanged = true;
  effect.firstChanged = position;
  effect.lengthBefore = lengthBefore;
  return effect;
}

// Callers make sure a character stands at the position; at the end of the text this would remove
// nothing yet report a change.
EditEffect erase(ReplyState& state, std::size_t position) {
  const std::size_t lengthBefore = state.text.size();
  state.text.erase(position, 1);
  return changedFrom(position, lengthBefore);
}

EditEffect backspace(ReplyState& state) {
  if (state.text.empty()) return unchanged(state);
  // At position 0 there is nothing to the left, so the character under the
  // cursor goes instead.
  if (state.cursor > 0) --state.cursor;
  return erase(state, state.cursor);
}

EditEffect deleteUnderCursor(ReplyState& state) {
  if (state.cursor == state.text.size()) return unchanged(state);
  return erase(state, state.cursor);
}

EditEffect eraseToEnd(ReplyState& state) {
  if (state.cursor == state.text.size()) return unchanged(state);
  const std::size_t lengthBefore = state.text.size();
  state.text.resize(state.cursor);
  return changedFrom(state.cursor, lengthBefore);
}

EditEffect eraseAll(ReplyState& state) {
  // Read before clear(), because the display blanks the positions up to the old length.
  const std::size_t lengthBefore = state.text.size();
  state.cursor = 0;
  if (state.text.empty()) return unchanged(state);
  state.text.clear();
  return changedFrom(0, lengthBefore);
}

EditEffect right(ReplyState& state) {
  // At the end the key types a space, so a reply of 255 characters answers it with the bell.
  if (state.cursor == state.text.size()) return placeRun(state, " ");
  ++state.cursor;
  return unchanged(state);
}

EditEffect left(ReplyState& state) {
  if (state.cursor > 0) --state.cursor;
  return unchanged(state);
}

// Skips separators first, then the word before them: in "AB, CD  " from 8 it passes the spaces to
// 6, then stops at 4, on the C.
EditEffect wordLeft(ReplyState& state) {
  std::size_t p = state.cursor;
  while (p > 0 && !isWordCharacter(state.text[p - 1])) --p;
  while (p > 0 && isWordCharacter(state.text[p - 1])) --p;
  state.cursor = p;
  return unchanged(state);
}

// Leaves the current word first, then the separators, so it lands on the next word's start or at
// the end: in "AB CD" from 0 to 3, then to 5.
EditEffect wordRight(ReplyState& state) {
  const std::size_t end = state.text.size();
  std::size_t p = state.cursor;
  while (p < end && isWordCharacter(state.text[p])) ++p;
  while (p < end && !isWordCharacter(state.text[p])) ++p;
  state.cursor = p;
  return unchanged(state);
}

EditEffect moveTo(ReplyState& state, std::size_t position) {
  state.cursor = position;
  return unchanged(state);
}

EditEffect tab(ReplyState& state) {
  // Tab stops count from the start of the reply, not from the screen column.
  const std::size_t spaces = kTabWidth - state.cursor % kTabWidth;
  return placeRun(state, std::string(spaces, ' '));
}

EditEffect endReply(ReplyState& state) {
  EditEffect effect = moveTo(state, state.text.size());
  effect.ended = true;
  return effect;
}

EditEffect askBreak(ReplyState& state) {
  EditEffect effect = moveTo(state, state.text.size());
  effect.breakAsked = true;
  return effect;
}

EditEffect bell(const ReplyState& state) {
  EditEffect effect = unchanged(state);
  effect.bell = true;
  return effect;
}

// Whether the key sets the mode back to overwrite before it acts.
bool endsInsertMode(EditMeaning name) {
  switch (name) {
    case EditMeaning::Enter:
    case EditMeaning::Escape:
    case EditMeaning::Left:
    case EditMeaning::Right:
    case EditMeaning::Home:
    case EditMeaning::End:
    case EditMeaning::WordLeft:
    case EditMeaning::WordRight:
    case EditMeaning::EraseToEnd:
    case EditMeaning::CtrlJ:
      return true;
    // Insert must stay out of the list: with the mode cleared first, its toggle could only ever
    // turn inserting on.
    default:
      return false;
  }
}

}  // namespace

EditEffect placeRun(ReplyState& state, std::string_view characters) {
  const std::size_t length = state.text.size();
  const std::size_t runEnd = state.cursor + characters.size();
  // Overwriting 10 characters at 245 of 255 ends at 255 and fits; 6 at 250 would end at 256 and
  // are refused.
  const std::size_t grownLength =
      state.insert ? length + characters.size() : std::max(length, runEnd);
  if (grownLength > kReplyLimit) return bell(state);
  if (characters.empty()) return unchanged(state);

  if (state.insert) {
    state.text.insert(state.cursor, characters);
  } else {
    // Overwrites what is left and appends the rest: "xyz" at 2 in "ABCD" replaces two characters
    // and gives "ABxyz".
    state.text.replace(state.cursor, std::min(characters.size(), length - state.cursor),
                       characters);
  }
  const std::size_t first = state.cursor;
  state.cursor = runEnd;
  return changedFrom(first, length);
}

EditEffect applyKey(ReplyState& state, Key key) {
  // Happens even when the key then finds nothing to move or erase.
  if (endsInsertMode(key.name)) state.insert = false;

  switch (key.name) {
    case EditMeaning::Character: {
      const char placed = static_cast<char>(key.code);
      // The view points at a local, which is enough because placeRun copies the characters into
      // the text before it returns.
      return placeRun(state, std::string_view(&placed, 1));
    }
    case EditMeaning::Enter:
      return endReply(state);
    case EditMeaning::Escape:
      return eraseAll(state);
    case EditMeaning::Backspace:
      return backspace(state);
    case EditMeaning::Delete:
      return deleteUnderCursor(state);
    case EditMeaning::Left:
      return left(state);
    case EditMeaning::Right:
      return right(state);
    case EditMeaning::Home:
      return moveTo(state, 0);
    case EditMeaning::End:
      return moveTo(state, state.text.size());
    case EditMeaning::WordLeft:
      return wordLeft(state);
    case EditMeaning::WordRight:
      return wordRight(state);
    case EditMeaning::EraseToEnd:
      return eraseToEnd(state);
    case EditMeaning::Insert:
      state.insert = !state.insert;
      return unchanged(state);
    case EditMeaning::Tab:
      return tab(state);
    case EditMeaning::Break:
      return askBreak(state);
    case EditMeaning::Bell:
      return bell(state);
    case EditMeaning::CtrlJ:
    case EditMeaning::Ignored:
    case EditMeaning::Redraw:
    case EditMeaning::Resized:
      break;
  }
  return unchanged(state);
}

}  // namespace arcscope
