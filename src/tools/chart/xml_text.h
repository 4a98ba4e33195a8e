#pragma once

#include <string>
#include <string_view>

namespace arcscope {

// `text` as the content of an XML element or attribute value: "&", "<", ">"
// and the double quote escaped; every byte sequence that is not UTF-8, and
// every control character XML 1.0 does not allow, replaced by U+FFFD, so
// that any title the user gives keeps the document well formed.
std::string xmlText(std::string_view text);

}  // namespace arcscope
