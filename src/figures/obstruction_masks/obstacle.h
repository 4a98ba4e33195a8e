#pragma once

#include <string_view>

namespace arcscope {

// Something standing near the dish, in metres: a tree, a wall, a chimney.
struct Obstacle {
  double bearing = 0;   // true bearing of its middle from the dish, degrees
  double distance = 0;  // level distance from the dish
  double height = 0;    // height of its top above the dish
  double width = 1;
};

// The elevation of its top seen from the dish, atan(height / distance), in
// degrees.
double obstacleElevation(const Obstacle& obstacle);

// Half the angle its width takes, atan(width / 2 / distance), in degrees.
double obstacleHalfAngle(const Obstacle& obstacle);

// Whether it stands across `azimuth`: within its half angle either side of
// its bearing (edges included).
bool obstacleCovers(const Obstacle& obstacle, double azimuth);

// "BEARING,DISTANCE,HEIGHT[,WIDTH]": a bearing from 0 to 360, a distance and
// a width above 0, a height not below 0. Raises ToolError (Usage) with the
// reason, which does not name the option.
Obstacle parseObstacle(std::string_view text);

}  // namespace arcscope
