/*
 * Formats page lengths and point lists for SVG attributes, rounding to two decimals to keep the
 * page small and free of the locale.
 */
#include "tools/chart/svg_number.h"

#include <array>
#include <charconv>

namespace arcscope {

std::string svgNumber(double value) {
  std::array<char, 64> buffer{};
  const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                    std::chars_format::fixed, 2);
  std::string text(buffer.data(), result.ptr);
  // Zeros are stripped only behind a point: "300.00" becomes "300." and then "300", never "3".
  // -0.004 passes through "-0.00" to "-0", which is caught below.
  if (text.find('.') != std::string::npos) {
    while (text.back() == '0') text.pop_back();
    if (text.back() == '.') text.pop_back();
  }
  // Built, not assigned: g++ 12 warns falsely on assigning "0" here.
  return text == "-0" ? std::string("0") : text;
}

std::string svgPoints(const std::vector<ChartPoint>& points) {
  std::string text;
  for (const ChartPoint& p : points) {
    if (!text.empty()) text += ' ';
    text += svgNumber(p.x) + "," + svgNumber(p.y);
  }
  return text;
}

}  // namespace arcscope
