/*
 * Orders texts byte by byte and uses that order to turn low replies into "N".
 */
#include "program/run/hardcopy_answer.h"

#include <algorithm>

namespace arcscope {

bool textLess(std::string_view a, std::string_view b) {
  return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
    // Plain char may be signed; without the casts a reply starting with a byte of 128 or more
    // could sort below "B" and become "N".
    return static_cast<unsigned char>(x) < static_cast<unsigned char>(y);
  });
}

HardcopyAnswer::HardcopyAnswer(std::string reply) : text_(std::move(reply)) {
  if (textLess(text_, "B")) text_.assign(1, 'N');
}

}  // namespace arcscope
