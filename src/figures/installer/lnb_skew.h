#pragma once

namespace arcscope {

// The polarisation skew of an arc position at a site of latitude
// `latitude`, from the position's topocentric hour angle and declination
// (all in degrees): the parallactic angle
//   psi = atan2(sin H, tan(latitude) cos(dec) - sin(dec) cos H),
// the angle between the local vertical and the satellite's own vertical
// (parallel to the Earth's axis) as seen along the line of sight. A
// polarisation is a line, so the result is in (-90, 90]. Positive means
// turn the LNB clockwise as seen from behind the dish looking toward the
// satellite: a satellite west of a northern site's meridian.
double lnbSkew(double latitude, double hourAngle, double declination);

}  // namespace arcscope
