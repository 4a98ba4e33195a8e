#pragma once

#include <string_view>

namespace arcscope {

// The years --sun-outage takes.
inline constexpr int kFirstOutageYear = 1950;
inline constexpr int kLastOutageYear = 2100;

// The dish of the sun outage table when none is given.
inline constexpr double kDefaultDishMetres = 0.9;
inline constexpr double kDefaultGigahertz = 12.0;

// "2027": a year of four digits from 1950 to 2100. Raises ToolError (Usage).
int parseOutageYear(std::string_view text);
// A dish diameter in metres, more than 0 and at most 100. Raises ToolError (Usage).
double parseDishMetres(std::string_view text);
// A frequency in GHz, more than 0 and at most 300. Raises ToolError (Usage).
double parseGigahertz(std::string_view text);

// A dish of at least 5 wavelengths at `gigahertz`, as the beamwidth formula
// needs. Raises ToolError (Usage) naming --dish.
void checkDishSize(double dishMetres, double gigahertz);

}  // namespace arcscope
