#include "program/console/byte_keys.h"

#include <array>

#include "program/output/control_codes.h"

namespace arcscope {
namespace {

constexpr Key place(unsigned char code) { return {EditMeaning::Character, code}; }

// Codes 0 to 31, each as the control key that gives it.
constexpr std::array<Key, 32> kControlKeys = {
    editKey(EditMeaning::Bell),        // 0   Ctrl+2
    place(1),                      // 1   Ctrl+A
    editKey(EditMeaning::WordLeft),    // 2   Ctrl+B
    editKey(EditMeaning::Break),       // 3   Ctrl+C
    place(4),                      // 4   Ctrl+D
    editKey(EditMeaning::EraseToEnd),  // 5   Ctrl+E
    editKey(EditMeaning::WordRight),   // 6   Ctrl+F
    editKey(EditMeaning::Bell),        // 7   Ctrl+G
    editKey(EditMeaning::Backspace),   // 8   Ctrl+H
    editKey(EditMeaning::Tab),         // 9   Ctrl+I
    editKey(EditMeaning::CtrlJ),       // 10  Ctrl+J
    editKey(EditMeaning::Home),        // 11  Ctrl+K
    editKey(EditMeaning::Bell),        // 12  Ctrl+L
    editKey(EditMeaning::Enter),       // 13  Ctrl+M
    editKey(EditMeaning::End),         // 14  Ctrl+N
    place(15),                     // 15  Ctrl+O
    place(16),                     // 16  Ctrl+P
    place(17),                     // 17  Ctrl+Q
    editKey(EditMeaning::Insert),      // 18  Ctrl+R
    place(19),                     // 19  Ctrl+S
    editKey(EditMeaning::Ignored),     // 20  Ctrl+T: nothing visible
    editKey(EditMeaning::Escape),      // 21  Ctrl+U
    place(22),                     // 22  Ctrl+V
    place(23),                     // 23  Ctrl+W
    place(24),                     // 24  Ctrl+X
    place(25),                     // 25  Ctrl+Y
    place(26),                     // 26  Ctrl+Z
    editKey(EditMeaning::Escape),      // 27  Esc
    editKey(EditMeaning::Right),       // 28  Ctrl+backslash
    editKey(EditMeaning::Left),        // 29  Ctrl+]
    editKey(EditMeaning::Bell),        // 30  Ctrl+^
    editKey(EditMeaning::Bell),        // 31  Ctrl+_
};

constexpr std::array<Key, 256> makeByteKeys() {
  std::array<Key, 256> keys{};
  for (std::size_t byte = 0; byte < keys.size(); ++byte) {
    keys[byte] =
        byte < kControlKeys.size() ? kControlKeys[byte] : place(static_cast<unsigned char>(byte));
  }
  return keys;
}

constexpr std::array<Key, 256> kByteKeys = makeByteKeys();

}  // namespace

Key byteKey(unsigned char byte) { return kByteKeys[byte]; }

Key ByteKeyDecoder::decode(unsigned char byte) {
  // Answer files written with Unix line ends hold a lone line feed after each
  // answer; taken as the plain Ctrl+J key it would never end the reply, and
  // the run would read the whole file into the first one. A line feed after
  // a carriage return is the second half of a CR LF line end and keeps its
  // own meaning, so files with CR LF line ends behave as they always did.
  const bool lineEndsReply = byte == kLineFeed && !afterCarriageReturn_;
  afterCarriageReturn_ = byte == kCarriageReturn;
  return lineEndsReply ? editKey(EditMeaning::Enter) : byteKey(byte);
}

}  // namespace arcscope
