/*
 * Skips one leading UTF-8 byte-order mark; the result is a view into the same text.
 */
#include "system/text_lines/byte_order_mark.h"

namespace arcscope {

std::string_view withoutByteOrderMark(std::string_view text) {
  constexpr std::string_view kMark = "\xEF\xBB\xBF";
  if (text.starts_with(kMark)) text.remove_prefix(kMark.size());
  return text;
}

}  // namespace arcscope
