#pragma once

namespace arcscope::chart_page {

// An A4 landscape page; every length of the chart is in millimetres from
// its top left corner, y growing downwards.
inline constexpr double kWidth = 297;
inline constexpr double kHeight = 210;

// The sky: azimuth across, elevation up.
inline constexpr double kPlotLeft = 28;
inline constexpr double kPlotRight = 285;
inline constexpr double kPlotTop = 38;
inline constexpr double kPlotBottom = 170;

// With a compass scale the plot's top moves down by this much, and the
// scale stands in the band above it.
inline constexpr double kCompassBand = 8;

// The heading: its left edge, and the size of the site's line.
inline constexpr double kHeadingLeft = 12;
inline constexpr double kTitleSize = 4;

// Position labels: text size, the least distance between two labels side
// by side, and the room between a marker and its label.
inline constexpr double kLabelSize = 2.6;
inline constexpr double kLabelSpacing = 3.1;
inline constexpr double kLabelGap = 2.8;

}  // namespace arcscope::chart_page
