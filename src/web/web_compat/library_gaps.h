#pragma once

// What the libc++ of Debian's emscripten (libc++ 13) lacks of C++20 and the
// rooms use: std::bit_cast, std::from_chars of a double and std::to_chars of
// one in fixed notation. The page's build includes this header before every
// source; other builds never see it.

#include <charconv>
#include <version>

#include "web/web_compat/floating_chars.h"

#if defined(_LIBCPP_VERSION) && _LIBCPP_VERSION < 14000
namespace std {

template <class To, class From>
constexpr To bit_cast(const From& from) noexcept {
  return __builtin_bit_cast(To, from);
}

inline from_chars_result from_chars(const char* first, const char* last, double& value,
                                    chars_format format = chars_format::general) {
  return arcscope::floatingFromChars(first, last, value, format);
}

inline to_chars_result to_chars(char* first, char* last, double value, chars_format format,
                                int precision) {
  if (format != chars_format::fixed) return {last, errc::not_supported};
  return arcscope::floatingToChars(first, last, value, precision);
}

}  // namespace std
#endif
