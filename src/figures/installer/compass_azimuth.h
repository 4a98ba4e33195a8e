#pragma once

namespace arcscope {

// The bearing a compass shows for a true azimuth where the magnetic
// variation (east positive) is `variation`: the azimuth less the variation,
// in [0, 360).
double compassAzimuth(double trueAzimuth, double variation);

}  // namespace arcscope
