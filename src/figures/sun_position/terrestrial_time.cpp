#include "figures/sun_position/terrestrial_time.h"

#include <erfa.h>

#include "figures/sun_position/julian_day.h"

namespace arcscope {

namespace {
constexpr double kTerrestrialMinusAtomic = 32.184;  // seconds
}  // namespace

double leapSecondsAt(double julianDayUtc) {
  const CivilDate date = civilDateOf(julianDayUtc);
  double seconds = 0;
  // A negative status is a date ERFA cannot read (none from civilDateOf);
  // +1 marks a year before 1960 (0 seconds) or past the table's last
  // revision (its last value), both taken as they come.
  if (eraDat(date.year, date.month, date.day, secondsOfDayOf(julianDayUtc) / 86400.0, &seconds) <
      0) {
    return 0;
  }
  return seconds;
}

double terrestrialTimeOf(double julianDayUtc) {
  return julianDayUtc + (leapSecondsAt(julianDayUtc) + kTerrestrialMinusAtomic) / 86400.0;
}

}  // namespace arcscope
