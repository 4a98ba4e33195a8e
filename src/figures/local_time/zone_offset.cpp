/*
 * Checks length and explicit ASCII ranges rather than isalnum, so the locale has no say and bytes
 * above 127 are refused.
 */
#include "figures/local_time/zone_offset.h"

#include <algorithm>

namespace arcscope {

bool isZoneAbbreviation(std::string_view text) {
  const auto allowed = [](char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' ||
           c == '-';
  };
  return text.size() >= 3 && text.size() <= 6 && std::all_of(text.begin(), text.end(), allowed);
}

}  // namespace arcscope
