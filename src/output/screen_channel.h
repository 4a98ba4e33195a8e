#pragma once

#include "platform/display.h"
#include "output/line_channel.h"

namespace arcscope {

// The 80-column screen. After the 80th character of a line the column stays
// at 80 with a wrap pending, so the wrap happens only when a further
// character comes and a full line followed by a line end leaves no empty
// line. Redirected, the display gets one byte per character, CR LF for a
// line end and no wrap bytes, but the column is counted just the same so the
// fit rule and the zones come out alike.
class ScreenChannel : public LineChannel {
 public:
  static constexpr int kWidth = 80;

  explicit ScreenChannel(Display& display) : display_(display) {}

  int width() const override { return kWidth; }
  int column() const override { return column_; }
  void put(unsigned char code) override;
  using LineChannel::put;
  void lineEnd() override;

  // The reply editor moved the cursor itself; this is where it left it.
  void setColumn(int column) { column_ = column; }
  Display& display() { return display_; }

 private:
  void wrap();

  Display& display_;
  int column_ = 0;
};

}  // namespace arcscope
