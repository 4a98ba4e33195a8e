#pragma once

#include "program/console/key.h"

namespace arcscope {

// The keys of a PC keyboard that reach a terminal program as escape
// sequences, named as on the PC.
enum class PcKey {
  Up,
  Down,
  Left,
  Right,
  Home,
  End,
  Insert,
  Delete,
  PageUp,
  PageDown,
  ShiftTab,
  F1,
  F2,
  F3,
  F4,
  F5,
  F6,
  F7,
  F8,
  F9,
  F10,
  F11,
  F12,
};

// The modifier keys held with a key. `other` is a modifier a PC keyboard
// does not have (Super, Hyper or Meta).
struct Modifiers {
  bool shift = false;
  bool alt = false;
  bool ctrl = false;
  bool other = false;

  friend bool operator==(const Modifiers&, const Modifiers&) = default;
};

// What a key means alone and with Shift, Ctrl or Alt.
struct KeyMeanings {
  Key plain;
  Key shift;
  Key ctrl;
  Key alt;
};

// With several modifiers held the strongest decides: Alt, then Ctrl, then
// Shift. A modifier the PC did not have makes a key the PC could not send:
// ignored.
Key strongestMeaning(const KeyMeanings& meanings, const Modifiers& held);

// A PC key with the modifiers held.
struct PcKeyPress {
  PcKey key = PcKey::F1;
  Modifiers modifiers;

  friend bool operator==(const PcKeyPress&, const PcKeyPress&) = default;
};

// What the key means to the reply editor (see the table in the definition).
Key pcKeyMeaning(PcKeyPress press);

// What the key press is to the keyboard check between steps: Ins is exempt
// from a pause, whatever is held with it; every other key is ordinary.
CheckMeaning pcKeyCheck(PcKeyPress press);

// What Alt with the key that typed `character` means: the bell for a
// letter, a digit, '-' or '=', nothing for any other character.
Key altMeaning(char32_t character);

// What a typed character means: its code in code page 437, or the bell for
// a character the code page lacks.
Key characterKey(char32_t point);

}  // namespace arcscope
