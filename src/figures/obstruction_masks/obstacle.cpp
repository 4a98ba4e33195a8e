/*
 * Turns an obstacle option into checked numbers, and those into angles seen from the dish. The
 * parser splits at commas, reads the fields in order, and checks their count before their ranges.
 * A parsed obstacle has a distance above 0, so its angles lie in the quadrant from 0 to 90
 * degrees.
 */
#include "figures/obstruction_masks/obstacle.h"

#include <cmath>
#include <string>
#include <vector>

#include "figures/geometry/angle_units.h"
#include "system/faults/tool_error.h"
#include "system/number_reading/number_reading.h"
#include "system/terminal/shown_input.h"

namespace arcscope {

namespace {

// Keeps empty fields, so "180,,10" gives three, the middle one empty.
std::vector<std::string_view> commaFields(std::string_view text) {
  std::vector<std::string_view> fields;
  for (std::size_t comma; (comma = text.find(',')) != std::string_view::npos;) {
    fields.push_back(text.substr(0, comma));
    text.remove_prefix(comma + 1);
  }
  fields.push_back(text);
  return fields;
}

[[noreturn]] void refuseObstacle(std::string_view text, std::string_view reason) {
  refuseUsage(quoted(text) + " " + std::string(reason));
}

}  // namespace

double obstacleElevation(const Obstacle& obstacle) {
  return degreesOf(std::atan2(obstacle.height, obstacle.distance));
}

double obstacleHalfAngle(const Obstacle& obstacle) {
  return degreesOf(std::atan2(obstacle.width / 2, obstacle.distance));
}

bool obstacleCovers(const Obstacle& obstacle, double azimuth) {
  // The difference is brought into a half turn so that north is no break: a bearing of 359 and an
  // azimuth of 0.4 lie 1.4 degrees apart, not 358.6.
  return std::fabs(halfTurnRange(azimuth - obstacle.bearing)) <= obstacleHalfAngle(obstacle);
}

Obstacle parseObstacle(std::string_view text) {
  const std::vector<std::string_view> fields = commaFields(text);
  std::vector<double> numbers;
  for (const std::string_view field : fields) {
    const std::optional<double> number = readNumber(field);
    // Stopping here leaves fewer numbers than fields, which the next check refuses.
    if (!number) break;
    numbers.push_back(*number);
  }
  if ((fields.size() != 3 && fields.size() != 4) || numbers.size() != fields.size()) {
    refuseObstacle(text,
                   "is not BEARING,DISTANCE,HEIGHT[,WIDTH]: degrees and metres, such as 180,8,10");
  }
  // The count check above makes these indices valid; a width left out is 1 metre.
  const Obstacle obstacle{numbers[0], numbers[1], numbers[2], numbers.size() == 4 ? numbers[3] : 1};
  if (obstacle.bearing < 0 || obstacle.bearing > 360) {
    refuseObstacle(text, "has a bearing outside 0 to 360 degrees");
  }
  if (obstacle.distance <= 0) refuseObstacle(text, "needs a distance of more than 0 metres");
  if (obstacle.height < 0) refuseObstacle(text, "needs a height above the dish, not below it");
  if (obstacle.width <= 0) refuseObstacle(text, "needs a width of more than 0 metres");
  return obstacle;
}

}  // namespace arcscope
