/*
 * Packs a motor angle into the five command bytes and writes such bytes out as hex text.
 */
#include "figures/installer/usals_command.h"

#include <algorithm>
#include <cmath>

namespace arcscope {

namespace {
constexpr std::uint8_t kWest = 0xD;
constexpr std::uint8_t kEast = 0xE;
constexpr long kLargestSixteenths = 0xFFF;
}  // namespace

UsalsCommand usalsCommand(double motorAngle, bool southernSite) {
  // The southern flag inverts the test: -10.1875 at a southern site goes out as west.
  const bool west = (motorAngle >= 0) != southernSite;
  // The cap keeps the count within 12 bits, so its top part cannot spill into the direction
  // nibble: 300 degrees is 4800, held at 4095.
  const long sixteenths = std::min(std::lround(std::fabs(motorAngle) * 16.0), kLargestSixteenths);
  // A rounded zero carries the west nibble wherever the site is.
  const std::uint8_t direction = sixteenths == 0 || west ? kWest : kEast;
  // For 75.5 degrees west the count is 0x4B8, giving the bytes D4 and B8.
  return {0xE0, 0x31, 0x6E, static_cast<std::uint8_t>(direction << 4 | (sixteenths >> 8)),
          static_cast<std::uint8_t>(sixteenths & 0xFF)};
}

std::string usalsText(const UsalsCommand& command) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string text;
  for (const std::uint8_t byte : command) {
    if (!text.empty()) text.push_back(' ');
    text.push_back(kHex[byte >> 4]);
    text.push_back(kHex[byte & 0xF]);
  }
  return text;
}

}  // namespace arcscope
