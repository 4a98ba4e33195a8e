#include "tools/chart/axis_marks.h"

#include <array>
#include <cmath>

namespace arcscope {
namespace {

constexpr double kWideWindow = 180;
constexpr double kCompassStep = 45;
constexpr std::array<const char*, 8> kCompassNames = {"N", "NE", "E", "SE", "S", "SW", "W", "NW"};

// The whole degrees of a value that the axes hold only at whole degrees.
long wholeDegrees(double value) { return std::lround(value); }

long compassDegrees(double value) { return ((wholeDegrees(value) % 360) + 360) % 360; }

std::string degreesText(long degrees) { return std::to_string(degrees) + "\u00b0"; }

// Marks from `first` to `last` (whole degrees) every `step`, labelled every
// `labelStep`, counted from 0 so that the figures are round.
template <typename Label>
std::vector<AxisMark> marksEvery(double first, double last, long step, long labelStep,
                                 Label label) {
  std::vector<AxisMark> marks;
  const long start = step * static_cast<long>(std::ceil(first / static_cast<double>(step)));
  for (long value = start; value <= wholeDegrees(last); value += step) {
    marks.push_back({static_cast<double>(value), value % labelStep == 0 ? label(value) : ""});
  }
  return marks;
}

}  // namespace

std::vector<AxisMark> azimuthMarks(const AzimuthWindow& window) {
  const bool wide = window.last - window.first > kWideWindow;
  return marksEvery(window.first, window.last, wide ? 10 : 5, wide ? 30 : 10, [](long value) {
    return degreesText(compassDegrees(static_cast<double>(value)));
  });
}

std::vector<CompassMark> compassMarks(const AzimuthWindow& window) {
  std::vector<CompassMark> marks;
  for (double value = kCompassStep * std::ceil(window.first / kCompassStep); value <= window.last;
       value += kCompassStep) {
    marks.push_back({value, kCompassNames[static_cast<std::size_t>(compassDegrees(value) / 45)]});
  }
  return marks;
}

std::vector<AxisMark> elevationMarks(const ElevationRange& range) {
  return marksEvery(range.lowest, range.highest, 10, 10, degreesText);
}

}  // namespace arcscope
