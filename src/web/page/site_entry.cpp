/*
 * Turns typed site text into coordinates and a label, or into an error prefixed with the matching
 * option, with zero coordinates and an empty label.
 */
#include "web/page/site_entry.h"

#include "system/faults/tool_error.h"

namespace arcscope {

PageSite pageSite(std::string_view typed, SiteForm form) {
  try {
    const TableSite site = readSite(typed, form);
    return {"", site.degrees.latitude, site.degrees.eastLongitude, siteDegreesText(site)};
  } catch (const ToolError& error) {
    const std::string option = form == SiteForm::DegreesMinutes ? "--site-dm" : "--site";
    return {option + ": " + error.what(), 0, 0, ""};
  }
}

}  // namespace arcscope
