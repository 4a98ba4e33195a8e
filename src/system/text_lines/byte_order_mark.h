#pragma once

#include <string_view>

namespace arcscope {

// The text after a UTF-8 byte-order mark, if it starts with one.
std::string_view withoutByteOrderMark(std::string_view text);

}  // namespace arcscope
