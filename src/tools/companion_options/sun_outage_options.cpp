/*
 * Turns the texts of the sun outage options into checked numbers, and raises a Usage ToolError
 * that quotes the text when one will not do. Year, dish and frequency are each parsed alone;
 * checkDishSize then needs both the dish and the frequency, so it comes after them.
 */
#include "tools/companion_options/sun_outage_options.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <string>

#include "figures/sun_outage/outage_angle.h"
#include "system/command_line/command_line.h"
#include "system/faults/tool_error.h"
#include "system/number_reading/number_reading.h"

namespace arcscope {

namespace {

// A number, more than 0 and at most `most`.
double positiveNumber(std::string_view text, double most, std::string_view what) {
  const std::optional<double> value = readNumber(text);
  if (!value) {
    throw ToolError(ToolFailure::Usage, quoted(text) + " is not a number of " + std::string(what));
  }
  // Zero is refused and `most` itself is accepted. The dish and the frequency must be positive for
  // the wavelength and its logarithm further on.
  if (*value <= 0 || *value > most) {
    char range[64];
    std::snprintf(range, sizeof range, " must be more than 0 and at most %g", most);
    throw ToolError(ToolFailure::Usage, quoted(text) + range);
  }
  return *value;
}

// The smallest dish, in wavelengths, for which 70 lambda / D still gives the
// beamwidth (14 degrees there).
constexpr double kLeastWavelengths = 5.0;

// `value` rounded up to four significant digits: a figure the message can
// show that is itself enough.
double upToFourDigits(double value) {
  // The step is one unit of the fourth significant digit, and `value` must be positive for the
  // logarithm. For 0.12491 the floor is -1, the step 0.0001, and 1249.1 rounds up to 1250, giving
  // 0.125. Rounding to nearest could show a dish that is still too small.
  const double step = std::pow(10.0, std::floor(std::log10(value)) - 3);
  return std::ceil(value / step) * step;
}

}  // namespace

int parseOutageYear(std::string_view text) {
  int year = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), year);
  // from_chars stops at the first character that is no digit, so "20x7" fails on `end`. It does
  // take a minus sign: "-202" passes here and is refused by the range below.
  if (text.size() != 4 || error != std::errc{} || end != text.data() + text.size()) {
    throw ToolError(ToolFailure::Usage, quoted(text) + " is not a year of four digits");
  }
  if (year < kFirstOutageYear || year > kLastOutageYear) {
    throw ToolError(ToolFailure::Usage, quoted(text) + " is outside " +
                                            std::to_string(kFirstOutageYear) + " to " +
                                            std::to_string(kLastOutageYear));
  }
  return year;
}

double parseDishMetres(std::string_view text) { return positiveNumber(text, 100, "metres"); }

double parseGigahertz(std::string_view text) { return positiveNumber(text, 300, "GHz"); }

void checkDishSize(double dish, double gigahertz) {
  const double least = kLeastWavelengths * wavelengthMetres(gigahertz);
  if (dish < least) {
    char message[160];
    std::snprintf(message, sizeof message,
                  "--dish: %g m is too small for %g GHz: the beamwidth formula needs a dish of "
                  "at least 5 wavelengths, %g m",
                  dish, gigahertz, upToFourDigits(least));
    throw ToolError(ToolFailure::Usage, message);
  }
}

}  // namespace arcscope
