/*
 * Writes the mask as one string: a white rectangle over the whole page, then a black one for each
 * clearing. White shows and black hides, so the black ones must come later to lie on top.
 */
#include "tools/chart/clearing_mask.h"

#include "tools/chart/chart_page.h"
#include "tools/chart/svg_number.h"

namespace arcscope {

std::string clearingMaskSvg(std::string_view id, const std::vector<PageBox>& clearings) {
  using namespace chart_page;
  const std::string width = svgNumber(kWidth);
  const std::string height = svgNumber(kHeight);
  std::string out = "<defs>\n<mask id=\"" + std::string(id) +
                    "\" maskUnits=\"userSpaceOnUse\" x=\"0\" y=\"0\" width=\"" + width +
                    "\" height=\"" + height + "\">\n<rect width=\"" + width + "\" height=\"" +
                    height + "\" fill=\"#fff\"/>\n";
  for (const PageBox& box : clearings) {
    // A box holds its edges but SVG wants a size, so right must not be less than left, nor bottom
    // less than top.
    out += "<rect x=\"" + svgNumber(box.left) + "\" y=\"" + svgNumber(box.top) + "\" width=\"" +
           svgNumber(box.right - box.left) + "\" height=\"" + svgNumber(box.bottom - box.top) +
           "\" fill=\"#000\"/>\n";
  }
  return out + "</mask>\n</defs>\n";
}

}  // namespace arcscope
