/*
 * Makes all the numbers of a site from its two typed Singles in one constructor, and writes them
 * out as text with hemisphere letters. The two texts differ in sign handling, as the typed
 * longitude is west positive and the decimal one east positive.
 */
#include "tools/companion_options/table_site.h"

#include <cmath>
#include <cstdio>

#include "figures/geometry/site_coordinates.h"

namespace arcscope {

namespace {

// A decimal value with `places` decimals and its hemisphere letter.
std::string withLetter(double value, int places, char positive, char negative) {
  char text[32];
  // The letter carries the sign, so the number is printed without one. Zero takes the positive
  // letter, N or E.
  std::snprintf(text, sizeof text, "%.*f%c", places, std::fabs(value),
                value < 0 ? negative : positive);
  return text;
}

}  // namespace

// `latitude` is made from phi and `degrees` from westLongitude, so those two must stay declared
// earlier in the struct.
TableSite::TableSite(Single latitudeTypedIn, Single longitudeTypedIn)
    : latitudeTyped(latitudeTypedIn),
      longitudeTyped(longitudeTypedIn),
      phi(latitudeRadians(latitudeTypedIn, storedPi())),
      westLongitude(decimalDegrees(longitudeTypedIn)),
      latitude(latitudeRatios(phi)),
      degrees{static_cast<double>(decimalDegrees(latitudeTypedIn)),
              -static_cast<double>(westLongitude)} {}

std::string siteDegreesText(const TableSite& site) {
  return withLetter(site.degrees.latitude, 4, 'N', 'S') + " " +
         withLetter(site.degrees.eastLongitude, 4, 'E', 'W');
}

std::string siteDegreesMinutesText(const TableSite& site) {
  return withLetter(site.latitudeTyped, 2, 'N', 'S') + " " +
         withLetter(-static_cast<double>(site.longitudeTyped), 2, 'E', 'W');
}

std::string siteHeadText(const TableSite& site) {
  return siteDegreesText(site) + " (DEGREES.MINUTES " + siteDegreesMinutesText(site) + ")";
}

}  // namespace arcscope
