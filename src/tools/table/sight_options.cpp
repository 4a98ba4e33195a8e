/*
 * Checks the option values behind the sight columns and makes a SightRequest of them. The parsers
 * rely on refuseUsage not returning, since the code after it uses the value as good.
 * sightRequestFor checks no ranges itself: it takes the values as the options hold them, loads the
 * mask and fills in the default dish.
 */
#include "tools/table/sight_options.h"

#include <string>

#include "figures/installer/offset_dish.h"
#include "system/command_line/command_line.h"
#include "system/faults/tool_error.h"
#include "system/number_reading/number_reading.h"
#include "tools/companion_options/sun_outage_options.h"

namespace arcscope {

namespace {

double numberOf(std::string_view text, std::string_view what) {
  const std::optional<double> value = readNumber(text);
  if (!value) refuseUsage(quoted(text) + " is not a number of " + std::string(what));
  return *value;
}

}  // namespace

double parseObstacleHeight(std::string_view text) {
  const double metres = numberOf(text, "metres");
  if (metres <= 0 || metres > 1000) {
    refuseUsage(quoted(text) + " must be more than 0 and at most 1000 metres");
  }
  return metres;
}

double parseOffsetAngle(std::string_view text) {
  const double degrees = numberOf(text, "degrees");
  // By cos(offset) = width / height, 0 is a face as wide as it is high, and 90 would be one with
  // no width.
  if (degrees < 0 || degrees >= 90) {
    refuseUsage(quoted(text) + " must be from 0 to less than 90 degrees");
  }
  return degrees;
}

double parseReflector(std::string_view text) {
  const std::size_t comma = text.find(',');
  // Without a comma, find gives npos and this reads the whole text.
  const std::optional<double> width = readNumber(text.substr(0, comma));
  // npos + 1 wraps to 0, so without this test a lone "1.2" would be read again as the height.
  const std::optional<double> height =
      comma == std::string_view::npos ? std::nullopt : readNumber(text.substr(comma + 1));
  if (!width || !height) {
    refuseUsage(quoted(text) + " is not WIDTH,HEIGHT in metres, such as 1.2,1.3");
  }
  if (*width <= 0 || *height <= 0) {
    refuseUsage(quoted(text) + ": the width and the height must be more than 0");
  }
  // A ratio above 1 is no cosine. A width of 1.2 and a height of 1.3 give 22.62 degrees.
  if (*width > *height) {
    refuseUsage(quoted(text) +
                ": an offset reflector is no wider than it is high (cos(offset) = "
                "width / height)");
  }
  return reflectorOffset(*width, *height);
}

void checkSightOptions(const TableOptions& options) {
  if (!options.sunOutageYear) return;
  const bool horizon = !options.mask.horizonFile.empty();
  // Both horizon options fill the same file field, and compassBearings tells which name to show.
  // The first entry given, in this order, is the one refused.
  const std::pair<bool, const char*> sightOptions[] = {
      {horizon && !options.mask.compassBearings, "--horizon"},
      {horizon && options.mask.compassBearings, "--horizon-compass"},
      {!options.mask.obstacles.empty(), "--obstacle"},
      {options.obstacleHeight.has_value(), "--obstacle-height"},
      {options.offsetAngle.has_value(), "--offset-angle or --reflector"},
  };
  for (const auto& [given, name] : sightOptions) {
    if (given) refuseUsage(std::string(name) + ": not used with --sun-outage");
  }
}

// The offset angle is left out because the tilt does not depend on the beam.
bool needsBeamwidth(const TableOptions& options) {
  return asksForMask(options.mask) || options.obstacleHeight;
}

SightRequest sightRequestFor(const TableOptions& options, double variation) {
  SightRequest request;
  request.mask = loadMask(options.mask, variation);
  // Takes the same variation as the mask itself, so that the text describes the mask in use.
  request.maskSource = maskSourceText(options.mask, variation);
  request.dishMetres = options.dishMetres.value_or(kDefaultDishMetres);
  request.gigahertz = options.gigahertz.value_or(kDefaultGigahertz);
  request.obstacleHeight = options.obstacleHeight;
  request.offsetAngle = options.offsetAngle;
  return request;
}

}  // namespace arcscope
