#pragma once

#include <optional>
#include <string>
#include <vector>

#include "figures/local_time/zone_clock.h"
#include "figures/sun_bearings/sun_bearing_day.h"
#include "tools/companion_options/local_date_time.h"
#include "tools/table/installer_table.h"
#include "tools/table/table_cells.h"

namespace arcscope {

// One position in view and the day's moments of its bearing.
struct SunBearingRow {
  InstallerRow row;
  BearingMoments moments;
};

// Everything --sun-bearings DATE shows.
struct SunBearingTable {
  InstallerTable installer;
  CivilDate date;
  ZoneClock zone = ZoneClock::utc();
  SunDay day;
  std::vector<SunBearingRow> rows;
};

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
