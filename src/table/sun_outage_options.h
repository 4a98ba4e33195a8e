#pragma once

#include <string_view>

#include "table/table_options.h"

namespace arcscope {

// The years --sun-outage takes.
inline constexpr int kFirstOutageYear = 1950;
inline constexpr int kLastOutageYear = 2100;

// "2027": a year of four digits from 1950 to 2100. Raises ValueError.
int parseOutageYear(std::string_view text);
// A dish diameter in metres, more than 0 and at most 100. Raises ValueError.
double parseDishMetres(std::string_view text);
// A frequency in GHz, more than 0 and at most 300. Raises ValueError.
double parseGigahertz(std::string_view text);

// The sun outage options taken together: --dish and --ghz only with
// --sun-outage, a mask or --obstacle-height; --date and --magnetic-variation, which the outage
// table has no use for, not with it; and a dish of at least 5 wavelengths, as the beamwidth formula
// needs. Raises UsageError naming the option.
void checkSunOutageOptions(const TableOptions& options);

}  // namespace arcscope
