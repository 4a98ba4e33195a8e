#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "program/console/key.h"
#include "program/console/terminal_sequences.h"

namespace arcscope {

// How the terminal sends characters beyond ASCII.
enum class InputEncoding {
  Utf8,        // as UTF-8, each turned into its code-page-437 code
  SingleByte,  // one byte each, 128 to 255 placed as their own codes
};

// Turns the bytes a terminal in raw mode sends into the reply editor's keys.
// Pure: it neither reads nor waits; the caller hands over whatever bytes
// arrived, in as many pieces as they came, and gets the same keys.
//
// The bytes read outside a paste:
//
//   input       = { key }
//   key         = sequence | ESC ESC-key | ESC | character | control
//   sequence    = ESC '[' body final           CSI
//               | ESC 'O' body final           SS3
//               | ESC '[' '[' final            Linux console F1 to F5
//   body        = { 0x20 to 0x3F }             digits, ';', ':', marks
//   final       = 0x40 to 0x7E                 ('[' directly after CSI
//                                              starts the Linux form)
//   ESC-key     = any byte but ESC, '[' and 'O', or one UTF-8 character
//   character   = 0x20 to 0x7E | a UTF-8 character
//               | (single-byte input) 0x80 to 0xFF
//   control     = 0x00 to 0x1F but ESC | 0x7F
//
// A sequence means the PC key sequenceKey() gives, with that key's meaning;
// CSI ... u is a key event of the kitty keyboard protocol, with the keys
// appendKittyKeys() gives; a release in either form is no key, and a
// sequence neither knows is consumed whole and ignored. ESC followed
// by another key is Alt with that key (Alt with a letter, a digit, '-' or
// '=' sounds the bell; Alt with anything else is ignored). ESC ESC is the
// Esc key followed by a new start. A character is placed as its code-page-437
// code; one without a code, and malformed UTF-8, sound the bell. Control
// bytes mean what they mean in redirected input (byteKey): 10 is the plain
// Ctrl+J key (no line feed ends a reply here) and 20 (Ctrl+T) is ignored;
// only 127 differs: a terminal's Backspace key sends it.
//
// What each key is to the keyboard check: Ctrl+C (byte 3) is the break;
// Ctrl+Alt+S (ESC 0x13) the pause and Ctrl+Alt+P (ESC 0x10) the printer
// echo, both ignored keys to the editor; Ins is exempt from a pause; the
// kitty protocol's keys as appendKittyKeys() tells; every other key is
// ordinary.
//
// A byte that cannot continue the sequence or character under way ends it
// unfinished, and is then read afresh. An unfinished ESC is the Esc key,
// ESC '[' and ESC 'O' are Alt with '[' (ignored) and with 'O' (the bell),
// a longer unfinished sequence is ignored and an unfinished UTF-8 character
// sounds the bell.
//
// Between CSI 200~ and CSI 201~ (a bracketed paste) every character comes
// out marked as pasted (one without a code as a pasted bell), each line end (CR, LF or CR LF) as
// one pasted Enter, Tab as a pasted Tab; other control bytes, lone ESC bytes and escape sequences
// give no key at all.
class TerminalKeyDecoder {
 public:
  explicit TerminalKeyDecoder(InputEncoding encoding = InputEncoding::Utf8);

  // Decodes the bytes and appends the keys they complete. Bytes of an
  // unfinished sequence or character are held for the next call.
  void feed(std::string_view bytes, std::vector<DecodedKey>& out);

  // Whether held bytes wait to be resolved: the caller calls flush() when
  // about 50 ms pass with no further byte. Inside a paste nothing is
  // resolved by waiting (the paste's end may arrive in pieces), so this is
  // false there.
  bool pending() const;

  // Resolves held bytes as unfinished (see above) and appends the key they
  // give; a lone Esc arrives this way. Does nothing inside a paste.
  void flush(std::vector<DecodedKey>& out);

  // Whether a bracketed paste is under way: its end has not come yet.
  bool inPaste() const { return paste_; }
  // Ends a paste whose end never came; the bytes after it are typed keys.
  void endPaste();

 private:
  enum class State { Ground, Escape, Csi, Ss3, LinuxFunction, Utf8 };

  void read(unsigned char byte, std::vector<DecodedKey>& out);
  void readGround(unsigned char byte, std::vector<DecodedKey>& out);
  void readPasted(unsigned char byte, std::vector<DecodedKey>& out);
  void readEscape(unsigned char byte, std::vector<DecodedKey>& out);
  void readSequence(unsigned char byte, std::vector<DecodedKey>& out);
  void readUtf8(unsigned char byte, std::vector<DecodedKey>& out);
  void startUtf8(unsigned char lead, bool alt, std::vector<DecodedKey>& out);
  void finishSequence(char final, std::vector<DecodedKey>& out);
  void endUnfinished(std::vector<DecodedKey>& out);
  void emitSequence(const EscapeSequence& sequence, std::vector<DecodedKey>& out) const;
  void emit(Key key, std::vector<DecodedKey>& out, CheckMeaning check = CheckMeaning::Ordinary) const;
  void restart();

  InputEncoding encoding_;
  State state_ = State::Ground;
  std::string held_;          // the sequence's body, or the UTF-8 bytes so far
  bool heldTooLong_ = false;  // the body outgrew held_: no key has it
  bool alt_ = false;          // the UTF-8 character under way follows an ESC
  bool paste_ = false;
  bool afterCarriageReturn_ = false;  // in a paste: a LF here ends no line
};

}  // namespace arcscope
