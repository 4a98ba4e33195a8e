#pragma once

namespace arcscope {

// The wobble of the Earth's axis at T Julian centuries of TT from J2000, in
// degrees: the nutation in longitude and in obliquity from their four largest
// terms (the Moon's node and the Sun's and Moon's mean longitudes), good to
// about half an arcsecond, and the obliquity of the ecliptic (mean and true).
struct Nutation {
  double longitude = 0;      // delta psi
  double obliquity = 0;      // delta epsilon
  double meanObliquity = 0;  // epsilon 0
  double trueObliquity() const { return meanObliquity + obliquity; }
};

Nutation nutationAt(double centuriesTT);

}  // namespace arcscope
