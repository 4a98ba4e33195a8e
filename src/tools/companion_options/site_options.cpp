/*
 * Builds the option rows for the site, the day and the magnetic variation, and reads the variation
 * itself. Each row parses its text and stores the result in the caller's optional, whose being
 * filled also shows that the option was given.
 */
#include "tools/companion_options/site_options.h"

#include <cmath>
#include <string>

#include "system/command_line/command_line.h"
#include "system/faults/tool_error.h"
#include "system/number_reading/number_reading.h"
#include "tools/companion_options/calendar_date.h"
#include "tools/companion_options/site_reader.h"

namespace arcscope {

namespace {

// --site and --site-dm are two ways of giving the one site.
void onlySite(const std::optional<TableSite>& site) {
  // An optional already filled means an earlier site option, so a second one is refused whichever
  // of the two forms it takes.
  if (site) refuseUsage("the site is given already: --site or --site-dm, not both");
}

}  // namespace

std::vector<OptionRow> siteOptionRows(std::optional<TableSite>& site,
                                      std::optional<CivilDate>& date,
                                      std::optional<double>& magneticVariation) {
  // The callbacks keep these pointers, so the three optionals must outlive the rows.
  std::optional<TableSite>* s = &site;
  std::optional<CivilDate>* d = &date;
  std::optional<double>* m = &magneticVariation;
  return {
      {"--site", '\0', true,
       [s](std::string_view v) {
         // The check comes before the assignment, which would otherwise replace the first site
         // silently.
         onlySite(*s);
         *s = readSite(v, SiteForm::Degrees);
       }},
      {"--site-dm", '\0', true,
       [s](std::string_view v) {
         onlySite(*s);
         *s = readSite(v, SiteForm::DegreesMinutes);
       }},
      {"--date", '\0', true, [d](std::string_view v) { *d = parseCalendarDate(v); }},
      {"--magnetic-variation", '\0', true, [m](std::string_view v) { *m = parseVariation(v); }},
  };
}

double parseVariation(std::string_view text) {
  const std::optional<double> degrees = readNumber(text, {'E', 'W'});
  // This only picks a clearer message for text such as "-3.9W". The sign test comes first and also
  // guarantees that the text is not empty when back() is called.
  if (!degrees && (text.starts_with('+') || text.starts_with('-')) &&
      std::string_view("EeWw").find(text.back()) != std::string_view::npos) {
    refuseUsage(quoted(text) + ": a sign or a letter, not both");
  }
  if (!degrees) {
    refuseUsage(quoted(text) + " is not a number of degrees (east positive, or with E or W)");
  }
  // The value is present here because refuseUsage does not return. Exactly 180 is accepted either
  // way.
  if (std::fabs(*degrees) > 180.0) refuseUsage(quoted(text) + " is beyond 180 degrees");
  return *degrees;
}

}  // namespace arcscope
