/*
 * Decides, from a channel's column and width, whether an item needs a fresh line and how far a
 * zone advance moves.
 */
#include "output/line_rules.h"

namespace arcscope {

namespace {
constexpr int kZoneWidth = 14;
constexpr std::size_t kLongestItem = 255;
}  // namespace

void fitItem(LineChannel& channel, std::size_t length) {
  const int width = channel.width();
  if (width == kUnlimitedWidth) return;
  const int column = channel.column();
  if (length <= kLongestItem && column <= width &&
      static_cast<std::size_t>(width - column) >= length) {
    return;
  }
  // At column 0 a line end would only leave an empty line, so an overlong item starts there.
  if (column != 0) channel.lineEnd();
}

void zoneAdvance(LineChannel& channel) {
  const int column = channel.column();
  const int blanks = kZoneWidth - column % kZoneWidth;
  const int width = channel.width();
  // At column 60 of 80, 10 blanks would reach column 70, but the 20 columns left are fewer than 10
  // + 14, so the line ends instead.
  if (width != kUnlimitedWidth && width - column < blanks + kZoneWidth) {
    if (column != 0) channel.lineEnd();
    return;
  }
  for (int i = 0; i < blanks; ++i) channel.put(' ');
}

}  // namespace arcscope
