#pragma once

namespace arcscope {

// TT - UT in seconds at a decimal year: the difference between the uniform
// time the Sun's theory runs on and the Earth's rotation, which civil (UTC)
// time follows to within a second. Polynomial fits to the observed values
// from 1941 and to the extrapolation beyond 2005 (Espenak and Meeus, NASA,
// 2006); about 70 seconds now, some 200 by 2100, so an error of a few
// seconds here moves the Sun by less than a ten-thousandth of a degree.
double deltaTSeconds(double decimalYear);

// The decimal year of a Julian day, as the fits above use it.
double decimalYearOf(double julianDay);

}  // namespace arcscope
