#pragma once

#include "figures/numeric_model/numeric_types.h"
#include "system/faults/step_line.h"

namespace arcscope {

// The two setting angles of a polar mount, in decimal degrees.
struct MountAngles {
  Single b;  // declination angle
  Single a;  // offset angle
};

// B and A for the latitude phi (radians), with the stored PI. Six formula
// lines, each announced to steps (530, 540, 550, 590, 600, 610) before it
// runs and each stored once. A site at -phi gets exactly the angles of +phi.
// Faults: fault::IllegalFunctionCall at 530 for |phi| beyond 2^31,
// fault::DivisionByZero at 550 for phi stored as zero.
MountAngles mountAngles(Single phi, Single pi, Steps& steps);

}  // namespace arcscope
