#pragma once

#include <string>

namespace arcscope {

// One object's mean elements as a TLE or an OMM gives them, in the units
// they are written in: the input of the SGP4/SDP4 model (orbit_model.h).
struct MeanElements {
  // The catalogue number as the model keeps it: at most 5 characters, the
  // Alpha-5 form ("A0001") beyond 99999.
  std::string catalogue;
  // The epoch in UTC as a Julian day, in two parts for the precision: the
  // day's start (x.5) and the fraction since.
  double epochDay = 0;
  double epochFraction = 0;
  double meanMotion = 0;  // revolutions a day
  double eccentricity = 0;
  double inclination = 0;        // degrees
  double ascendingNode = 0;      // right ascension, degrees
  double argumentOfPerigee = 0;  // degrees
  double meanAnomaly = 0;        // degrees
  double bstar = 0;              // drag term, per Earth radius
  double meanMotionDot = 0;      // revolutions a day squared (half the rate)
  double meanMotionDotDot = 0;   // revolutions a day cubed (a sixth of it)
};

}  // namespace arcscope
