#pragma once

#include <optional>
#include <string_view>

namespace arcscope {

// The finite number a field of a horizon file or an option spells: a
// decimal such as "12", "-3.5", "+7" or "1e2", nothing around it.
std::optional<double> numberField(std::string_view text);

}  // namespace arcscope
