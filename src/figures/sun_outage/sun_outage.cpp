#include "figures/sun_outage/sun_outage.h"

#include <cmath>
#include <optional>

#include "figures/geometry/angle_units.h"
#include "figures/geometry/sight_pointing.h"

namespace arcscope {

namespace {

// The Sun's declination moves at most 0.4 degrees a day; a day whose noon
// declination is farther than this beyond the outage angle from the
// satellite's cannot hold an outage (the angle between two directions is
// never less than the difference of their declinations).
constexpr double kDeclinationMargin = 0.5;
// The scan reaches this far past the candidate days (6 hours of samples),
// for an outage around 00:00 UTC.
constexpr long kScanMargin = SunSight::kStepsPerDay / 4;

CivilDate seasonStartOf(OutageSeason season, int year) {
  return season == OutageSeason::March ? CivilDate{year, 1, 1} : CivilDate{year, 7, 1};
}

CivilDate seasonEndOf(OutageSeason season, int year) {
  return season == OutageSeason::March ? CivilDate{year, 7, 1} : CivilDate{year + 1, 1, 1};
}

double yearStart(int year) { return julianDayOf({year, 1, 1}); }

int daysOfYear(int year) {
  return static_cast<int>(std::lround(yearStart(year + 1) - yearStart(year)));
}

// The Sun's declination at noon of every day of the year, from a track
// whose nodes stand eight days apart (within 5e-4 degrees of ERFA, far
// inside the margin).
std::vector<double> noonDeclinationsOf(int year) {
  const double first = yearStart(year);
  const SunTrack coarse(first, daysOfYear(year), 8);
  std::vector<double> declinations;
  for (int day = 0; day < daysOfYear(year); ++day) {
    declinations.push_back(coarse.declinationAt(first + day + 0.5));
  }
  return declinations;
}

// The season's outage from its passages, each dated by its closest approach.
std::optional<SeasonOutage> seasonFrom(OutageSeason season, int year,
                                       const std::vector<DailyPass>& passes) {
  const CivilDate seasonStart = seasonStartOf(season, year);
  const CivilDate seasonEnd = seasonEndOf(season, year);
  std::optional<SeasonOutage> outage;
  for (const DailyPass& pass : passes) {
    const UtcMinute closest = nearestMinute(pass.closest);
    if (closest.date < seasonStart || !(closest.date < seasonEnd)) continue;
    const bool firstPass = !outage;
    if (firstPass) {
      outage.emplace();
      outage->season = season;
      outage->firstDay = closest.date;
    }
    outage->lastDay = closest.date;
    if (firstPass || pass.closestAngle < outage->peakAngle) {
      outage->peakDay = closest.date;
      outage->peakMinute = closest.minuteOfDay;
      outage->peakAngle = pass.closestAngle;
      outage->peak = outage->days.size();
    }
    if (pass.minutes() > outage->maxMinutes) outage->maxMinutes = pass.minutes();
    outage->days.push_back(pass);
  }
  return outage;
}

}  // namespace

std::string_view seasonName(OutageSeason season) {
  return season == OutageSeason::March ? "march" : "september";
}

SunOutageSearch::SunOutageSearch(SiteDegrees site, int year, double outageAngle,
                                 const EarthChoice& earth)
    : site_(site),
      earth_(earth),
      year_(year),
      outageAngle_(outageAngle),
      track_(yearStart(year) - kTrackMargin, daysOfYear(year) + 2 * kTrackMargin),
      sight_(sitePointOn(site, earth), track_),
      noonDeclinations_(noonDeclinationsOf(year)) {}

const std::vector<SeasonOutage>& SunOutageSearch::outagesOf(double eastLongitude) {
  auto known = found_.find(eastLongitude);
  if (known == found_.end()) known = found_.emplace(eastLongitude, search(eastLongitude)).first;
  return known->second;
}

std::vector<SeasonOutage> SunOutageSearch::search(double eastLongitude) {
  std::vector<SeasonOutage> outages;
  if (!aboveHorizon(sightPointing(site_, eastLongitude, earth_))) return outages;
  const EarthVector satellite = lineOfSightOn(site_, earth_, eastLongitude);
  const double satelliteDeclination = degreesOf(std::asin(satellite.z));
  for (OutageSeason season : {OutageSeason::March, OutageSeason::September}) {
    const long from = dayOfYear(seasonStartOf(season, year_));
    const long to = dayOfYear(seasonEndOf(season, year_));
    std::optional<long> first;
    long last = 0;
    for (long day = from; day < to; ++day) {
      const double declination = noonDeclinations_[static_cast<std::size_t>(day)];
      if (std::fabs(declination - satelliteDeclination) < outageAngle_ + kDeclinationMargin) {
        if (!first) first = day;
        last = day;
      }
    }
    if (!first) continue;
    const auto passes = findPasses(sight_, satellite, sampleOf(*first) - kScanMargin,
                                   sampleOf(last + 1) + kScanMargin, outageAngle_);
    if (auto outage = seasonFrom(season, year_, passes)) outages.push_back(std::move(*outage));
  }
  return outages;
}

long SunOutageSearch::dayOfYear(CivilDate date) const {
  return std::lround(julianDayOf(date) - julianDayOf({year_, 1, 1}));
}

long SunOutageSearch::sampleOf(long dayOfYear) {
  return (kTrackMargin + dayOfYear) * SunSight::kStepsPerDay;
}

}  // namespace arcscope
