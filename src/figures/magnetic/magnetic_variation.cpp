#include "figures/magnetic/magnetic_variation.h"

#include <cmath>
#include <numbers>
#include <vector>

#include "figures/geometry/angle_units.h"

namespace arcscope {

namespace {

// WGS 84.
constexpr double kSemiMajorKm = 6378.137;
constexpr double kFlattening = 1.0 / 298.257223563;
// The model's reference radius.
constexpr double kReferenceRadiusKm = 6371.2;

struct Geocentric {
  double radius;    // km
  double latitude;  // radians
};

Geocentric geocentricOf(double latitude, double height) {
  const double eccentricitySquared = kFlattening * (2.0 - kFlattening);
  const double sinLatitude = std::sin(latitude);
  const double normal =
      kSemiMajorKm / std::sqrt(1.0 - eccentricitySquared * sinLatitude * sinLatitude);
  const double p = (normal + height) * std::cos(latitude);
  const double z = (normal * (1.0 - eccentricitySquared) + height) * sinLatitude;
  const double radius = std::hypot(p, z);
  return {radius, std::asin(z / radius)};
}

// The Schmidt semi-normalised functions P(n, m) of cos(colatitude) and their
// derivatives by the colatitude, for n up to maxDegree, in a triangle
// indexed n * (n + 1) / 2 + m.
struct Legendre {
  std::vector<double> p;
  std::vector<double> dp;
  static std::size_t at(int n, int m) { return static_cast<std::size_t>(n * (n + 1) / 2 + m); }
};

Legendre legendreOf(int maxDegree, double colatitude) {
  const double x = std::cos(colatitude);
  const double s = std::sin(colatitude);
  Legendre l;
  const std::size_t size = Legendre::at(maxDegree + 1, 0);
  l.p.assign(size, 0.0);
  l.dp.assign(size, 0.0);
  l.p[0] = 1.0;
  for (int n = 1; n <= maxDegree; ++n) {
    // The sectoral term from the one below it; the factor differs at n = 1
    // because the m = 0 functions carry no normalisation factor.
    const double factor = n == 1 ? 1.0 : std::sqrt((2.0 * n - 1.0) / (2.0 * n));
    const std::size_t below = Legendre::at(n - 1, n - 1);
    l.p[Legendre::at(n, n)] = factor * s * l.p[below];
    l.dp[Legendre::at(n, n)] = factor * (x * l.p[below] + s * l.dp[below]);
    for (int m = 0; m < n; ++m) {
      const double down1 = std::sqrt(static_cast<double>(n * n - m * m));
      const double back = n >= 2 ? std::sqrt(static_cast<double>((n - 1) * (n - 1) - m * m)) : 0.0;
      const std::size_t one = Legendre::at(n - 1, m);
      const double p2 = n - 2 >= m ? l.p[Legendre::at(n - 2, m)] : 0.0;
      const double dp2 = n - 2 >= m ? l.dp[Legendre::at(n - 2, m)] : 0.0;
      l.p[Legendre::at(n, m)] = ((2.0 * n - 1.0) * x * l.p[one] - back * p2) / down1;
      l.dp[Legendre::at(n, m)] =
          ((2.0 * n - 1.0) * (x * l.dp[one] - s * l.p[one]) - back * dp2) / down1;
    }
  }
  return l;
}

}  // namespace

MagneticField magneticField(const MagneticCoefficients& model, double latitude, double longitude,
                            double height, double decimalYear) {
  const double phi = radiansOf(latitude);
  const double lambda = radiansOf(longitude);
  const Geocentric place = geocentricOf(phi, height);
  const Legendre l = legendreOf(model.maxDegree, std::numbers::pi / 2.0 - place.latitude);
  const double years = decimalYear - model.epoch;

  // The field in the geocentric frame: north, east, down.
  double north = 0.0;
  double east = 0.0;
  double down = 0.0;
  const double ratio = kReferenceRadiusKm / place.radius;
  for (const GaussCoefficient& c : model.rows) {
    const double g = c.g + years * c.gPerYear;
    const double h = c.h + years * c.hPerYear;
    const double scale = std::pow(ratio, c.n + 2);
    const double cosine = std::cos(c.m * lambda);
    const double sine = std::sin(c.m * lambda);
    const std::size_t at = Legendre::at(c.n, c.m);
    north += scale * (g * cosine + h * sine) * l.dp[at];
    east += scale * c.m * (g * sine - h * cosine) * l.p[at];
    down -= scale * (c.n + 1) * (g * cosine + h * sine) * l.p[at];
  }
  east /= std::cos(place.latitude);

  // Back to the geodetic frame: a turn about the east axis by the
  // difference of the two latitudes.
  const double turn = place.latitude - phi;
  return {north * std::cos(turn) - down * std::sin(turn), east,
          north * std::sin(turn) + down * std::cos(turn)};
}

double magneticVariation(const MagneticCoefficients& model, double latitude, double longitude,
                         double decimalYear) {
  const MagneticField field = magneticField(model, latitude, longitude, 0.0, decimalYear);
  return degreesOf(std::atan2(field.east, field.north));
}

bool variationDefined(double latitude) { return std::fabs(latitude) != 90.0; }

}  // namespace arcscope
