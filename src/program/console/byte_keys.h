#pragma once

#include "program/console/key.h"

namespace arcscope {

// The key a byte of redirected standard input stands for: codes 32 to 255
// and the control codes that Ctrl+A, D, O, P, Q, S, V, W, X, Y and Z give
// place themselves as characters; the other control codes are the editing
// keys' control-key equivalents, and 27 is Esc.
Key byteKey(unsigned char byte);

// Turns the bytes of redirected standard input into keys, one byte at a
// time. A line feed that does not directly follow a carriage return ends
// the reply as Enter does; the one directly after a carriage return is the
// plain Ctrl+J key. Lives as long as the input, across replies.
class ByteKeyDecoder {
 public:
  Key decode(unsigned char byte);

 private:
  bool afterCarriageReturn_ = false;
};

}  // namespace arcscope
