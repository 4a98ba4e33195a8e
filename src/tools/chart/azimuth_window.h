#pragma once

#include <span>

namespace arcscope {

// The stretch of compass directions the chart shows, left to right. Its
// ends are on compass points (multiples of 45 degrees). `first` may be
// below 0 and `last` above 360: a window with north in the middle runs,
// say, from -45 to 90.
struct AzimuthWindow {
  double first;
  double last;
  // Where the compass circle is cut: every azimuth is shown as the one of
  // its turns that lies from `seam` up to, not including, `seam` + 360.
  double seam;

  // The azimuth in the window's terms: 350 is -10 when the seam is at -180.
  double unwrap(double azimuth) const;
};

// The window for an arc: the compass is cut at north (0) or at south (-180),
// whichever keeps the arc's azimuths closer together (north on a tie), so
// that an arc across north is not torn in two. The ends are the compass
// points at least 5 degrees outside the arc, widened by a compass step on
// the tighter side to at least 90 degrees, and at most the full circle from
// the seam. No azimuths give the southern half, 90 to 270.
//
// When the arc needs the whole circle (a list spread round the globe), the
// circle is cut in the widest gap between the positions in view (those of
// elevation 0 or more; every position when none is), at the compass point
// nearest its middle (the middle itself when no compass point lies in the
// gap), so that no position in view stands at the page's edges. `elevations`
// go with `azimuths`, one for each.
AzimuthWindow chooseAzimuthWindow(std::span<const double> azimuths,
                                  std::span<const double> elevations);

}  // namespace arcscope
