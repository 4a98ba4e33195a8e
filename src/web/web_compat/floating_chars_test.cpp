/*
 * Checks floatingFromChars and floatingToChars against std::from_chars and std::to_chars of the
 * library the test is built with, which must therefore have both for double. Each text goes
 * through readWith twice, once per implementation, and the two results are compared, so no
 * expected numbers are written down. Only the short-buffer check states its result.
 */
#include "web/web_compat/floating_chars.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace arcscope {
namespace {

struct Reading {
  std::errc error;
  std::size_t used;
  double value;
};

Reading readWith(const std::string& text, std::chars_format format, bool ours) {
  // No text in the list reads as -7.5, so an untouched value shows after an error: 1e400 must
  // leave -7.5 in both readings.
  double value = -7.5;
  const auto [end, error] =
      ours ? floatingFromChars(text.data(), text.data() + text.size(), value, format)
           : std::from_chars(text.data(), text.data() + text.size(), value, format);
  return {error, static_cast<std::size_t>(end - text.data()), value};
}

// Every case read as the native library reads it: the error, how far, and
// the value bit for bit (or both NaN).
TEST(FloatingChars, ReadsAsTheStandardLibrary) {
  const char* texts[] = {"43.0333",
                         "-33.8688",
                         "0.9",
                         "12",
                         ".5",
                         "5.",
                         ".",
                         "",
                         "-",
                         "+1",
                         " 1",
                         "1e3",
                         "1E-2x",
                         "1e",
                         "1e+",
                         "2.5e+3",
                         "0x1p3",
                         "1..2",
                         "97W",
                         "inf",
                         "-Infinity",
                         "infinit",
                         "nan",
                         "NaN(abc)",
                         "nan(",
                         "1e400",
                         "-1e400",
                         "00012.50",
                         "123456789012345678901234567890"};
  // The format changes the result: 1e3 uses three characters and gives 1000 in general, uses one
  // and gives 1 in fixed, while 12 is invalid_argument in scientific.
  for (const auto format :
       {std::chars_format::general, std::chars_format::fixed, std::chars_format::scientific}) {
    for (const char* text : texts) {
      const Reading ours = readWith(text, format, true);
      const Reading standard = readWith(text, format, false);
      SCOPED_TRACE(std::string(text) + " format " + std::to_string(static_cast<int>(format)));
      EXPECT_EQ(ours.error, standard.error);
      EXPECT_EQ(ours.used, standard.used);
      // NaN is unequal to itself, so EXPECT_EQ would fail even on matching readings.
      if (std::isnan(standard.value)) {
        EXPECT_TRUE(std::isnan(ours.value));
      } else {
        EXPECT_EQ(ours.value, standard.value);
      }
    }
  }
}

// Fixed notation as the native library writes it, the rounding of ties
// on the exact binary value included, and a buffer too short.
TEST(FloatingChars, WritesFixedAsTheStandardLibrary) {
  // At two places 0.125 and 0.375 are exact ties and go to the even digit, 0.12 and 0.38; 2.675 is
  // stored just below its tie and gives 2.67.
  for (const double value :
       {0.0, -0.0, 0.125, 0.375, 2.675, -1.005, 179.995, 1e21, -3.14159, 0.004999999, 1e-300}) {
    for (const int places : {0, 2, 4}) {
      char ours[80];
      char standard[80];
      const auto o = floatingToChars(ours, ours + sizeof ours, value, places);
      const auto s = std::to_chars(standard, standard + sizeof standard, value,
                                   std::chars_format::fixed, places);
      // Neither call writes a terminating zero, so ptr marks the end.
      EXPECT_EQ(std::string(ours, o.ptr), std::string(standard, s.ptr)) << value << " " << places;
    }
  }
  char small[3];
  EXPECT_EQ(floatingToChars(small, small + sizeof small, 123.25, 2).ec, std::errc::value_too_large);
}

}  // namespace
}  // namespace arcscope
