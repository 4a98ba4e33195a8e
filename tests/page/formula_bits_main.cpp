// The formula lines of random sites, each stored Single as its bits: built
// natively (x87) and for the page (WebAssembly), the two outputs must be the
// same text (formula_bits_case.py compares them).
//
//   formula_bits SITES SEED
//
// One line a site: the site as typed, its mount angles b and a, then the
// azimuth and elevation of the 32 built-in rows and of a random tenth of a
// degree on the arc.

#include <bit>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "tools/companion_options/site_reader.h"
#include "tools/table/arc_positions.h"
#include "tools/table/installer_rows.h"

namespace {

using namespace arcscope;

// splitmix64: the same sequence on every platform.
std::uint64_t nextRandom(std::uint64_t& state) {
  std::uint64_t z = (state += 0x9e3779b97f4a7c15u);
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9u;
  z = (z ^ (z >> 27)) * 0x94d049bb133111ebu;
  return z ^ (z >> 31);
}

// A whole number in [-limit, limit].
long long randomWithin(std::uint64_t& state, long long limit) {
  return static_cast<long long>(nextRandom(state) % static_cast<std::uint64_t>(2 * limit + 1)) -
         limit;
}

std::string bits(Single value) {
  char text[16];
  std::snprintf(text, sizeof text, " %08x", std::bit_cast<std::uint32_t>(value));
  return text;
}

// The site in decimal degrees (4 places) or degrees.minutes (2 places of
// minutes), as the table's --site and --site-dm take it.
std::string siteText(std::uint64_t& state, bool minutes) {
  char text[48];
  if (minutes) {
    const long long lat = randomWithin(state, 8959), lon = randomWithin(state, 17959);
    std::snprintf(text, sizeof text, "%s%lld.%02lld,%s%lld.%02lld", lat < 0 ? "-" : "",
                  std::llabs(lat) / 100, std::llabs(lat) % 100 * 60 / 100, lon < 0 ? "-" : "",
                  std::llabs(lon) / 100, std::llabs(lon) % 100 * 60 / 100);
  } else {
    const long long lat = randomWithin(state, 899999), lon = randomWithin(state, 1800000);
    std::snprintf(text, sizeof text, "%s%lld.%04lld,%s%lld.%04lld", lat < 0 ? "-" : "",
                  std::llabs(lat) / 10000, std::llabs(lat) % 10000, lon < 0 ? "-" : "",
                  std::llabs(lon) / 10000, std::llabs(lon) % 10000);
  }
  return text;
}

std::string pointingBits(const TableSite& site, const ArcPosition& position) {
  try {
    const PointingResult p = tablePointing(site, position);
    return bits(p.azimuth) + bits(p.elevation);
  } catch (...) {
    return " fault";
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fputs("usage: formula_bits SITES SEED\n", stderr);
    return 2;
  }
  const long sites = std::strtol(argv[1], nullptr, 10);
  std::uint64_t state = std::strtoull(argv[2], nullptr, 10);
  const std::vector<ArcPosition> rows = builtInPositions();
  for (long i = 0; i < sites; ++i) {
    const bool minutes = i % 2 == 1;
    const std::string typed = siteText(state, minutes);
    std::string line = typed;
    try {
      const TableSite site =
          readSite(typed, minutes ? SiteForm::DegreesMinutes : SiteForm::Degrees);
      try {
        const MountAngles m = tableMountAngles(site);
        line += bits(m.b) + bits(m.a);
      } catch (...) {
        line += " fault";
      }
      for (const ArcPosition& row : rows) line += pointingBits(site, row);
      const auto tenths = static_cast<int>(randomWithin(state, 1800));
      const ArcPosition arc(static_cast<Single>(-tenths) / 10.0f, tenths, "", "");
      line += pointingBits(site, arc);
    } catch (...) {
      line += " refused";
    }
    std::puts(line.c_str());
  }
  return 0;
}
