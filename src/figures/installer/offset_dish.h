#pragma once

namespace arcscope {

// The offset angle of an offset dish from its reflector's outline, in
// degrees: the rim is an ellipse, seen round along the beam, so
// cos(offset) = width / height (1.2 m by 1.3 m gives 22.6). `width` is more
// than 0 and at most `height`.
double reflectorOffset(double width, double height);

// The reflector face's tilt from vertical for a beam aimed at `elevation`,
// the figure an inclinometer laid on the face reads: the elevation less the
// offset angle, positive with the face tilted back (looking up), negative
// tilted forward.
double dishTilt(double elevation, double offsetAngle);

}  // namespace arcscope
