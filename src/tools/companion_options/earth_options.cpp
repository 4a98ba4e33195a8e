/*
 * Reads the Earth model and the site height from the command line and joins them into one choice.
 * The option rows fill the optional fields as they are parsed; earthChoice then applies the
 * defaults and checks that the two fit together, so it must run after the options are read.
 */
#include "tools/companion_options/earth_options.h"

#include <charconv>
#include <cmath>
#include <string>

#include "system/command_line/command_line.h"
#include "system/faults/tool_error.h"

namespace arcscope {

namespace {
constexpr double kLowestMetres = -500;
constexpr double kHighestMetres = 9000;
}  // namespace

std::vector<OptionRow> earthOptionRows(EarthOptions& options) {
  // The rows keep this pointer, so the options must outlive them.
  EarthOptions* o = &options;
  return {
      {"--earth", '\0', true, [o](std::string_view v) { o->model = parseEarthModel(v); }},
      {"--height", '\0', true, [o](std::string_view v) { o->heightMetres = parseHeightMetres(v); }},
  };
}

EarthModel parseEarthModel(std::string_view text) {
  if (text == "sphere") return EarthModel::Sphere;
  if (text == "wgs84") return EarthModel::Wgs84;
  throw ToolError(ToolFailure::Usage, quoted(text) + " is not one of sphere, wgs84");
}

double parseHeightMetres(std::string_view text) {
  double value = 0;
  const auto [end, error] =
      std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::fixed);
  // The whole text must be consumed: "12m" stops at the m and "1e3" at the e, as the fixed format
  // takes no exponent. from_chars also reads "inf" and "nan", and a NaN would pass both range
  // comparisons below.
  if (text.empty() || error != std::errc{} || end != text.data() + text.size() ||
      !std::isfinite(value)) {
    throw ToolError(ToolFailure::Usage, quoted(text) + " is not a number of metres");
  }
  if (value < kLowestMetres || value > kHighestMetres) {
    throw ToolError(ToolFailure::Usage, quoted(text) + " is outside -500 to 9000 metres");
  }
  return value;
}

EarthChoice earthChoice(const EarthOptions& options) {
  const EarthModel model = options.model.value_or(EarthModel::Sphere);
  // This asks whether a height was given, not its value, so --height 0 is refused for the sphere
  // too.
  if (options.heightMetres && model != EarthModel::Wgs84) {
    throw ToolError(ToolFailure::Usage,
                    "--height: only with --earth wgs84 (the sphere has no height)");
  }
  return {model, options.heightMetres.value_or(0)};
}

}  // namespace arcscope
