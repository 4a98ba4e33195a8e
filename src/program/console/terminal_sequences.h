#pragma once

#include <optional>
#include <string_view>

#include "program/console/pc_key.h"

namespace arcscope {

// The three ways a key's escape sequence starts: CSI (ESC '['), SS3
// (ESC 'O') and the Linux console's ESC '[' '[' of F1 to F5.
enum class SequenceForm { Csi, Ss3, LinuxFunction };

// One complete escape sequence: its form, the bytes between the start and
// the final byte (parameters such as "1;5", or nothing) and the final byte.
struct EscapeSequence {
  SequenceForm form = SequenceForm::Csi;
  std::string_view parameters;
  char final = 0;
};

// The PC key a sequence stands for, or none when it stands for no key this
// table knows. The forms, with m the modifier parameter:
//   CSI A B C D, SS3 A B C D           Up, Down, Right, Left
//   CSI H F, SS3 H F                   Home, End
//   CSI Z                              Shift+Tab
//   CSI P Q R S, SS3 P Q R S           F1 to F4
//   CSI [ A to CSI [ E                 F1 to F5 (Linux console)
//   CSI 1;m X, SS3 1;m X               a letter form X above with modifiers
//   CSI m X, SS3 m X                   the same as older terminals send it
//   CSI n~, CSI n;m~                   1 Home, 2 Ins, 3 Del, 4 End, 5 PgUp,
//                                      6 PgDn, 7 Home, 8 End, 11 to 15 F1 to
//                                      F5, 17 to 21 F6 to F10, 23 F11, 24 F12
// A parameter may carry sub-parameters after ':', which are dropped. The
// kitty protocol's key events, CSI code;m u, are read apart
// (parseKittyKeyEvent); its other keys keep the forms above.
std::optional<PcKeyPress> sequenceKey(const EscapeSequence& sequence);

// The keys held according to a modifier parameter: 1 plus Shift 1, Alt 2,
// Ctrl 4, Super 8, Hyper 16, Meta 32, Caps Lock 64, Num Lock 128. The lock
// keys change nothing; 0 (no parameter) means no modifier.
Modifiers modifiersOf(unsigned parameter);

// Bracketed paste: CSI 200~ starts pasted text and CSI 201~ ends it.
enum class PasteMark { None, Start, End };
PasteMark pasteMark(const EscapeSequence& sequence);

}  // namespace arcscope
