#include "program/console/kitty_key_meaning.h"

#include <array>
#include <optional>

#include "program/console/byte_keys.h"
#include "program/console/pc_key.h"
#include "program/console/terminal_sequences.h"

namespace arcscope {
namespace {

constexpr Key kNothing = editKey(EditMeaning::Ignored);

// The protocol's codes of keys that have no character of their own.
constexpr char32_t kTab = 9;
constexpr char32_t kEnter = 13;
constexpr char32_t kEscape = 27;
constexpr char32_t kBackspace = 127;
constexpr char32_t kPrivateFirst = 0xE000;
constexpr char32_t kPrivateLast = 0xF8FF;
constexpr char32_t kCapsLock = 57358;
constexpr char32_t kScrollLock = 57359;
constexpr char32_t kNumLock = 57360;
constexpr char32_t kPrintScreen = 57361;
constexpr char32_t kPause = 57362;
constexpr char32_t kKeypadFirst = 57399;  // keypad 0; then 1 to 9, '.', '/', '*', '-', '+'
constexpr char32_t kKeypadEnter = 57414;
constexpr char32_t kKeypadEqual = 57415;
constexpr char32_t kKeypadSeparator = 57416;
constexpr char32_t kKeypadLeft = 57417;  // then Right, Up, Down, PgUp, PgDn, Home, End, Ins, Del
constexpr char32_t kKeypadBegin = 57427;
constexpr char32_t kLeftShift = 57441;  // the first of the modifiers alone
constexpr char32_t kLeftAlt = 57443;
constexpr char32_t kRightAlt = 57449;
constexpr char32_t kLevel3Shift = 57453;   // AltGr
constexpr char32_t kLastModifier = 57454;  // ISO level 5 shift

constexpr unsigned kCapsLockBit = 64;

constexpr std::array<char32_t, 15> kKeypadCharacters = {
    U'0', U'1', U'2', U'3', U'4', U'5', U'6', U'7', U'8', U'9', U'.', U'/', U'*', U'-', U'+'};
constexpr std::array<PcKey, 10> kKeypadGreyKeys = {
    PcKey::Left,     PcKey::Right, PcKey::Up,  PcKey::Down,   PcKey::PageUp,
    PcKey::PageDown, PcKey::Home,  PcKey::End, PcKey::Insert, PcKey::Delete,
};

// The keys held, as the PC had them, and Caps Lock's state.
struct Held {
  Modifiers keys;
  bool capsLock = false;
};

void push(std::vector<DecodedKey>& out, Key key, CheckMeaning check = CheckMeaning::Ordinary) {
  out.push_back({key, false, check});
}

void placeText(const std::u32string& text, std::vector<DecodedKey>& out) {
  for (char32_t point : text) push(out, characterKey(point));
}

constexpr bool isAsciiLetter(char32_t c) {
  return (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z');
}
constexpr char32_t lower(char32_t c) { return c >= U'A' && c <= U'Z' ? c + (U'a' - U'A') : c; }

// The control code Ctrl gives with the key, as a PC keyboard and a terminal
// agree on it. The code is the key's without Shift, so Ctrl+^ arrives as
// Ctrl+Shift+6 and Ctrl+_ as Ctrl+Shift+-.
std::optional<unsigned char> controlCode(char32_t key) {
  if (isAsciiLetter(key)) return static_cast<unsigned char>(lower(key) - U'a' + 1);
  switch (key) {
    case U'[':
      return 27;
    case U'\\':
      return 28;
    case U']':
      return 29;
    case U'2':
    case U'@':
    case U' ':  // terminals send NUL, as for Ctrl+2
      return 0;
    case U'6':
    case U'^':
      return 30;
    case U'-':
    case U'_':
      return 31;
    default:
      return std::nullopt;
  }
}

void ctrlKey(char32_t key, std::vector<DecodedKey>& out) {
  const std::optional<unsigned char> code = controlCode(key);
  if (!code) return push(out, kNothing);
  const Key meaning = byteKey(*code);
  push(out, meaning, meaning.name == EditMeaning::Break ? CheckMeaning::Break : CheckMeaning::Ordinary);
}

// Ctrl+Alt+S and Ctrl+Alt+P are the pause and the printer echo on terminals
// without Ctrl+NumLock and Ctrl+PrtSc; the editor has no use for them.
void ctrlAltKey(char32_t key, std::vector<DecodedKey>& out) {
  const char32_t letter = lower(key);
  const CheckMeaning check = letter == U's'   ? CheckMeaning::Pause
                         : letter == U'p' ? CheckMeaning::PrinterEcho
                                          : CheckMeaning::Ordinary;
  push(out, kNothing, check);
}

// A key that has a character: a letter, a digit, a symbol.
void textKey(const KittyKeyEvent& event, Held held, std::vector<DecodedKey>& out) {
  const Modifiers& keys = held.keys;
  // Systems that make AltGr from Ctrl and Alt send its text with both held.
  if (keys.ctrl && keys.alt && !keys.other && !event.text.empty()) {
    return placeText(event.text, out);
  }
  if (keys.other) return push(out, kNothing);
  if (keys.ctrl && keys.alt) return ctrlAltKey(event.code, out);
  if (keys.ctrl) return ctrlKey(event.code, out);
  if (keys.alt) {
    // A terminal sends ESC with the shifted character, and only letters keep
    // their Alt code when shifted.
    const bool shiftedSymbol = keys.shift && !isAsciiLetter(event.code);
    return push(out, shiftedSymbol ? kNothing : altMeaning(event.code));
  }
  if (!event.text.empty()) return placeText(event.text, out);

  // No text sent: the key's own character, where it does not depend on
  // the keyboard layout.
  if (event.code < 0x20 || (event.code >= 0x7F && event.code < 0xA0)) return push(out, kNothing);
  if (isAsciiLetter(event.code)) {
    const bool upper = keys.shift != held.capsLock;
    return push(out, characterKey(upper ? event.code - (U'a' - U'A') : event.code));
  }
  push(out, keys.shift ? kNothing : characterKey(event.code));
}

// Enter, Backspace and Esc mean the same with Shift or Ctrl as the bytes a
// terminal sends for them; Alt sends ESC before them, which is ignored.
constexpr KeyMeanings kEnterMeanings = {editKey(EditMeaning::Enter), editKey(EditMeaning::Enter),
                                        editKey(EditMeaning::Enter), kNothing};
constexpr KeyMeanings kBackspaceMeanings = {editKey(EditMeaning::Backspace),
                                            editKey(EditMeaning::Backspace),
                                            editKey(EditMeaning::Backspace), kNothing};
constexpr KeyMeanings kEscapeMeanings = {editKey(EditMeaning::Escape), editKey(EditMeaning::Escape),
                                         editKey(EditMeaning::Escape), kNothing};

std::optional<Key> editingKey(char32_t code, const Modifiers& keys) {
  switch (code) {
    case kEnter:
      return strongestMeaning(kEnterMeanings, keys);
    case kBackspace:
      return strongestMeaning(kBackspaceMeanings, keys);
    case kEscape:
      return strongestMeaning(kEscapeMeanings, keys);
    case kTab:
      // With Shift it is the Shift+Tab key, as CSI Z would give it.
      if (keys.shift) return pcKeyMeaning({PcKey::ShiftTab, keys});
      return strongestMeaning(
          {editKey(EditMeaning::Tab), editKey(EditMeaning::Tab), editKey(EditMeaning::Tab), kNothing}, keys);
    default:
      return std::nullopt;
  }
}

void keypadKey(const KittyKeyEvent& event, const Modifiers& keys, std::vector<DecodedKey>& out) {
  const char32_t code = event.code;
  if (code == kKeypadEnter) return push(out, strongestMeaning(kEnterMeanings, keys));
  if (code >= kKeypadLeft && code < kKeypadBegin) {
    const PcKeyPress press{kKeypadGreyKeys[code - kKeypadLeft], keys};
    return push(out, pcKeyMeaning(press), pcKeyCheck(press));
  }
  if (code == kKeypadBegin || keys.ctrl || keys.alt || keys.other) return push(out, kNothing);
  if (!event.text.empty()) return placeText(event.text, out);
  const char32_t character = code == kKeypadEqual       ? U'='
                             : code == kKeypadSeparator ? U','
                                                        : kKeypadCharacters[code - kKeypadFirst];
  push(out, characterKey(character));
}

// Alt alone (AltGr too) is exempt from a pause; Shift and Ctrl alone are
// modifiers, and so are Super, Hyper and Meta, which change no key by
// themselves either.
CheckMeaning loneModifierCheck(char32_t code) {
  const bool alt = code == kLeftAlt || code == kRightAlt || code == kLevel3Shift;
  return alt ? CheckMeaning::PauseExempt : CheckMeaning::Modifier;
}

// The keys of the private-use range: locks, Pause, PrtSc, the keypad, the
// modifiers alone, and keys a PC keyboard does not have (F13 and beyond,
// Menu, media keys), which are ignored.
void privateKey(const KittyKeyEvent& event, const Modifiers& keys, std::vector<DecodedKey>& out) {
  const bool ctrlOnly = keys.ctrl && !keys.alt;
  const bool ctrlAlt = keys.ctrl && keys.alt;
  switch (event.code) {
    case kPause:
      if (ctrlOnly) return push(out, editKey(EditMeaning::Break), CheckMeaning::Break);
      // The PC keyboard's Pause key is Ctrl+NumLock to the machine.
      return push(out, kNothing, keys.alt ? CheckMeaning::AltConsumed : CheckMeaning::Pause);
    case kNumLock:
      if (ctrlOnly) return push(out, kNothing, CheckMeaning::Pause);
      return push(out, kNothing, ctrlAlt ? CheckMeaning::AltConsumed : CheckMeaning::PauseExempt);
    case kPrintScreen:
      return push(out, kNothing, ctrlOnly ? CheckMeaning::PrinterEcho : CheckMeaning::Ordinary);
    case kCapsLock:
    case kScrollLock:
      return push(out, kNothing, CheckMeaning::PauseExempt);
    default:
      break;
  }
  if (event.code >= kKeypadFirst && event.code <= kKeypadBegin) return keypadKey(event, keys, out);
  if (event.code >= kLeftShift && event.code <= kLastModifier) {
    return push(out, kNothing, loneModifierCheck(event.code));
  }
  push(out, kNothing);
}

}  // namespace

void appendKittyKeys(const KittyKeyEvent& event, std::vector<DecodedKey>& out) {
  if (event.kind == KittyKeyEvent::Kind::Release) return;
  const unsigned bits = event.modifiers > 1 ? event.modifiers - 1 : 0;
  const Held held{modifiersOf(event.modifiers), (bits & kCapsLockBit) != 0};
  if (event.code >= kPrivateFirst && event.code <= kPrivateLast) {
    return privateKey(event, held.keys, out);
  }
  if (const std::optional<Key> key = editingKey(event.code, held.keys)) return push(out, *key);
  textKey(event, held, out);
}

}  // namespace arcscope
