#include "program/console/terminal_key_decoder.h"

#include <cstddef>
#include <optional>

#include "program/console/byte_keys.h"
#include "program/console/kitty_key_event.h"
#include "program/console/kitty_key_meaning.h"
#include "program/console/pc_key.h"
#include "program/console/terminal_sequences.h"
#include "system/terminal/utf8_character.h"

namespace arcscope {
namespace {

constexpr unsigned char kTab = 9;
constexpr unsigned char kLineFeed = 10;
constexpr unsigned char kCarriageReturn = 13;
constexpr unsigned char kCtrlC = 3;
constexpr unsigned char kCtrlP = 16;
constexpr unsigned char kCtrlS = 19;
constexpr unsigned char kEsc = 27;
constexpr unsigned char kDel = 127;

// Longer than the body of any key a terminal sends (a kitty key event with
// its text included); a longer body is still consumed to its final byte,
// but stands for no key.
constexpr std::size_t kLongestBody = 64;

// A control byte or an ASCII character typed at the terminal.
Key typedByte(unsigned char byte) {
  // A terminal's Backspace key sends 127, which redirected input places as
  // a character.
  if (byte == kDel) return editKey(EditMeaning::Backspace);
  return byteKey(byte);
}

// What a typed control byte is to the keyboard check: Ctrl+C is the break.
CheckMeaning typedByteCheck(unsigned char byte) {
  return byte == kCtrlC ? CheckMeaning::Break : CheckMeaning::Ordinary;
}

// What ESC with a control byte (Ctrl+Alt with a letter) is to the keyboard
// check: terminals without Ctrl+NumLock and Ctrl+PrtSc pause with
// Ctrl+Alt+S and echo to the printer with Ctrl+Alt+P, keys the editor has
// no use for.
CheckMeaning altByteCheck(unsigned char byte) {
  if (byte == kCtrlS) return CheckMeaning::Pause;
  if (byte == kCtrlP) return CheckMeaning::PrinterEcho;
  return CheckMeaning::Ordinary;
}

constexpr bool isControl(unsigned char byte) { return byte < 0x20 || byte == kDel; }
constexpr bool isBody(unsigned char byte) { return byte >= 0x20 && byte <= 0x3F; }
constexpr bool isFinal(unsigned char byte) { return byte >= 0x40 && byte <= 0x7E; }

}  // namespace

TerminalKeyDecoder::TerminalKeyDecoder(InputEncoding encoding) : encoding_(encoding) {}

void TerminalKeyDecoder::feed(std::string_view bytes, std::vector<DecodedKey>& out) {
  for (char byte : bytes) read(static_cast<unsigned char>(byte), out);
}

bool TerminalKeyDecoder::pending() const { return !paste_ && state_ != State::Ground; }

void TerminalKeyDecoder::flush(std::vector<DecodedKey>& out) {
  if (pending()) endUnfinished(out);
}

void TerminalKeyDecoder::endPaste() {
  paste_ = false;
  restart();
}

void TerminalKeyDecoder::read(unsigned char byte, std::vector<DecodedKey>& out) {
  switch (state_) {
    case State::Ground:
      return paste_ ? readPasted(byte, out) : readGround(byte, out);
    case State::Escape:
      return readEscape(byte, out);
    case State::Csi:
    case State::Ss3:
    case State::LinuxFunction:
      return readSequence(byte, out);
    case State::Utf8:
      return readUtf8(byte, out);
  }
}

void TerminalKeyDecoder::readGround(unsigned char byte, std::vector<DecodedKey>& out) {
  if (byte == kEsc) {
    state_ = State::Escape;
  } else if (byte < 0x80) {
    emit(typedByte(byte), out, typedByteCheck(byte));
  } else if (encoding_ == InputEncoding::Utf8) {
    startUtf8(byte, false, out);
  } else {
    emit({EditMeaning::Character, byte}, out);
  }
}

void TerminalKeyDecoder::readPasted(unsigned char byte, std::vector<DecodedKey>& out) {
  // CR, LF and CR LF each end one pasted line.
  const bool secondHalfOfCrLf = byte == kLineFeed && afterCarriageReturn_;
  afterCarriageReturn_ = byte == kCarriageReturn;
  if (byte == kCarriageReturn || byte == kLineFeed) {
    if (!secondHalfOfCrLf) emit(editKey(EditMeaning::Enter), out);
  } else if (byte == kTab) {
    emit(editKey(EditMeaning::Tab), out);
  } else if (byte == kEsc || !isControl(byte)) {
    readGround(byte, out);
  }
}

void TerminalKeyDecoder::readEscape(unsigned char byte, std::vector<DecodedKey>& out) {
  if (paste_) {
    // Only the paste's end matters in pasted text; a pasted ESC gives
    // nothing and the byte after it is read afresh.
    if (byte == '[') {
      state_ = State::Csi;
    } else {
      restart();
      read(byte, out);
    }
    return;
  }
  if (byte == kEsc) {
    emit(editKey(EditMeaning::Escape), out);  // and the second ESC starts anew
  } else if (byte == '[') {
    state_ = State::Csi;
  } else if (byte == 'O') {
    state_ = State::Ss3;
  } else if (byte >= 0x80 && encoding_ == InputEncoding::Utf8) {
    restart();
    startUtf8(byte, true, out);
  } else {
    restart();
    emit(altMeaning(byte), out, altByteCheck(byte));
  }
}

void TerminalKeyDecoder::readSequence(unsigned char byte, std::vector<DecodedKey>& out) {
  const bool justStarted = held_.empty() && !heldTooLong_;
  if (state_ == State::Csi && justStarted && byte == '[') {
    state_ = State::LinuxFunction;
  } else if (isFinal(byte)) {
    finishSequence(static_cast<char>(byte), out);
  } else if (isBody(byte) && state_ != State::LinuxFunction) {
    if (held_.size() < kLongestBody) {
      held_.push_back(static_cast<char>(byte));
    } else {
      heldTooLong_ = true;
    }
  } else {
    endUnfinished(out);
    read(byte, out);
  }
}

void TerminalKeyDecoder::finishSequence(char final, std::vector<DecodedKey>& out) {
  const SequenceForm form = state_ == State::Ss3             ? SequenceForm::Ss3
                            : state_ == State::LinuxFunction ? SequenceForm::LinuxFunction
                                                             : SequenceForm::Csi;
  const EscapeSequence sequence{form, held_, final};
  const PasteMark mark = heldTooLong_ ? PasteMark::None : pasteMark(sequence);

  if (mark == PasteMark::Start) {
    paste_ = true;
    afterCarriageReturn_ = false;
  } else if (mark == PasteMark::End) {
    paste_ = false;
  } else if (!paste_) {
    if (heldTooLong_) {
      emit(editKey(EditMeaning::Ignored), out);
    } else {
      emitSequence(sequence, out);
    }
  }
  // The sequence's parameters live in held_ until here.
  restart();
}

void TerminalKeyDecoder::emitSequence(const EscapeSequence& sequence,
                                      std::vector<DecodedKey>& out) const {
  const bool csi = sequence.form == SequenceForm::Csi;
  if (csi && sequence.final == 'u') {
    const std::optional<KittyKeyEvent> event = parseKittyKeyEvent(sequence.parameters);
    if (event) return appendKittyKeys(*event, out);
    return emit(editKey(EditMeaning::Ignored), out);
  }
  // The kitty protocol reports releases only when asked to; one that comes
  // all the same is no key.
  if (csi && isKeyRelease(sequence.parameters)) return;
  const std::optional<PcKeyPress> press = sequenceKey(sequence);
  if (!press) return emit(editKey(EditMeaning::Ignored), out);
  emit(pcKeyMeaning(*press), out, pcKeyCheck(*press));
}

void TerminalKeyDecoder::startUtf8(unsigned char lead, bool alt, std::vector<DecodedKey>& out) {
  if (utf8Length(lead) == 0) {
    emit(editKey(EditMeaning::Bell), out);
    return;
  }
  state_ = State::Utf8;
  held_.assign(1, static_cast<char>(lead));
  alt_ = alt;
}

void TerminalKeyDecoder::readUtf8(unsigned char byte, std::vector<DecodedKey>& out) {
  if (!isUtf8Continuation(byte)) {
    endUnfinished(out);
    read(byte, out);
    return;
  }
  held_.push_back(static_cast<char>(byte));
  if (held_.size() < utf8Length(static_cast<unsigned char>(held_[0]))) return;

  const std::optional<char32_t> point = decodeUtf8(held_);
  const bool alt = alt_;
  restart();
  if (!point) {
    emit(editKey(EditMeaning::Bell), out);
  } else {
    emit(alt ? altMeaning(*point) : characterKey(*point), out);
  }
}

void TerminalKeyDecoder::endUnfinished(std::vector<DecodedKey>& out) {
  const State state = state_;
  const bool bodyEmpty = held_.empty() && !heldTooLong_;
  restart();
  if (paste_) {
    if (state == State::Utf8) emit(editKey(EditMeaning::Bell), out);
    return;
  }
  switch (state) {
    case State::Ground:
      return;
    case State::Escape:
      return emit(editKey(EditMeaning::Escape), out);
    case State::Csi:
      return emit(bodyEmpty ? altMeaning(U'[') : editKey(EditMeaning::Ignored), out);
    case State::Ss3:
      return emit(bodyEmpty ? altMeaning(U'O') : editKey(EditMeaning::Ignored), out);
    case State::LinuxFunction:
      return emit(editKey(EditMeaning::Ignored), out);
    case State::Utf8:
      return emit(editKey(EditMeaning::Bell), out);
  }
}

void TerminalKeyDecoder::emit(Key key, std::vector<DecodedKey>& out, CheckMeaning check) const {
  out.push_back({key, paste_, check});
}

void TerminalKeyDecoder::restart() {
  state_ = State::Ground;
  held_.clear();
  heldTooLong_ = false;
  alt_ = false;
}

}  // namespace arcscope
