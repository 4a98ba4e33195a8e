/*
 * Checks the choice of variation at one site: the given figure, the model's figure, and the
 * refusal of dates outside the model.
 */
#include "tools/companion_options/variation_choice.h"

#include <gtest/gtest.h>

#include <string>

#include "system/faults/tool_error.h"

namespace arcscope {
namespace {

// South is negative and east positive, as SiteDegrees holds them.
constexpr SiteDegrees kSydney{-33.87, 151.21};

TEST(ChooseVariation, TheGivenOneWinsOverTheModel) {
  // The date is one the model holds, so the model could have answered, with a figure far from
  // -3.5.
  const VariationUsed used = chooseVariation(-3.5, CivilDate{2027, 3, 1}, kSydney);
  EXPECT_EQ(used.degrees, -3.5);
  EXPECT_EQ(used.source, "given with --magnetic-variation");
}

TEST(ChooseVariation, TheModelOnTheDateAtTheSite) {
  const VariationUsed used = chooseVariation(std::nullopt, CivilDate{2027, 3, 1}, kSydney);
  // Sydney's variation is about 12.8 degrees east in the 2020s.
  EXPECT_NEAR(used.degrees, 12.8, 0.3);
  EXPECT_EQ(used.source, "World Magnetic Model 2025 on 2027-03-01, at sea level");
}

TEST(ChooseVariation, ADateTheModelDoesNotHoldIsRefused) {
  // The day before the model's first and the day after its last.
  for (const CivilDate date : {CivilDate{2024, 12, 31}, CivilDate{2030, 1, 2}}) {
    try {
      chooseVariation(std::nullopt, date, kSydney);
      ADD_FAILURE() << date.year;
    } catch (const ToolError& error) {
      EXPECT_EQ(error.failure(), ToolFailure::Usage);
      EXPECT_NE(std::string(error.what()).find("give --magnetic-variation DEG"), std::string::npos);
    }
  }
}

}  // namespace
}  // namespace arcscope
