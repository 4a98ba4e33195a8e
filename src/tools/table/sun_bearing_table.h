#pragma once

#include <optional>
#include <string>
#include <vector>

#include "figures/local_time/zone_clock.h"
#include "figures/sun_bearings/sun_day.h"
#include "tools/companion_options/local_date_time.h"
#include "tools/table/installer_table.h"
#include "tools/table/table_cells.h"

namespace arcscope {

// A moment of the Sun is of use for a shadow between these elevations:
// nearer the zenith a vertical's shadow is too short to read its bearing,
// nearer the horizon too long and faint.
inline constexpr double kLowestShadowSun = 5.0;
inline constexpr double kHighestShadowSun = 75.0;
bool shadowUsable(const SunMoment& moment);

// One position in view and the moments that day when the Sun stands on its
// bearing (behind the satellite, seen from the dish) and when a vertical's
// shadow points along it (the Sun on the opposite bearing).
struct SunBearingRow {
  InstallerRow row;
  std::optional<SunMoment> sunInLine;
  std::optional<SunMoment> shadowInLine;
};

// Everything --sun-bearings DATE shows.
struct SunBearingTable {
  InstallerTable installer;
  CivilDate date;
  ZoneClock zone = ZoneClock::utc();
  SunDay day;
  std::vector<SunBearingRow> rows;
};

// The UTC span [start, end) of Julian days that the zone calls `date`.
struct DaySpan {
  double start = 0;
  double end = 0;
};
DaySpan localDaySpan(const ZoneClock& zone, const CivilDate& date);
// The instant (a Julian day, UTC) the zone's clock shows as `moment`; where
// the clocks go back and it shows the moment twice, the first of them.
double utcOfLocal(const ZoneClock& zone, const LocalDateTime& moment);
// "2027-03-05T12:58:41+01:00": the instant, rounded to the second, on the
// zone's clock with its offset then.
std::string localSecondText(const ZoneClock& zone, double julianDayUtc);

// The positions in view of the installer's table (filled as for the
// table) with the day's moments, the Sun's transit, rise and set that day.
SunBearingTable sunBearingTable(const InstallerTable& filled, const CivilDate& date,
                                const ZoneClock& zone);

// The installer's columns of the positions in view with sun_in_line,
// sun_in_line_elevation, shadow_in_line, shadow_in_line_elevation and
// whether each moment is of use for a shadow (sun_in_line_usable,
// shadow_in_line_usable) appended; for JSON the head's sun_transit,
// sun_transit_elevation, sunrise, sunrise_azimuth, sunset and
// sunset_azimuth besides the installer's.
TableCells sunBearingCells(const SunBearingTable& table);
// The 80-column text: the head (the site, the transit, sunrise and sunset,
// the method) and a line per position, times on the zone's clock.
std::string sunBearingText(const SunBearingTable& table);

// What --sun-at DATE-TIME shows: the Sun at a moment of the zone's clock.
struct SunAtMoment {
  TableSite site;
  ZoneClock zone = ZoneClock::utc();
  SunMoment moment;
};
SunAtMoment sunAtMoment(const TableSite& site, const LocalDateTime& at, const ZoneClock& zone);
// The Sun's true azimuth and elevation and the bearing of a vertical's
// shadow, as CSV and JSON give them (one row), and as text.
TableCells sunAtCells(const SunAtMoment& sun);
std::string sunAtText(const SunAtMoment& sun);

}  // namespace arcscope
