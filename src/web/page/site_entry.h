#pragma once

#include <string>
#include <string_view>

#include "tools/companion_options/site_reader.h"

namespace arcscope {

// The site the page's field holds, read by the companions' own reader
// (readSite, site_reader.h) as the sheet's --site or --site-dm will read the
// same text: its latitude and longitude in decimal degrees, north and east
// positive, and the site line's text ("33.8688S 151.2093E", as a table's
// head gives it); or, refused, the message arcscope-table gives for it.
struct PageSite {
  std::string error;  // "--site: ..."; empty when the site was read
  double latitude = 0;
  double longitude = 0;
  std::string label;
};

PageSite pageSite(std::string_view typed, SiteForm form);

}  // namespace arcscope
