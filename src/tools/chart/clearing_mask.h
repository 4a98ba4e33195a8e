#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "tools/chart/label_clearing.h"

namespace arcscope {

// The SVG definition of a mask named `id` that hides what it is applied to
// inside each of the `clearings` and shows it everywhere else on the page.
// It is measured in the page's own lengths: a horizontal line has no height
// of its own for a mask to be measured from.
std::string clearingMaskSvg(std::string_view id, const std::vector<PageBox>& clearings);

}  // namespace arcscope
