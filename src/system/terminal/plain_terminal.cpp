/*
 * Decides from the exact terminal name alone whether it is plain.
 */
#include "system/terminal/plain_terminal.h"

#include <string_view>

namespace arcscope {

bool isPlainTerminal(const char* term) {
  // Must come first, since a string_view cannot be built from null.
  if (term == nullptr) return true;
  const std::string_view name(term);
  return name.empty() || name == "dumb";
}

}  // namespace arcscope
