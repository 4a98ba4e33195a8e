#pragma once

#include <optional>
#include <vector>

#include "figures/geometry/mount_angles.h"
#include "figures/geometry/pointing.h"
#include "figures/installer/usals_command.h"
#include "tools/companion_options/table_site.h"
#include "tools/table/arc_positions.h"
#include "tools/table/orbit_figures.h"

namespace arcscope {

// Every figure of one table row.
struct InstallerRow {
  ArcPosition position;
  // The interactive program's own figures for this position and site.
  PointingResult pointing;
  double compassAzimuth = 0;
  double skew = 0;
  double motorAngle = 0;
  UsalsCommand command{};
  // Above the horizon (aboveHorizon, sight_pointing.h).
  bool visible = false;
  // For a position of an element list: its figures at the moment, which
  // the row's pointing, compass, skew and motor are made from.
  std::optional<OrbitFigures> orbit;
};

// The mount angles B and A the program gives for the site's latitude. At
// the equator, where its formulas divide by zero, they are both 0: the
// polar axis lies level, and a dish square to it sweeps the arc overhead.
MountAngles tableMountAngles(const TableSite& site);

// Azimuth and elevation of `position` from `site`: those of the program's
// pointing code on the site as it stores it; at the equator, where that
// divides by zero, from the line of sight in double; on the ellipsoid, from
// its line of sight (sight_pointing.h).
PointingResult tablePointing(const TableSite& site, const ArcPosition& position);

// The row of `position` seen from `site` with the magnetic variation
// `variation` (degrees, east positive), pointed by tablePointing; a
// position of an element list where the orbit model puts it at its moment,
// seen from the site on the WGS 84 ellipsoid (look_angles.h), its motor
// turned to the longitude beneath it.
InstallerRow installerRow(const TableSite& site, const ArcPosition& position, double variation);

// The rows of every position, or of those above the horizon only.
std::vector<InstallerRow> installerRows(const TableSite& site,
                                        const std::vector<ArcPosition>& positions, double variation,
                                        bool visibleOnly);

}  // namespace arcscope
