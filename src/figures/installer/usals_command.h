#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace arcscope {

// The DiSEqC 1.2 "goto angle" command of a motor: framing E0 (from the
// master, no reply wanted), address 31 (a polar positioner), command 6E,
// then two bytes: the direction in the high nibble, D for west and E for
// east, and the angle in sixteenths of a degree, rounded to the nearest, in
// the 12 bits below it.
using UsalsCommand = std::array<std::uint8_t, 5>;

// The command for `motorAngle` degrees (west of the meridian positive). A
// motor south of the equator faces north, so there west and east swap
// nibbles. An angle of 0 is sent with the west nibble; angles beyond what 12
// bits hold (255.9375) are held at that.
UsalsCommand usalsCommand(double motorAngle, bool southernSite);

// The five bytes in upper-case hex, separated by spaces: "E0 31 6E D0 A3".
std::string usalsText(const UsalsCommand& command);

}  // namespace arcscope
