#pragma once

#include <string_view>

namespace arcscope {

// The control codes the channels and the keys give meanings to.
inline constexpr unsigned char kBackspace = 8;
inline constexpr unsigned char kLineFeed = 10;
inline constexpr unsigned char kCarriageReturn = 13;
inline constexpr unsigned char kFirstPrintable = 32;

// A line end as bytes: on the printer, in the results file, and on the
// screen when standard output is redirected.
inline constexpr std::string_view kLineEndBytes = "\r\n";

}  // namespace arcscope
