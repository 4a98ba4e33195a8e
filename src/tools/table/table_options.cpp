/*
 * Turns the arguments of arcscope-table into a TableOptions and refuses those that do not go
 * together. Each option is a row whose lambda parses one value and writes it straight into the
 * caller's TableOptions, so the rows and that object are tied together while the command line is
 * read. A single value is judged in its lambda, and rules between options are checked only once
 * all of them are known, since they may come in any order. A refusal leaves through refuseUsage as
 * an exception, so the checks return nothing and a TableOptions handed back for a run has passed
 * them all.
 */
#include "tools/table/table_options.h"

#include <vector>

#include "figures/sun_position/julian_day.h"
#include "lists/orbital_elements/omm_record.h"
#include "system/command_line/tool_run.h"
#include "system/faults/tool_error.h"
#include "tools/companion_options/earth_options.h"
#include "tools/companion_options/mask_options.h"
#include "tools/companion_options/site_options.h"
#include "tools/companion_options/sun_outage_options.h"
#include "tools/companion_options/zone_option.h"
#include "tools/table/sight_options.h"

namespace arcscope {

namespace {

// Matches the whole word in lower case, so "JSON" is refused. refuseUsage does not return, which
// is why the function can end without a value.
TableFormat parseFormat(std::string_view text) {
  if (text == "text") return TableFormat::Text;
  if (text == "csv") return TableFormat::Csv;
  if (text == "json") return TableFormat::Json;
  // The message has no option name in it: the name is put in front where the row's value is taken,
  // and the user reads "--format: 'xml' is not one of text, csv, json". The checks made after
  // reading have to write the name themselves.
  refuseUsage(quoted(text) + " is not one of text, csv, json");
}

// The sun outage options taken together: --dish and --ghz only with
// --sun-outage or with what needs the beam's width (a mask, the stand-off
// distance); --date and --magnetic-variation, which the outage table has
// no use for, not with it; and a dish the beamwidth formula holds for.
void checkSunOutageOptions(const TableOptions& options) {
  // Without an outage year the dish and the frequency need some other use; with one, it is the
  // date and the variation that have none.
  if (!options.sunOutageYear) {
    // The beam's clearance and the stand-off distance need the dish too.
    // So does an element list's `tracking`, which only the list's content
    // tells (tableText refuses them for any other list).
    const bool beam = needsBeamwidth(options) || !options.satellites.empty();
    // With `--site 1N,2E --dish 2` there is no mask, obstacle height or list, so beam is false and
    // the dish is refused here instead of being silently ignored.
    if (options.dishMetres && !beam) {
      refuseUsage(
          "--dish: only with --sun-outage, a mask or --obstacle-height, or for an element list");
    }
    if (options.gigahertz && !beam) {
      refuseUsage(
          "--ghz: only with --sun-outage, a mask or --obstacle-height, or for an element list");
    }
    // The zone also sets the clock for --sun-bearings and --sun-at, so any of the three tables
    // justifies it.
    if (options.zone && !options.sunBearingsDate && !options.sunAt) {
      refuseUsage("--timezone: only with --sun-outage, --sun-bearings or --sun-at");
    }
    if (options.daily) refuseUsage("--daily: only with --sun-outage");
    // With beam false, a dish or frequency given has been refused above, so there is no size left
    // to judge. With beam true the check below runs even when both are defaults.
    if (!beam) return;
  } else {
    // A default cannot be mistaken for a choice here: both fields are optionals, set only when the
    // user gave the option.
    if (options.date) refuseUsage("--date: not used with --sun-outage");
    if (options.magneticVariation) refuseUsage("--magnetic-variation: not used with --sun-outage");
  }
  // One figure given alone is judged against the other's default. At 12 GHz a wavelength is
  // 0.299792458 / 12 = 0.02498 m and five are 0.1249 m, so --dish 0.12 is refused and 0.125
  // passes.
  checkDishSize(options.dishMetres.value_or(kDefaultDishMetres),
                options.gigahertz.value_or(kDefaultGigahertz));
}

// "2027-01-04T12:00", with seconds and a trailing Z allowed, in UTC.
double parseMoment(std::string_view text) {
  double day = 0;
  double fraction = 0;
  std::string given(text);
  // A time to the minute is 16 characters, or 17 with the Z. Inserting at 16 appends in the first
  // case and lands before the Z in the second, so 2027-01-04T12:00Z becomes 2027-01-04T12:00:00Z.
  // Text of another length goes on as typed.
  if (given.size() == 16 || (given.size() == 17 && given.back() == 'Z')) {
    given.insert(16, ":00");
  }
  // The order of these tests matters: overlong text never reaches ommEpoch, and day is compared
  // only after ommEpoch has succeeded in filling it. The range is tested before the fraction is
  // added.
  if (given.size() > 40 || !ommEpoch(given, day, fraction) || day < julianDayOf({1950, 1, 1}) ||
      day > julianDayOf({2100, 12, 31})) {
    refuseUsage(quoted(text) +
                " is not a date and time of 1950 to 2100 in UTC such as 2027-01-04T12:00");
  }
  // One double holds the Julian day with its fraction. Near 2.46 million its steps are about
  // 4.7e-10 day, some 40 microseconds, far finer than the seconds that are typed.
  return day + fraction;
}

// --sun-bearings and --sun-at: each a table of its own, so neither with the
// other nor with --sun-outage.
void checkSunBearingOptions(const TableOptions& options) {
  // This pair is refused under the name --sun-bearings whichever was typed first, because the
  // check sees only the fields and not their order.
  if (options.sunBearingsDate && options.sunOutageYear) {
    refuseUsage("--sun-bearings: not with --sun-outage");
  }
  // With the test above, this covers every pair of the three tables.
  if (options.sunAt && (options.sunOutageYear || options.sunBearingsDate)) {
    refuseUsage("--sun-at: not with --sun-outage or --sun-bearings");
  }
}

// One offset angle, given or from the reflector's size.
void takeOffset(TableOptions& options, double degrees) {
  // --offset-angle and --reflector share this one field, so a value already in it means the other
  // was taken before. Without the test the later one would silently win.
  if (options.offsetAngle) {
    refuseUsage("the offset is given already: --offset-angle or --reflector, not both");
  }
  options.offsetAngle = degrees;
}

}  // namespace

// The rows write through a pointer to `options`, so that object must outlive them and must not be
// replaced by a copy or moved elsewhere before the command line is read.
std::vector<OptionRow> tableOptionRows(TableOptions& options) {
  // Each lambda copies this pointer, so nothing in the rows refers to a local of this function
  // after it returns.
  TableOptions* o = &options;
  // The words in the --format row repeat those parseFormat accepts; a new format has to be added
  // in both places, and in the help.
  std::vector<OptionRow> rows = {
      {"--satellites", 's', true, [o](std::string_view v) { o->satellites = fileName(v); }, false,
       OptionValue::File},
      {"--visible", '\0', false, [o](std::string_view) { o->visibleOnly = true; }},
      {"--format", '\0', true, [o](std::string_view v) { o->format = parseFormat(v); }, false,
       OptionValue::Choice, "text csv json"},
      {"--output", 'o', true, [o](std::string_view v) { o->output = outputName(v); }, false,
       OptionValue::File},
      {"--sun-outage", '\0', true,
       [o](std::string_view v) { o->sunOutageYear = parseOutageYear(v); }},
      {"--timezone", '\0', true, [o](std::string_view v) { o->zone = parseZone(v); }, false,
       OptionValue::Zone},
      {"--daily", '\0', false, [o](std::string_view) { o->daily = true; }},
      {"--sun-bearings", '\0', true,
       [o](std::string_view v) { o->sunBearingsDate = parseCalendarDate(v); }},
      {"--sun-at", '\0', true, [o](std::string_view v) { o->sunAt = parseLocalDateTime(v); }},
      {"--obstacle-height", '\0', true,
       [o](std::string_view v) { o->obstacleHeight = parseObstacleHeight(v); }},
      {"--offset-angle", '\0', true,
       [o](std::string_view v) { takeOffset(*o, parseOffsetAngle(v)); }},
      {"--reflector", '\0', true, [o](std::string_view v) { takeOffset(*o, parseReflector(v)); }},
      {"--at", '\0', true, [o](std::string_view v) { o->at = parseMoment(v); }},
  };
  // The dish, the mask, the site, the date and the variation, as the chart
  // takes them too.
  addRows(rows, dishOptionRows(o->dishMetres, o->gigahertz));
  addRows(rows, maskOptionRows(o->mask));
  addRows(rows, siteOptionRows(o->site, o->date, o->magneticVariation));
  // These rows fill options.earth and not the site, which may not have been read yet;
  // parseTableOptions joins the two afterwards.
  addRows(rows, earthOptionRows(o->earth));
  return rows;
}

// Reads everything first, then settles what depends on several options. The first rule broken ends
// the parse, so the user sees one message at a time.
TableOptions parseTableOptions(std::span<const std::string_view> arguments) {
  TableOptions options;
  const std::vector<OptionRow> rows = tableOptionRows(options);
  // The values arrive as a side effect, through the rows' lambdas writing into options; only the
  // request is taken from the result.
  options.request = readCommandLine(arguments, rows).request;
  // --help and --version need no site, so they leave before it is demanded. The site may then be
  // empty, and callers must look at request before they use it.
  if (options.request != Request::Run) return options;
  // This must come before the next statement, which dereferences the optional.
  if (!options.site) {
    refuseUsage("--site: the site is needed (--site 43.0333N,87.9167W or --site-dm 43.02N,87.55W)");
  }
  // Done here because --earth may stand before or after --site. The checks and the figures that
  // follow then see the site on its chosen Earth.
  options.site->earth = earthChoice(options.earth);
  // The order of the checks decides which message wins: --sun-outage with both --date and
  // --sun-bearings is refused for --date, as this check comes first.
  checkSunOutageOptions(options);
  checkSunBearingOptions(options);
  checkSightOptions(options);
  return options;
}

// The view is of a string literal, so it stays valid for the whole run. Defaults and ranges are
// typed into the text, not taken from constants such as kDefaultDishMetres, so a change to those
// must be repeated here.
std::string_view tableUsage() {
  return "Usage: arcscope-table --site LAT,LON [OPTION]...\n"
         "       arcscope-table --site-dm LAT,LON [OPTION]...\n"
         "       arcscope-table --site LAT,LON --sun-outage YEAR [--dish M] [--ghz GHZ]\n"
         "                      [--timezone ZONE] [--daily]\n"
         "The installer's table: for every arc position, azimuth and elevation (true\n"
         "north), the compass azimuth, the LNB skew, the motor angle of a polar mount\n"
         "and its DiSEqC 1.2 (USALS) goto command.\n"
         "\n"
         "  --site LAT,LON         decimal degrees, a hemisphere letter after each:\n"
         "                         43.0333N,87.9167W\n"
         "  --site-dm LAT,LON      degrees.minutes as arcscope reads them: 43.02N,87.55W\n"
         "  -s, --satellites FILE  the positions of a satellites.xml, VDR sources.conf or\n"
         "                         a plain list, in place of the 32 built-in rows; or\n"
         "                         orbital elements (TLE, OMM in CSV, XML or JSON);\n"
         "                         - reads it from standard input\n"
         "  --date YYYY-MM-DD      day for the magnetic variation, default today (UTC);\n"
         "                         the model holds from 2025-01-01 to 2030-01-01\n"
         "  --magnetic-variation DEG\n"
         "                         the variation to use, east positive (or 3.9W, 3.9E),\n"
         "                         in place of the World Magnetic Model 2025\n"
         "  --visible              only the positions above the horizon\n"
         "  --earth MODEL          sphere (arcscope's own, the default) or wgs84 (the\n"
         "                         GPS's ellipsoid, as operators' outage schedules):\n"
         "                         the azimuth, elevation and sun outages on it\n"
         "  --height METRES        the site's height above the ellipsoid (wgs84 only)\n"
         "  --at DATE-TIME         the moment an element list (TLE, OMM) is placed at,\n"
         "                         such as 2027-01-04T12:00 in UTC; default now\n"
         "  --sun-outage YEAR      in place of the installer's table, the sun outages of\n"
         "                         every visible position in YEAR (1950 to 2100): the\n"
         "                         days around the March and September equinoxes the\n"
         "                         Sun stands behind it\n"
         "  --dish METRES          the dish's diameter for --sun-outage, the beam's\n"
         "                         clearance and an element list's tracking (default 0.9)\n"
         "  --ghz GHZ              its frequency (default 12.0)\n"
         "  --timezone ZONE        the zone of the local times, such as\n"
         "                         Australia/Sydney (default TZ or the system's; UTC)\n"
         "  --daily                one row per outage day instead of one per season\n"
         "  --sun-bearings DATE    the Sun's transit, sunrise and sunset that day, and\n"
         "                         for each position in view when the Sun stands on its\n"
         "                         bearing and when a vertical's shadow points along it\n"
         "  --sun-at DATE-TIME     the Sun's azimuth and elevation at that local moment\n"
         "                         (2027-06-21T12:00) and the bearing of a shadow then\n"
         "  --horizon FILE         the site's skyline, one AZIMUTH ELEVATION a line in\n"
         "                         degrees from true north: adds the columns horizon,\n"
         "                         clearance and clear; --visible keeps the clear rows\n"
         "  --horizon-compass FILE the same in compass bearings, turned to true north by\n"
         "                         the magnetic variation\n"
         "  --obstacle BEARING,DISTANCE,HEIGHT[,WIDTH]\n"
         "                         an obstacle in the mask (true degrees, metres above\n"
         "                         the dish; width 1 m unless given); may be repeated\n"
         "  --obstacle-height H    adds clear_distance: how far an obstacle H m above the\n"
         "                         dish must stand for the beam to clear it\n"
         "  --offset-angle DEG     adds dish_tilt for an offset dish: its face's tilt\n"
         "                         from vertical, the elevation less DEG (> 0: back)\n"
         "  --reflector W,H        the offset from the reflector's width and height (m)\n"
         "  --format FORMAT        text (80 columns, the default), csv or json\n"
         "  -o, --output FILE      write the table to FILE (whole, or not at all);\n"
         "                         - is standard output, as without -o\n"
         "  -h, --help             show this help and exit\n"
         "  --version              show the version and exit\n"
         "\n"
         "Exit status: 0 written, 1 the output could not be written, 2 a bad argument,\n"
         "satellite list or horizon file.\n";
}

}  // namespace arcscope
