#include "tools/table/installer_rows.h"

#include <cmath>

#include "figures/geometry/angle_units.h"
#include "figures/geometry/sight_pointing.h"
#include "figures/geometry/site_coordinates.h"
#include "figures/installer/compass_azimuth.h"
#include "figures/installer/lnb_skew.h"
#include "figures/installer/motor_angle.h"
#include "figures/installer/sight_angles.h"

namespace arcscope {

namespace {

// The program's formula lines announce their steps; the table has no
// keyboard check between them.
class QuietSteps : public Steps {
 public:
  void step(StepLine) override {}
};

}  // namespace

MountAngles tableMountAngles(const TableSite& site) {
  if (site.phi == 0) return {0, 0};
  QuietSteps steps;
  return mountAngles(site.phi, storedPi(), steps);
}

PointingResult tablePointing(const TableSite& site, const ArcPosition& position) {
  // On the ellipsoid (--earth wgs84), the line of sight from its site.
  if (site.earth.model != EarthModel::Sphere) {
    return sightPointing(site.degrees, -static_cast<double>(position.westLongitude), site.earth);
  }
  // Two numeric models, on purpose. Off the equator the table gives the
  // interactive program's own azimuth and elevation (Single and Extended,
  // its degrees.minutes site), so that its rows and the program's report
  // agree to the last digit for the same site. At the equator those
  // formulas divide by zero (sin phi is 0 in the azimuth's quotient), so
  // the line of sight in double, which has no such point, takes over; just
  // off the equator the two agree (installer_rows_test.cpp).
  if (site.phi == 0) {
    return sightPointing(site.degrees, -static_cast<double>(position.westLongitude));
  }
  QuietSteps steps;
  return pointing(position.westLongitude, site.westLongitude, site.latitude, storedPi(), steps);
}

InstallerRow installerRow(const TableSite& site, const ArcPosition& position, double variation) {
  const SiteDegrees& degrees = site.degrees;
  if (std::optional<OrbitFigures> orbit = orbitFigures(site, position)) {
    const LookAngles& look = orbit->sight.look;
    const PointingResult aim{static_cast<Single>(look.azimuth),
                             static_cast<Single>(look.elevation)};
    const double motor = motorAngle(degrees, orbit->sight.subsatelliteLongitude);
    InstallerRow row{position,
                     aim,
                     compassAzimuth(look.azimuth, variation),
                     lnbSkew(degrees.latitude, look.hourAngle, look.declination),
                     motor,
                     usalsCommand(motor, degrees.latitude < 0),
                     aboveHorizon(aim),
                     std::nullopt};
    row.orbit = std::move(orbit);
    return row;
  }
  const double eastLongitude = -static_cast<double>(position.westLongitude);
  const PointingResult aim = tablePointing(site, position);
  const SightAngles sight = sightAngles(degrees, eastLongitude);
  const double motor = motorAngle(degrees, eastLongitude);
  return {position,
          aim,
          compassAzimuth(aim.azimuth, variation),
          lnbSkew(degrees.latitude, sight.hourAngle, sight.declination),
          motor,
          usalsCommand(motor, degrees.latitude < 0),
          aboveHorizon(aim),
          std::nullopt};
}

std::vector<InstallerRow> installerRows(const TableSite& site,
                                        const std::vector<ArcPosition>& positions, double variation,
                                        bool visibleOnly) {
  std::vector<InstallerRow> rows;
  for (const ArcPosition& position : positions) {
    InstallerRow row = installerRow(site, position, variation);
    if (row.visible || !visibleOnly) rows.push_back(std::move(row));
  }
  return rows;
}

}  // namespace arcscope
