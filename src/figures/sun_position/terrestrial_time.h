#pragma once

namespace arcscope {

// Terrestrial Time (TT), the uniform clock of the Earth's and the Sun's
// motion, at an instant of UTC, both as Julian days: UTC plus ERFA's table
// of leap seconds (TAI - UTC, eraDat) plus the fixed 32.184 seconds of TT -
// TAI. Before 1960, where UTC and the table begin, TAI - UTC is taken as 0,
// which leaves TT a few seconds from the true clock of those years (the Sun
// moves 0.0001 degrees in 9 seconds); after the table's last leap second its
// last value holds, as a forecast.
double terrestrialTimeOf(double julianDayUtc);

// TAI - UTC in seconds at an instant of UTC, from ERFA's table.
double leapSecondsAt(double julianDayUtc);

}  // namespace arcscope
