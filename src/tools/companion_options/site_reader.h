#pragma once

#include <string_view>

#include "tools/companion_options/table_site.h"

namespace arcscope {

// How a site's plain numbers are read: decimal degrees (43.0333), or
// degrees.minutes as the program reads a typed answer (43.02 is 43 degrees
// 2 minutes; minutes beyond 59 are refused).
enum class SiteForm { Degrees, DegreesMinutes };

// The one reader of a site, for --site, --site-dm and the page's field:
// the latitude, then the longitude (a pair whose letters say the longitude
// comes first is turned round), in any form a map or a phone copies:
//   43.0333N,87.9167W   S33.8688 E151.2093   33.8688° S, 151.2093° E
//   -33.8688, 151.2093 and (-33.8688, 151.2093), north and east positive,
//   with - or the minus sign U+2212
//   33°52'07.7"S 151°12'33.5"E and 51°30.5'N 0°07.6'W: degrees, minutes and
//   seconds (° and ' or ′ or ’, and " or ″ or ” or ''), whatever the form
//   geo:-33.8688,151.2093;u=35 (RFC 5870: an altitude and the parameters
//   are passed over; decimal degrees, whatever the form)
//   -33,8688 151,2093 or -33,8688;151,2093: decimal commas, the pair
//   separated by blanks or a semicolon.
// Each number follows the grammar of number_reading.h. Decimal degrees
// are stored as the degrees.minutes Single the program would hold for them.
// Raises ToolError (Usage) saying what is wrong, without the option's name:
// a comma that may be a decimal comma or the separator ("-33,8688,
// 151,2093"), the masculine ordinal º for a degree sign, a latitude beyond
// 90 or a longitude beyond 180 degrees, among others.
TableSite readSite(std::string_view text, SiteForm form);

}  // namespace arcscope
