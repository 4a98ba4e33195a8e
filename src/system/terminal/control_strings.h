#pragma once

#include <string_view>

namespace arcscope::control {

// Every control string the tools write to a terminal, in one table. A
// terminal that does not know one ignores it.

// The cursor: hidden while the reply is redrawn, shown again after it.
inline constexpr std::string_view kHideCursor = "\x1b[?25l";
inline constexpr std::string_view kShowCursor = "\x1b[?25h";
// Its shape tells the reply editor's mode: a steady block to insert, a
// steady underline to overwrite, and the terminal's own shape afterwards.
inline constexpr std::string_view kBlockCursor = "\x1b[2 q";
inline constexpr std::string_view kUnderlineCursor = "\x1b[4 q";
inline constexpr std::string_view kOwnCursorShape = "\x1b[0 q";
// What a terminal on which replies are drawn needs back at every ending:
// its own cursor shape, and a visible cursor.
inline constexpr std::string_view kCursorBack = "\x1b[0 q\x1b[?25h";
// The start of a cursor movement: CSI, then the count and the direction
// ('A' up, 'B' down, 'C' right, 'D' left).
inline constexpr std::string_view kCsi = "\x1b[";
// Erases from the cursor to the end of the screen: what stood below a reply
// that is drawn afresh after a resize.
inline constexpr std::string_view kEraseBelow = "\x1b[J";

// Bracketed paste: pasted text comes between two marks.
inline constexpr std::string_view kPasteOn = "\x1b[?2004h";
inline constexpr std::string_view kPasteOff = "\x1b[?2004l";
// The kitty keyboard protocol's mode that reports every key as an escape
// code (disambiguated keys, all keys as escape codes, associated text):
// pushed on, and popped off again.
inline constexpr std::string_view kEveryKeyOn = "\x1b[>25u";
inline constexpr std::string_view kEveryKeyOff = "\x1b[<u";

// The keyboard query: the kitty protocol's flags (CSI ? u), then the
// primary device attributes (CSI c), which every terminal answers.
inline constexpr std::string_view kKeyboardQuery = "\x1b[?u\x1b[c";

// The bell.
inline constexpr std::string_view kBell = "\a";

}  // namespace arcscope::control
