#pragma once

#include <string_view>

#include "figures/numeric_model/numeric_types.h"
#include "program/output/output_channel.h"

namespace arcscope {

// One item of an output request: a text, a number (in free format, or in
// the field of the request's template once one is set), or the field
// template itself, which shapes every number item after it in the request.
// A text or a number is followed by nothing, a zone advance or a line end.
struct OutputItem {
  enum class Kind { Text, Number, Template };
  Kind kind = Kind::Text;
  std::string_view text;
  Single value = 0;
  ItemEnd end = ItemEnd::Nothing;
};

inline OutputItem textItem(std::string_view text, ItemEnd end = ItemEnd::Nothing) {
  return {OutputItem::Kind::Text, text, 0, end};
}
inline OutputItem numberItem(Single value, ItemEnd end = ItemEnd::Nothing) {
  return {OutputItem::Kind::Number, {}, value, end};
}
inline OutputItem templateItem(std::string_view fieldTemplate) {
  return {OutputItem::Kind::Template, fieldTemplate, 0, ItemEnd::Nothing};
}

}  // namespace arcscope
