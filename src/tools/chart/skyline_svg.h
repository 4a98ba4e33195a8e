#pragma once

#include <string>

#include "tools/chart/label_clearing.h"
#include "tools/chart/sky_chart.h"
#include "tools/chart/skyline.h"

namespace arcscope {

// The SVG of a skyline layer, in three parts for their places in the
// page. In black and greys: the skyline is a hatched shape under a solid
// edge, so that it stays apart from the plain band below the horizon, and
// a blocked position's marker is a white disc crossed out.

// The skyline (id "skyline"), drawn under the arc. Within the labels'
// `clearings` its hatching and its edge stop, and the shape is a plain
// grey there, so that no line runs through a label's letters.
std::string skylineSvg(const SkylineLayer& layer, const std::vector<PageBox>& clearings);

// The blocked marks over the positions' markers: each a group of class
// "blocked" with the position's data-row.
std::string blockedMarksSvg(const SkyChart& chart, const SkylineLayer& layer);

// The legend's line for the skyline and the blocked mark.
std::string skylineLegendSvg(const SkylineLayer& layer);

}  // namespace arcscope
