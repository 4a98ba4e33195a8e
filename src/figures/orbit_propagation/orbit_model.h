#pragma once

#include <array>
#include <memory>
#include <optional>

#include "figures/orbit_propagation/mean_elements.h"

namespace arcscope {

// A position or a velocity in the model's own frame, TEME (the true equator
// and mean equinox of the moment), in kilometres or kilometres a second.
using TemeVector = std::array<double, 3>;

struct TemeState {
  TemeVector position{};
  TemeVector velocity{};
};

// SGP4/SDP4 for one object: the reference implementation (Vallado's C++, as
// Debian's source package `sgp4` carries it) with the WGS-72 constants and
// the improved mode ('i'), the deep-space terms for periods of 225 minutes
// and more, as every geostationary object has.
class OrbitModel {
 public:
  // Raises ToolError (Input) with the model's reason when the elements
  // cannot be started (an orbit inside the Earth, an eccentricity of 1 or more).
  explicit OrbitModel(const MeanElements& elements);
  ~OrbitModel();
  OrbitModel(OrbitModel&&) noexcept;
  OrbitModel& operator=(OrbitModel&&) noexcept;

  // The state `minutes` after the epoch (before it where negative), or none
  // where the model fails there (its error codes 1 to 6: the orbit has
  // decayed or its elements have left their range).
  std::optional<TemeState> at(double minutes) const;

  // The epoch as a Julian day of UTC, in its two parts.
  double epochDay() const { return epochDay_; }
  double epochFraction() const { return epochFraction_; }

 private:
  struct Record;
  std::unique_ptr<Record> record_;
  double epochDay_ = 0;
  double epochFraction_ = 0;
};

}  // namespace arcscope
