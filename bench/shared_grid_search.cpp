// A plain sun outage search, written apart from arcscope's for the bench to
// measure it against (bench/sun_outage.py builds and runs it; it is not
// shipped): the same sphere and outage angle, but a low-precision Sun (the
// Astronomical Almanac's formulas, some 0.01 degrees), computed once per
// 30-second step of a grid shared by every position, each day's samples
// made when a position first needs the day; on each day the Sun's declination brings near
// a position's, a binary search on the samples for the instant the Sun
// passes the position's hour angle, the closest approach by a parabola
// through three samples, and the edges by linear interpolation between the
// samples either side. It writes one line per position and season:
// position, first day, last day, peak day, peak time (HH:MM UTC) and the
// longest day in minutes, for a look beside arcscope's rows.
//
// Usage: shared_grid_search LAT LON YEAR DISH GHZ LIST (decimal degrees,
// north and east positive; LIST a plain list, "97.0W NAME" a line).

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <numbers>
#include <sstream>
#include <string>
#include <vector>

namespace {

constexpr double kDegree = std::numbers::pi / 180;
constexpr double kArcRadius = 1 / 0.15098293;                 // Earth radii, as arcscope's sphere
constexpr double kAstronomicalUnit = 149597870.7 / 6378.137;  // Earth radii
constexpr int kSteps = 2880;                                  // a day of 30 s steps
constexpr double kStep = 1.0 / kSteps;

struct Vec {
  double x, y, z;
};

double dot(Vec a, Vec b) { return a.x * b.x + a.y * b.y + a.z * b.z; }

Vec unit(Vec v) {
  const double n = std::sqrt(dot(v, v));
  return {v.x / n, v.y / n, v.z / n};
}

// Julian day of 00:00 UTC on a Gregorian date.
double julianDay(int y, int m, int d) {
  if (m <= 2) {
    y -= 1;
    m += 12;
  }
  const int a = y / 100;
  return std::floor(365.25 * (y + 4716)) + std::floor(30.6001 * (m + 1)) + d + 2 - a + a / 4 -
         1524.5;
}

void civil(double jd, int& y, int& m, int& d) {
  const double z = std::floor(jd + 0.5);
  const double alpha = std::floor((z - 1867216.25) / 36524.25);
  const double a = z + 1 + alpha - std::floor(alpha / 4);
  const double b = a + 1524;
  const double c = std::floor((b - 122.1) / 365.25);
  const double dd = std::floor(365.25 * c);
  const double e = std::floor((b - dd) / 30.6001);
  d = static_cast<int>(b - dd - std::floor(30.6001 * e));
  m = static_cast<int>(e < 14 ? e - 1 : e - 13);
  y = static_cast<int>(m > 2 ? c - 4716 : c - 4715);
}

// The Sun in the Earth-fixed frame, Earth radii: the Almanac's low-precision
// place, turned by the Greenwich mean sidereal time.
Vec sunAt(double jd, double& declination) {
  const double n = jd - 2451545.0;
  const double l = 280.460 + 0.9856474 * n;
  const double g = (357.528 + 0.9856003 * n) * kDegree;
  const double lambda = (l + 1.915 * std::sin(g) + 0.020 * std::sin(2 * g)) * kDegree;
  const double epsilon = (23.439 - 0.0000004 * n) * kDegree;
  const double r =
      (1.00014 - 0.01671 * std::cos(g) - 0.00014 * std::cos(2 * g)) * kAstronomicalUnit;
  const double ra = std::atan2(std::cos(epsilon) * std::sin(lambda), std::cos(lambda));
  declination = std::asin(std::sin(epsilon) * std::sin(lambda));
  const double gmst = std::fmod(280.46061837 + 360.98564736629 * n, 360.0) * kDegree;
  const double h = gmst - ra;  // the Sun's hour angle at Greenwich
  return {r * std::cos(declination) * std::cos(h), -r * std::cos(declination) * std::sin(h),
          r * std::sin(declination)};
}

struct Grid {
  double start;  // Julian day of sample 0
  Vec site;
  std::vector<std::vector<Vec>> days;
  std::vector<double> noonDeclination;

  Vec at(long k) {
    const long day = k / kSteps;
    std::vector<Vec>& samples = days[static_cast<std::size_t>(day)];
    if (samples.empty()) {
      samples.resize(kSteps);
      double dec = 0;
      for (int i = 0; i < kSteps; ++i) {
        const Vec s = sunAt(start + static_cast<double>(day * kSteps + i) * kStep, dec);
        samples[static_cast<std::size_t>(i)] = unit({s.x - site.x, s.y - site.y, s.z - site.z});
      }
    }
    return samples[static_cast<std::size_t>(k - day * kSteps)];
  }
};

struct Season {
  int first = -1, last = -1, peak = -1;
  double peakTime = 0, peakAngle = 1e9, longest = 0;
};

}  // namespace

int main(int argc, char** argv) {
  if (argc != 7) {
    std::fprintf(stderr, "usage: %s LAT LON YEAR DISH GHZ LIST\n", argv[0]);
    return 2;
  }
  const double lat = std::atof(argv[1]) * kDegree;
  const double lon = std::atof(argv[2]) * kDegree;
  const int year = std::atoi(argv[3]);
  const double dish = std::atof(argv[4]);
  const double ghz = std::atof(argv[5]);
  const double angle = 70 * 0.299792458 / ghz / dish / 2 + 0.25;
  const double cosAngle = std::cos(angle * kDegree);

  std::vector<double> positions;
  std::ifstream list(argv[6]);
  for (std::string line; std::getline(list, line);) {
    std::istringstream words(line);
    std::string first;
    if (!(words >> first) || first.size() < 2) continue;
    const char side = first.back();
    const double degrees = std::atof(first.c_str());
    positions.push_back(side == 'W' || side == 'w' ? -degrees : degrees);
  }

  Grid grid;
  const double yearStart = julianDay(year, 1, 1);
  const int days = static_cast<int>(julianDay(year + 1, 1, 1) - yearStart);
  grid.start = yearStart - 1;
  grid.site = {std::cos(lat) * std::cos(lon), std::cos(lat) * std::sin(lon), std::sin(lat)};
  grid.days.resize(static_cast<std::size_t>(days + 2));
  for (int d = 0; d < days + 2; ++d) {
    double dec = 0;
    sunAt(grid.start + d + 0.5, dec);
    grid.noonDeclination.push_back(dec / kDegree);
  }

  std::map<double, std::string> done;
  std::string out;
  for (const double p : positions) {
    if (auto known = done.find(p); known != done.end()) {
      out += known->second;
      continue;
    }
    const Vec arc{kArcRadius * std::cos(p * kDegree), kArcRadius * std::sin(p * kDegree), 0};
    const Vec sat = unit({arc.x - grid.site.x, arc.y - grid.site.y, arc.z - grid.site.z});
    std::string rows;
    if (dot(sat, grid.site) > 0) {  // above the horizon
      const double satDec = std::asin(sat.z) / kDegree;
      Season seasons[2];
      for (int d = 1; d <= days; ++d) {
        if (std::fabs(grid.noonDeclination[static_cast<std::size_t>(d)] - satDec) > angle + 0.5)
          continue;
        // The day's passing of the satellite's hour angle: the Sun east of
        // it at lo, west of it at hi.
        const auto east = [&](long k) {
          const Vec s = grid.at(k);
          return sat.x * s.y - sat.y * s.x > 0;
        };
        long lo = static_cast<long>(d) * kSteps;
        long hi = lo + kSteps - 1;
        // Turn the day so that it starts east of the satellite.
        long from = lo;
        while (!east(from) && from < hi) from += 60;
        long to = from + kSteps / 2;
        if (east(to)) continue;
        while (to - from > 1) {
          const long mid = (from + to) / 2;
          (east(mid) ? from : to) = mid;
        }
        // The closest sample and the parabola through it and its neighbours.
        long k = dot(sat, grid.at(from)) > dot(sat, grid.at(to)) ? from : to;
        const double a0 = std::acos(std::fmin(1, dot(sat, grid.at(k - 1))));
        const double a1 = std::acos(std::fmin(1, dot(sat, grid.at(k))));
        const double a2 = std::acos(std::fmin(1, dot(sat, grid.at(k + 1))));
        const double bend = a0 - 2 * a1 + a2;
        const double shift = bend > 0 ? 0.5 * (a0 - a2) / bend : 0;
        const double least = (a1 - 0.25 * (a0 - a2) * shift) / kDegree;
        if (least >= angle) continue;
        const double peak = grid.start + (static_cast<double>(k) + shift) * kStep;
        // The edges: walk the samples out, then interpolate the cosine.
        long s = k;
        while (dot(sat, grid.at(s - 1)) > cosAngle) --s;
        long e = k;
        while (dot(sat, grid.at(e + 1)) > cosAngle) ++e;
        const auto cross = [&](long in, long out) {
          const double ci = dot(sat, grid.at(in));
          const double co = dot(sat, grid.at(out));
          return static_cast<double>(in) +
                 static_cast<double>(out - in) * (ci - cosAngle) / (ci - co);
        };
        const double minutes = (cross(e, e + 1) - cross(s, s - 1)) * 30 / 60;
        int y = 0, m = 0, dd = 0;
        civil(peak + 0.5 / 1440, y, m, dd);
        Season& season = seasons[m <= 6 ? 0 : 1];
        const int date = y * 10000 + m * 100 + dd;
        if (y != year) continue;
        if (season.first < 0) season.first = date;
        season.last = date;
        if (least < season.peakAngle) {
          season.peakAngle = least;
          season.peak = date;
          season.peakTime = peak;
        }
        season.longest = std::fmax(season.longest, minutes);
      }
      for (int i = 0; i < 2; ++i) {
        const Season& season = seasons[i];
        if (season.first < 0) continue;
        const double minute = std::floor((season.peakTime + 0.5) * 1440 + 0.5);
        const int ofDay = static_cast<int>(std::fmod(minute, 1440));
        char line[128];
        std::snprintf(line, sizeof line, "%.1f,%s,%d,%d,%d,%02d:%02d,%.1f\n", p,
                      i == 0 ? "march" : "september", season.first, season.last, season.peak,
                      ofDay / 60, ofDay % 60, season.longest);
        rows += line;
      }
    }
    done.emplace(p, rows);
    out += rows;
  }
  std::fwrite(out.data(), 1, out.size(), stdout);
  return 0;
}
