#include "program/output/line_rules.h"

#include <string_view>

namespace arcscope {

namespace {
constexpr int kZoneWidth = 14;
constexpr std::string_view kZoneOfBlanks = "              ";
static_assert(kZoneOfBlanks.size() == kZoneWidth);
}  // namespace

void fitItem(LineChannel& channel, std::size_t length) {
  const int width = channel.width();
  if (width == kUnlimitedWidth) return;
  // (An item that fits is no longer than the line, so never beyond the
  // longest item of 255.)
  const int column = channel.column();
  if (column <= width && static_cast<std::size_t>(width - column) >= length) return;
  if (column != 0) channel.lineEnd();
}

void zoneAdvance(LineChannel& channel) {
  const int column = channel.column();
  const int blanks = kZoneWidth - column % kZoneWidth;
  const int width = channel.width();
  if (width != kUnlimitedWidth && width - column < blanks + kZoneWidth) {
    if (column != 0) channel.lineEnd();
    return;
  }
  // The blanks go to the channel as one piece: the same bytes as one at a
  // time, for a fraction of the calls.
  channel.put(kZoneOfBlanks.substr(0, static_cast<std::size_t>(blanks)));
}

}  // namespace arcscope
