#include "figures/local_time/zone_clock.h"

#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <regex>

namespace arcscope {

namespace {

std::string databaseDirectory() {
  const char* directory = std::getenv("TZDIR");
  return directory != nullptr && *directory != '\0' ? directory : "/usr/share/zoneinfo";
}

// A zone file of the database: it starts with the magic "TZif".
bool isZoneFile(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  char magic[4] = {};
  return file.read(magic, 4) && std::string_view(magic, 4) == "TZif";
}

void useZone(const std::string& value) {
  ::setenv("TZ", value.c_str(), 1);
  ::tzset();
}

// A POSIX rule: a name of three letters or more (or one in <>), its
// offset, then optionally the summer name, its offset and the two dates of
// change.
bool isPosixRule(const char* text) {
  static const std::regex rule(
      "(<[A-Za-z0-9+-]{3,}>|[A-Za-z]{3,})[+-]?[0-9]{1,2}(:[0-9]{2}){0,2}"
      "((<[A-Za-z0-9+-]{3,}>|[A-Za-z]{3,})([+-]?[0-9]{1,2}(:[0-9]{2}){0,2})?"
      "(,[A-Za-z0-9./:+-]+,[A-Za-z0-9./:+-]+)?)?");
  return std::regex_match(text, rule);
}

constexpr const char* kSystemZoneFile = "/etc/localtime";

// A zone file's name in the database ("Europe/Paris" for a path ending in
// zoneinfo/Europe/Paris); the system's file by the name its link gives, or
// by its path when it is a copy.
std::string zoneNameOf(const std::string& path) {
  std::string named = path;
  if (path == kSystemZoneFile) {
    char target[4096];
    const ssize_t length = ::readlink(kSystemZoneFile, target, sizeof target - 1);
    if (length > 0) named.assign(target, static_cast<std::size_t>(length));
  }
  const std::size_t at = named.find("zoneinfo/");
  return at == std::string::npos ? named : named.substr(at + 9);
}

// A TZ that names a zone file by its whole path (":/etc/localtime",
// "/usr/share/zoneinfo/Europe/Paris"), as the C library reads it.
std::optional<std::string> zoneFilePath(std::string_view tz) {
  const std::string path(tz.starts_with(':') ? tz.substr(1) : tz);
  if (path.empty() || path.front() != '/' || !isZoneFile(path)) return std::nullopt;
  return path;
}

}  // namespace

std::optional<ZoneClock> ZoneClock::named(std::string_view name) {
  const std::string zone(name.starts_with(':') ? name.substr(1) : name);
  if (zone == "UTC" || zone == "Etc/UTC") return utc();
  if (zone.empty() || zone.front() == '/' || zone.find("..") != std::string::npos) {
    return std::nullopt;
  }
  const std::string path = databaseDirectory() + "/" + zone;
  if (!isZoneFile(path)) return std::nullopt;
  // The C library reads the file by its whole path, the one just checked.
  useZone(":" + path);
  return ZoneClock(zone, false);
}

std::optional<ZoneClock> ZoneClock::ofEnvironment() {
  const char* tz = std::getenv("TZ");
  if (tz != nullptr && *tz != '\0') {
    if (auto zone = named(tz)) return zone;
    if (const std::optional<std::string> path = zoneFilePath(tz)) {
      useZone(":" + *path);
      return ZoneClock(zoneNameOf(*path), false);
    }
    if (!isPosixRule(tz)) return std::nullopt;
    useZone(tz);
    return ZoneClock(tz, false);
  }
  if (!isZoneFile(kSystemZoneFile)) return utc();
  const std::string system = zoneNameOf(kSystemZoneFile);
  if (system == "UTC" || system == "Etc/UTC") return utc();
  ::unsetenv("TZ");
  ::tzset();
  return ZoneClock(system, false);
}

LocalMinute ZoneClock::at(double julianDayUtc) const {
  if (utc_) {
    const UtcMinute minute = nearestMinute(julianDayUtc);
    return {minute.date, minute.minuteOfDay, 0, "UTC"};
  }
  const auto minutes = std::llround((julianDayUtc - kUnixEpochJulianDay) * 1440.0);
  const auto seconds = static_cast<std::time_t>(minutes * 60);
  std::tm local{};
  ::localtime_r(&seconds, &local);
  LocalMinute out;
  out.date = {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
  out.minuteOfDay = local.tm_hour * 60 + local.tm_min;
  out.offsetMinutes = static_cast<int>(local.tm_gmtoff / 60);
  out.abbreviation = local.tm_zone != nullptr ? local.tm_zone : "";
  return out;
}

std::string offsetText(int offsetMinutes) {
  const int magnitude = std::abs(offsetMinutes);
  char text[16];
  std::snprintf(text, sizeof text, "%c%02d:%02d", offsetMinutes < 0 ? '-' : '+', magnitude / 60,
                magnitude % 60);
  return text;
}

}  // namespace arcscope
