#include "lists/satellite_lists/transponder_band.h"

#include <gtest/gtest.h>

namespace arcscope {
namespace {

// One transponder at a time, on and just beyond each band's edges: the
// edges belong to their bands.
TEST(TransponderBands, EachEdgeBelongsToItsBand) {
  const struct {
    long kilohertz;
    const char* band;
  } cases[] = {
      {3'399'999, ""},  {3'400'000, "C"},   {4'200'000, "C"},   {4'200'001, ""},
      {10'699'999, ""}, {10'700'000, "KU"}, {12'750'000, "KU"}, {12'750'001, ""},
      {17'299'999, ""}, {17'300'000, "KA"}, {21'200'000, "KA"},
  };
  for (const auto& c : cases) {
    TransponderBands bands;
    bands.add(c.kilohertz);
    EXPECT_EQ(bandText(bands), c.band) << c.kilohertz << " kHz";
  }
}

}  // namespace
}  // namespace arcscope
