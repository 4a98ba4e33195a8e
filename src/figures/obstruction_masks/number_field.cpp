/*
 * Parses one field as a finite decimal, all of it or nothing.
 */
#include "figures/obstruction_masks/number_field.h"

#include <charconv>
#include <cmath>

namespace arcscope {

std::optional<double> numberField(std::string_view text) {
  // from_chars takes a minus sign but no plus.
  if (text.starts_with('+') && !text.substr(1).starts_with('-')) text.remove_prefix(1);
  double value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The whole text must be used up, so "5deg" fails; from_chars also takes "inf" and "nan", hence
  // the finite test.
  if (text.empty() || error != std::errc{} || end != text.data() + text.size() ||
      !std::isfinite(value)) {
    return std::nullopt;
  }
  return value;
}

}  // namespace arcscope
