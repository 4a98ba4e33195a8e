/*
 * Turns zone names, TZ values and zone file paths into clocks, and instants into local dates and
 * minutes. A name passes through lookUp, which vets it before readZoneAt opens a file; both answer
 * with a ReadZone, so the caller decides how to fail. ZoneClock::named throws for a missing zone
 * and a refused one alike, while ofTz takes a missing one as leave to try the value as a TZ rule.
 * A clock without rules is UTC.
 */
#include "figures/local_time/zone_clock.h"

#include <fcntl.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>

#include "figures/local_time/tzif_format.h"
#include "figures/local_time/zone_file.h"
#include "system/faults/tool_error.h"
#include "system/terminal/shown_input.h"

namespace arcscope {

namespace {

[[noreturn]] void refuse(const std::string& message) {
  throw ToolError(ToolFailure::Usage, message);
}

bool isUtcName(std::string_view name) { return name == "UTC" || name == "Etc/UTC"; }

// The characters of the database's names: "America/Port-au-Prince",
// "Etc/GMT+5", "America/Argentina/ComodRivadavia".
bool isZoneNameCharacter(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '/' ||
         c == '_' || c == '-' || c == '+' || c == '.';
}

// A zone file's name in the database ("Europe/Paris" for a path ending in
// zoneinfo/Europe/Paris), or the path itself.
std::string zoneNameOfPath(std::string_view path) {
  // The last "zoneinfo/" counts, and 9 is its length: "/usr/share/zoneinfo/Asia/Kathmandu" gives
  // "Asia/Kathmandu".
  const std::size_t at = path.rfind("zoneinfo/");
  return std::string(at == std::string_view::npos ? path : path.substr(at + 9));
}

// A zone looked for: its clock, or whether no file is there, and why the
// file is refused (quoting its path).
struct ReadZone {
  std::optional<ZoneClock> clock;
  bool missing = false;  // no such file
  std::string refusal;   // why the file is refused, quoting the path
};

// The zone file at `path`, its clock named `name`.
ReadZone readZoneAt(const std::string& path, const std::string& name, const SystemCalls& calls) {
  ReadZone read;
  const ZoneFileBytes file = readZoneFile(path, calls);
  const std::string shownPath = shownInput(path);
  // These errors mean that no such zone exists: "Europe/Berlin/Extra" gives ENOTDIR, since Berlin
  // is a file. Others, such as EIO, must not set missing, or systemZone would answer a failed read
  // with UTC.
  if (file.error == ENOENT || file.error == ENOTDIR || file.error == ENAMETOOLONG) {
    read.missing = true;
    read.refusal = shownPath + ": " + std::strerror(file.error);
    return read;
  }
  if (file.error != 0) {
    read.refusal = shownPath + ": " + std::strerror(file.error);
    return read;
  }
  if (!file.reason.empty()) {
    read.refusal = shownPath + ": " + file.reason;
    return read;
  }
  std::string reason;
  std::optional<ZoneRules> rules = readTzif(file.bytes, reason);
  if (!rules) {
    read.refusal = shownPath + ": " + reason;
  } else if (rules->leapSeconds > 0) {
    // Judged by the file's content, so a copy under another name is caught too. Only a name that
    // still starts with "right/", as one from a path can, yields a zone to suggest.
    read.refusal =
        shownPath + ": the zone counts leap seconds, which local times do not: give " +
        (name.starts_with("right/") ? quoted(name.substr(6)) : std::string("a zone without them"));
  } else {
    read.clock = ZoneClock(name, std::move(*rules));
  }
  return read;
}

// The zone of the database `name` names (without a leading ":").
ReadZone lookUp(std::string_view name, const ZoneDatabase& database) {
  ReadZone read;
  if (isUtcName(name)) {
    read.clock = ZoneClock::utc();
    return read;
  }
  // Must come before the character check, which lets "/" through. ofTz handles paths itself before
  // calling here.
  if (!name.empty() && name.front() == '/') {
    read.refusal = "is a path, not a zone's name";
    return read;
  }
  // Missing rather than refused, so that ofTz goes on to read "EST5EDT,M3.2.0,M11.1.0", whose
  // commas no zone name has, as a rule.
  if (name.empty() || !std::all_of(name.begin(), name.end(), isZoneNameCharacter)) {
    read.missing = true;
    return read;
  }
  // Compares whole components, so dots within a longer one pass. For "Europe/.." the parts start
  // at 0 and 7; at the last, slash is name.size(), and from then passes it and ends the loop.
  for (std::size_t from = 0; from <= name.size();) {
    const std::size_t slash = std::min(name.find('/', from), name.size());
    if (name.substr(from, slash - from) == "..") {
      read.refusal = "climbs out of the zone database with '..'";
      return read;
    }
    from = slash + 1;
  }
  if (name.starts_with("right/")) {
    read.refusal = "counts leap seconds, which local times do not: give " + quoted(name.substr(6));
    return read;
  }
  const std::string_view plain = name.starts_with("posix/") ? name.substr(6) : name;
  read = readZoneAt(database.directory + "/" + std::string(plain), std::string(plain),
                    *database.calls);
  // A missing zone's text gets no prefix, as both callers word that case themselves.
  if (!read.missing && !read.clock) read.refusal = "cannot be read: " + read.refusal;
  return read;
}

// A zone file's name: the system's by the link to it where it is one (the
// path of a copy), another by its path; then by its place in a zoneinfo
// directory.
std::string zoneNameOfFile(const std::string& path, const ZoneDatabase& database) {
  std::string name = path;
  if (path == database.systemZone) {
    char target[4096];
    // readlinkat writes no terminating null, hence the assign by length. For a plain file it fails
    // with -1 and the path stays the name.
    const ssize_t length =
        database.calls->readlinkat(AT_FDCWD, path.c_str(), target, sizeof target - 1);
    if (length > 0) name.assign(target, static_cast<std::size_t>(length));
  }
  return shownInput(zoneNameOfPath(name));
}

// The system's own zone; UTC where there is none.
ZoneClock systemZone(const ZoneDatabase& database) {
  const std::string name = zoneNameOfFile(database.systemZone, database);
  // Decided by the link's text alone, before the file is opened.
  if (isUtcName(name)) return ZoneClock::utc();
  ReadZone read = readZoneAt(database.systemZone, name, *database.calls);
  if (read.missing) return ZoneClock::utc();
  if (!read.clock) {
    refuse("the system's zone cannot be read: " + read.refusal + "; give TZ or --timezone ZONE");
  }
  return *read.clock;
}

// A TZ value that would be a rule: what is wrong with it is worth saying.
bool looksLikeRule(std::string_view tz) {
  // "Mars/Olympus_Mons" has none of these characters, so its refusal leaves out the rule reader's
  // complaint.
  return tz.find_first_of("0123456789<,") != std::string_view::npos;
}

}  // namespace

ZoneDatabase ZoneDatabase::ofEnvironment() {
  ZoneDatabase database;
  const char* directory = std::getenv("TZDIR");
  if (directory != nullptr && *directory != '\0') database.directory = directory;
  return database;
}

ZoneClock ZoneClock::named(std::string_view name, const ZoneDatabase& database) {
  const std::string_view zone = name.starts_with(':') ? name.substr(1) : name;
  ReadZone read = lookUp(zone, database);
  if (read.clock) return *read.clock;
  if (read.missing) {
    refuse(quoted(name) + " is not a zone of the system's zone database (such as " +
           "Europe/Berlin)");
  }
  refuse(quoted(name) + " " + read.refusal);
}

ZoneClock ZoneClock::ofTz(const char* tz, const ZoneDatabase& database) {
  if (tz == nullptr || *tz == '\0') return systemZone(database);
  const std::string_view value(tz);
  const std::string given = "TZ: " + quoted(value);
  const std::string_view zone = value.starts_with(':') ? value.substr(1) : value;
  // For a path, a missing file is a refusal too: neither UTC nor a rule is tried.
  if (zone.starts_with('/')) {
    const std::string path(zone);
    ReadZone read = readZoneAt(path, zoneNameOfFile(path, database), *database.calls);
    if (!read.clock) refuse(given + " cannot be read: " + read.refusal);
    return *read.clock;
  }
  ReadZone read = lookUp(zone, database);
  if (read.clock) return *read.clock;
  // The database goes first, so a value that is both a zone there and a rule is the zone.
  if (!read.missing) refuse(given + " " + read.refusal + "; give --timezone ZONE");
  std::string reason;
  // Equal sizes mean no ":" was stripped; with one, the value can only be a zone, and reason stays
  // empty.
  if (zone.size() == value.size()) {
    if (std::optional<PosixZoneRule> rule = PosixZoneRule::read(value, reason)) {
      return ZoneClock(std::string(value), ZoneRules{{}, {}, {}, std::move(*rule), 0});
    }
  }
  if (!reason.empty() && looksLikeRule(value)) {
    refuse(given + " is not a zone of the system's zone database, nor a TZ rule: " + reason);
  }
  refuse(given + " is not a zone of the system's zone database; give --timezone ZONE");
}

LocalMinute ZoneClock::at(double julianDayUtc) const {
  if (rules_ == nullptr) {
    const UtcMinute minute = nearestMinute(julianDayUtc);
    return {minute.date, minute.minuteOfDay, 0, "UTC"};
  }
  // Rounds before the offset is looked up, so an instant 10 seconds before a change already gets
  // the new offset.
  const auto minutes = std::llround((julianDayUtc - kUnixEpochJulianDay) * 1440.0);
  const std::int64_t seconds = static_cast<std::int64_t>(minutes) * 60;
  const ZoneOffset offset = rules_->at(seconds);
  const std::int64_t local = seconds + offset.seconds;
  // Division truncates toward zero, so a negative remainder takes one day more: local -1800 gives
  // day -1 and second 84600, which is 23:30 on 31 December 1969.
  const std::int64_t days = local / 86400 - (local % 86400 < 0 ? 1 : 0);
  const auto secondOfDay = static_cast<int>(local - days * 86400);
  LocalMinute out;
  out.date = civilDateOf(kUnixEpochJulianDay + static_cast<double>(days));
  // Offsets may carry seconds, dropped here and in offsetMinutes separately. At -0:44:30 the epoch
  // is second 83730, so minute 1395 (23:15), with an offset of -44.
  out.minuteOfDay = secondOfDay / 60;
  out.offsetMinutes = offset.seconds / 60;
  out.abbreviation = offset.abbreviation;
  return out;
}

std::string offsetText(int offsetMinutes) {
  // The sign is written apart from the digits, since -30 / 60 is 0 and would lose it: -30 gives
  // "-00:30".
  const int magnitude = std::abs(offsetMinutes);
  char text[16];
  std::snprintf(text, sizeof text, "%c%02d:%02d", offsetMinutes < 0 ? '-' : '+', magnitude / 60,
                magnitude % 60);
  return text;
}

}  // namespace arcscope
