#pragma once

#include <string>
#include <string_view>

namespace arcscope {

// Reads the terminal's answer to the keyboard query: the kitty keyboard
// protocol's CSI ? u, sent together with the primary device attributes
// query CSI c. A terminal with the protocol answers CSI ? flags u first; every
// terminal answers CSI ? ... c, which ends the answer. Keys typed
// meanwhile arrive mixed in, and are kept, in order, for the key decoder.
// Pure: the caller hands over the bytes as they come, in any pieces, and
// stops at the end of the answer or at its own deadline.
class KeyboardQueryAnswer {
 public:
  // Reads the bytes. Those of an answer begun but not finished are held for
  // the next call; every byte after the end of the answer is a key's.
  void feed(std::string_view bytes);

  // At the deadline: the bytes held as a possible answer were a key's.
  void finish();

  // Whether the protocol's answer CSI ? flags u came.
  bool supportsProtocol() const { return supportsProtocol_; }
  // Whether the device attributes answer came: the terminal has answered.
  bool answered() const { return answered_; }
  // The bytes that were neither answer, in the order they came.
  const std::string& keyBytes() const { return keyBytes_; }

 private:
  void read(char byte);
  void endHeld();

  std::string held_;  // ESC, ESC '[', ESC '[' '?' and an answer's parameters
  std::string keyBytes_;
  bool supportsProtocol_ = false;
  bool answered_ = false;
};

}  // namespace arcscope
