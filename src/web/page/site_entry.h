#pragma once

#include <string>
#include <string_view>

namespace arcscope {

// How the page's site field reads its numbers.
enum class SiteNumbers { Degrees, DegreesMinutes };

// A site option of arcscope-table and its value: "--site" or "--site-dm",
// and "33.8688S,151.2093E".
struct SiteArgument {
  std::string option;
  std::string value;
};

// The site as a phone copies it, in the table's own form: two numbers, the
// latitude first, each signed ("-33.8688, 151.2093": north and east
// positive, as maps give them) or followed by its
// hemisphere letter ("33.8688S 151.2093E", "33.8688° S, 151.2093° E"),
// separated by a comma, blanks or both. With both letters given, a pair
// that starts with the longitude is turned round. The numbers are kept as
// typed, so the table reads them as it reads its own option. Raises
// ToolError (usage) naming the site.
SiteArgument siteArgument(std::string_view typed, SiteNumbers numbers);

}  // namespace arcscope
