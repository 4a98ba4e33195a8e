#include "lists/orbital_elements/catalogue_number.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace arcscope {
namespace {

TEST(CatalogueNumber, FiveDigitsAndAlpha5ReadAndWriteAlike) {
  const struct {
    const char* field;
    std::optional<long> number;
  } cases[] = {
      {"25544", 25544},
      {"00005", 5},
      {"    5", 5},
      {"99999", 99999},
      {"A0000", 100000},
      {"A0007", 100007},
      {"H9999", 179999},
      {"J0000", 180000},
      {"N0001", 220001},
      {"P0000", 230000},
      {"Z9999", 339999},
      {"I0001", std::nullopt},
      {"O0001", std::nullopt},
      {"a0001", std::nullopt},
      {"A001", std::nullopt},
      {"     ", std::nullopt},
      {"12 45", std::nullopt},
      {"A-001", std::nullopt},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(catalogueNumber(c.field), c.number) << c.field;
    if (c.number && std::string(c.field).find(' ') == std::string::npos) {
      char text[6];
      EXPECT_EQ(alpha5Text(*c.number, text), c.field);
    }
  }
}

}  // namespace
}  // namespace arcscope
