#include "program/console/pc_key.h"

#include <array>
#include <optional>

#include "system/terminal/cp437_glyphs.h"

namespace arcscope {
namespace {

constexpr Key kBell = editKey(EditMeaning::Bell);
constexpr Key kNothing = editKey(EditMeaning::Ignored);

// One row per PcKey, in its order.
//
// Keys that the editor's key table names keep that meaning: Ctrl+Left and
// Ctrl+Right move by words, Ctrl+End erases to the end, Ctrl+Home, Ctrl+PgUp
// and Ctrl+PgDn sound the bell, as do Up, Down, PgUp, PgDn and Shift+Tab;
// F1 to F12 do nothing alone and sound the bell with Shift, Ctrl or Alt.
//
// Decided here, after the PC: Shift does not change the grey keys, so
// Shift+arrows, Shift+Home, End, Ins, Del, PgUp and PgDn mean the plain key.
// Ctrl+Up, Ctrl+Down, Ctrl+Ins, Ctrl+Del, Ctrl+Shift+Tab and Alt with any
// grey key gave the PC's extended codes that the editor has no use for, so
// they are ignored without a sound.
constexpr std::array<KeyMeanings, 23> kMeanings = {{
    {kBell, kBell, kNothing, kNothing},  // Up
    {kBell, kBell, kNothing, kNothing},  // Down
    {editKey(EditMeaning::Left), editKey(EditMeaning::Left), editKey(EditMeaning::WordLeft), kNothing},
    {editKey(EditMeaning::Right), editKey(EditMeaning::Right), editKey(EditMeaning::WordRight), kNothing},
    {editKey(EditMeaning::Home), editKey(EditMeaning::Home), kBell, kNothing},
    {editKey(EditMeaning::End), editKey(EditMeaning::End), editKey(EditMeaning::EraseToEnd), kNothing},
    {editKey(EditMeaning::Insert), editKey(EditMeaning::Insert), kNothing, kNothing},
    {editKey(EditMeaning::Delete), editKey(EditMeaning::Delete), kNothing, kNothing},
    {kBell, kBell, kBell, kNothing},     // PgUp
    {kBell, kBell, kBell, kNothing},     // PgDn
    {kBell, kBell, kNothing, kNothing},  // Shift+Tab: Shift is part of the key
    {kNothing, kBell, kBell, kBell},     // F1
    {kNothing, kBell, kBell, kBell},     // F2
    {kNothing, kBell, kBell, kBell},     // F3
    {kNothing, kBell, kBell, kBell},     // F4
    {kNothing, kBell, kBell, kBell},     // F5
    {kNothing, kBell, kBell, kBell},     // F6
    {kNothing, kBell, kBell, kBell},     // F7
    {kNothing, kBell, kBell, kBell},     // F8
    {kNothing, kBell, kBell, kBell},     // F9
    {kNothing, kBell, kBell, kBell},     // F10
    {kNothing, kBell, kBell, kBell},     // F11
    {kNothing, kBell, kBell, kBell},     // F12
}};
static_assert(kMeanings.size() == static_cast<std::size_t>(PcKey::F12) + 1);

constexpr bool isLetterOrDigit(char32_t c) {
  return (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z') || (c >= U'0' && c <= U'9');
}

}  // namespace

Key strongestMeaning(const KeyMeanings& meanings, const Modifiers& held) {
  if (held.other) return kNothing;
  if (held.alt) return meanings.alt;
  if (held.ctrl) return meanings.ctrl;
  if (held.shift) return meanings.shift;
  return meanings.plain;
}

Key pcKeyMeaning(PcKeyPress press) {
  return strongestMeaning(kMeanings[static_cast<std::size_t>(press.key)], press.modifiers);
}

CheckMeaning pcKeyCheck(PcKeyPress press) {
  return press.key == PcKey::Insert ? CheckMeaning::PauseExempt : CheckMeaning::Ordinary;
}

Key characterKey(char32_t point) {
  const std::optional<unsigned char> code = cp437CodeFor(point);
  return code ? Key{EditMeaning::Character, *code} : kBell;
}

Key altMeaning(char32_t character) {
  // The PC's Alt codes exist for the letter and digit keys and for - and =.
  // Shifted symbols depend on the keyboard layout, so only these characters
  // themselves count.
  const bool hasAltCode = isLetterOrDigit(character) || character == U'-' || character == U'=';
  return hasAltCode ? kBell : kNothing;
}

}  // namespace arcscope
