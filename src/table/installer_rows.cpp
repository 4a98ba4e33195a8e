/*
 * Computes the figures of a table row for one site and one satellite position. Azimuth and
 * elevation come from pointing, or from the line of sight where the latitude is 0, and the compass
 * azimuth and visibility are then taken from that result. Skew and motor angle are worked out
 * separately from the site in degrees, and the motor angle in turn gives the USALS command.
 */
#include "table/installer_rows.h"

#include <cmath>

#include "geometry/angle_units.h"
#include "geometry/site_coordinates.h"
#include "installer/compass_azimuth.h"
#include "installer/lnb_skew.h"
#include "installer/motor_angle.h"
#include "installer/sight_angles.h"

namespace arcscope {

namespace {

// The program's formula lines announce their steps; the table has no
// keyboard check between them.
class QuietSteps : public Steps {
 public:
  void step(StepLine) override {}
};

// Shared by the mount angles and the rows, so both take the equator branch for the same sites.
Single latitudeRadiansOf(const TableSite& site) {
  return latitudeRadians(site.latitudeTyped, storedPi());
}

// Azimuth and elevation from the line of sight, for the equator.
PointingResult sightPointing(SiteDegrees site, double eastLongitude) {
  const EarthVector d = lineOfSight(site, eastLongitude);
  const double phi = radiansOf(site.latitude);
  const double lambda = radiansOf(site.eastLongitude);
  // The line of sight is projected on the site's own east, north and up axes. At latitude 0 and
  // longitude 0 these are simply d.y, d.z and d.x.
  const double east = -std::sin(lambda) * d.x + std::cos(lambda) * d.y;
  const double north = -std::sin(phi) * std::cos(lambda) * d.x -
                       std::sin(phi) * std::sin(lambda) * d.y + std::cos(phi) * d.z;
  const double up = std::cos(phi) * std::cos(lambda) * d.x +
                    std::cos(phi) * std::sin(lambda) * d.y + std::sin(phi) * d.z;
  // With east first, atan2 counts clockwise from north: due west gives -90, which becomes 270.
  // asin reads up as a sine, so d has to be of unit length.
  return {static_cast<Single>(fullTurnRange(degreesOf(std::atan2(east, north)))),
          static_cast<Single>(degreesOf(std::asin(up)))};
}

}  // namespace

MountAngles tableMountAngles(const TableSite& site) {
  const Single phi = latitudeRadiansOf(site);
  if (phi == 0) return {0, 0};
  QuietSteps steps;
  return mountAngles(phi, storedPi(), steps);
}

InstallerRow installerRow(const TableSite& site, const ArcPosition& position, double variation) {
  const SiteDegrees degrees = siteDegrees(site);
  // The position counts west as positive, the geometry in double counts east: 107.3 becomes
  // -107.3.
  const double eastLongitude = -static_cast<double>(position.westLongitude);
  const Single phi = latitudeRadiansOf(site);
  QuietSteps steps;
  const PointingResult aim =
      phi == 0 ? sightPointing(degrees, eastLongitude)
               : pointing(position.westLongitude, site.longitudeTyped, phi, storedPi(), steps);
  const SightAngles sight = sightAngles(degrees, eastLongitude);
  const double motor = motorAngle(degrees, eastLongitude);
  // The values follow the order of InstallerRow's fields, so the two have to change together.
  return {position,
          aim,
          compassAzimuth(aim.azimuth, variation),
          lnbSkew(degrees.latitude, sight.hourAngle, sight.declination),
          motor,
          usalsCommand(motor, degrees.latitude < 0),
          aim.elevation > 0};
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
