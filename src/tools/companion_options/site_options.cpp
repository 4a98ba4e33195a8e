#include "tools/companion_options/site_options.h"

#include <charconv>
#include <cmath>
#include <string>

#include "system/command_line/command_line.h"
#include "system/faults/tool_error.h"
#include "tools/companion_options/calendar_date.h"

namespace arcscope {

namespace {

// --site and --site-dm are two ways of giving the one site.
void onlySite(const std::optional<TableSite>& site) {
  if (site) refuseUsage("the site is given already: --site or --site-dm, not both");
}

}  // namespace

std::vector<OptionRow> siteOptionRows(std::optional<TableSite>& site,
                                      std::optional<CivilDate>& date,
                                      std::optional<double>& magneticVariation) {
  std::optional<TableSite>* s = &site;
  std::optional<CivilDate>* d = &date;
  std::optional<double>* m = &magneticVariation;
  return {
      {"--site", '\0', true,
       [s](std::string_view v) {
         onlySite(*s);
         *s = parseSiteDegrees(v);
       }},
      {"--site-dm", '\0', true,
       [s](std::string_view v) {
         onlySite(*s);
         *s = parseSiteDegreesMinutes(v);
       }},
      {"--date", '\0', true, [d](std::string_view v) { *d = parseCalendarDate(v); }},
      {"--magnetic-variation", '\0', true, [m](std::string_view v) { *m = parseVariation(v); }},
  };
}

double parseVariation(std::string_view text) {
  std::string_view number = text;
  double sign = 1.0;
  if (!number.empty() && (number.back() == 'E' || number.back() == 'e' || number.back() == 'W' ||
                          number.back() == 'w')) {
    sign = number.back() == 'W' || number.back() == 'w' ? -1.0 : 1.0;
    number.remove_suffix(1);
    if (number.starts_with('-') || number.starts_with('+')) {
      refuseUsage(quoted(text) + ": a sign or a letter, not both");
    }
  }
  if (number.starts_with('+')) number.remove_prefix(1);
  double value = 0;
  const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value,
                                            std::chars_format::fixed);
  if (number.empty() || error != std::errc{} || end != number.data() + number.size() ||
      !std::isfinite(value)) {
    refuseUsage(quoted(text) + " is not a number of degrees (east positive, or with E or W)");
  }
  if (std::fabs(value) > 180.0) refuseUsage(quoted(text) + " is beyond 180 degrees");
  return sign * value;
}

}  // namespace arcscope
