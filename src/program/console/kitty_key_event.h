#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace arcscope {

// One key event of the kitty keyboard protocol, as the parameters of
//
//   CSI code[:shifted[:base]] [; mods[:event]] [; text] u
//
// give it. `code` is the key's own code point, without Shift (Unicode for
// text keys, private-use codes from 57344 for the others).
struct KittyKeyEvent {
  // 1 press, 2 repeat, 3 release.
  enum class Kind { Press = 1, Repeat = 2, Release = 3 };

  char32_t code = 0;
  // The modifier parameter: 1 plus the bits of the keys held (see
  // modifiersOf); 1 when the field is empty or missing.
  unsigned modifiers = 1;
  Kind kind = Kind::Press;
  // The text the key produces, one code point each; empty when not sent.
  std::u32string text;
};

// Reads the parameters (the bytes between CSI and the final 'u'). The
// shifted and base keys are dropped. Nothing for parameters no key event
// has: a private mark, an empty or out-of-range code point, an unknown
// event, more fields than three or more sub-fields than the grammar allows.
std::optional<KittyKeyEvent> parseKittyKeyEvent(std::string_view parameters);

// Whether the parameters of a key's legacy form (CSI 1;m:e A, CSI n;m:e ~)
// carry event 3, the key's release.
bool isKeyRelease(std::string_view parameters);

}  // namespace arcscope
