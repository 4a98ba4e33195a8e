#include "figures/orbit_propagation/orbit_model.h"

#include <SGP4.h>

#include <cmath>
#include <numbers>
#include <string>

#include "system/faults/tool_error.h"

namespace arcscope {

struct OrbitModel::Record {
  elsetrec satellite{};
};

namespace {

constexpr double kRadiansPerDegree = std::numbers::pi / 180.0;
// The model's epoch counts days from 1949-12-31 00:00 UTC.
constexpr double kModelEpochJulianDay = 2433281.5;

std::string startRefusal(int error) {
  switch (error) {
    case 1:
      return "the elements give an eccentricity out of range";
    case 2:
      return "the elements give a negative mean motion";
    case 3:
      return "the elements give an eccentricity out of range in the perturbations";
    case 4:
      return "the elements give a negative semi-latus rectum";
    case 6:
      return "the elements give an orbit that has decayed";
    default:
      return "the orbit model cannot start from these elements (error " + std::to_string(error) +
             ")";
  }
}

}  // namespace

OrbitModel::OrbitModel(const MeanElements& elements)
    : record_(std::make_unique<Record>()),
      epochDay_(elements.epochDay),
      epochFraction_(elements.epochFraction) {
  const double minutesPerDay = 1440.0;
  const double radiansPerMinute = 2.0 * std::numbers::pi / minutesPerDay;
  char catalogue[6] = {};
  elements.catalogue.copy(catalogue, 5);
  elsetrec& satellite = record_->satellite;
  // What twoline2rv keeps beside the numbers sgp4init takes. The epoch is
  // summed as twoline2rv sums it, so that an orbit of eccentricity 0.97
  // comes out as the reference's to the last tenth of a millimetre.
  satellite.jdsatepoch = elements.epochDay;
  satellite.jdsatepochF = elements.epochFraction;
  const bool started = SGP4Funcs::sgp4init(
      wgs72, 'i', catalogue, (elements.epochDay + elements.epochFraction) - kModelEpochJulianDay,
      elements.bstar, elements.meanMotionDot * radiansPerMinute / minutesPerDay,
      elements.meanMotionDotDot * radiansPerMinute / (minutesPerDay * minutesPerDay),
      elements.eccentricity, elements.argumentOfPerigee * kRadiansPerDegree,
      elements.inclination * kRadiansPerDegree, elements.meanAnomaly * kRadiansPerDegree,
      elements.meanMotion * radiansPerMinute, elements.ascendingNode * kRadiansPerDegree,
      satellite);
  if (!started || satellite.error != 0) {
    throw ToolError(ToolFailure::Input, startRefusal(satellite.error));
  }
}

OrbitModel::~OrbitModel() = default;
OrbitModel::OrbitModel(OrbitModel&&) noexcept = default;
OrbitModel& OrbitModel::operator=(OrbitModel&&) noexcept = default;

std::optional<TemeState> OrbitModel::at(double minutes) const {
  // The model keeps its integrator's last step in the record; each call
  // starts from a copy, so that the answer depends on `minutes` alone.
  elsetrec satellite = record_->satellite;
  TemeState state;
  if (!SGP4Funcs::sgp4(satellite, minutes, state.position.data(), state.velocity.data()) ||
      satellite.error != 0) {
    return std::nullopt;
  }
  return state;
}

}  // namespace arcscope
