/*
 * Checks the catalogue reader on the built-in lines and on small made-up ones. The built-in lines
 * are compared with a separate table of expected rows, then read as loose items to show that the
 * cursor knows nothing of rows. The made-up lines cover empty items and the fault raised for each
 * kind of bad item.
 */
#include "program/catalogue/satellite_catalogue.h"

#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <cstdint>
#include <string_view>

#include "fault_of.h"
#include "system/faults/raise_fault.h"

namespace arcscope {
namespace {

// The longitude is a Single, so the expected value is rounded to the same precision as the one
// read.
struct RowCase {
  Single longitude;
  std::string_view name;
  std::string_view band;
};

// What the stored lines must yield, first to last.
constexpr std::array<RowCase, 32> kRows = {{
    {62, "EAST LIMIT", "US"},    {69, "SPACENET 2", "C/KU"},
    {72, "SATCOM 2R", "C"},      {74, "GALAXY 2", "C"},
    {81, "GE K2", "KU"},         {82, "SATCOM 4", "C"},
    {85, "GE K1", "KU"},         {85, "TELSTAR 302", "C"},
    {87, "SPACENET 3", "C"},     {91, "SBS-4", "KU"},
    {93.5f, "GALAXY 3", "C"},    {95, "SBS 3", "KU"},
    {96, "TELSTAR 301", "C"},    {97, "SBS 2", "KU"},
    {99, "WESTAR 4", "C"},       {99, "SBS 1", "KU"},
    {103, "GSTAR 1", "KU"},      {104.5f, "ANIK D1", "C"},
    {105, "GSTAR 2", "KU"},      {0x1.ad3334p+6f, "ANIK C1", "KU"},
    {110.5f, "ANIK D2", "C/KU"}, {113.5f, "MORELOS 1", "C/KU"},
    {117.5f, "ANIK C3", "KU"},   {120, "SPACENET 1", "C/KU"},
    {122.5f, "WESTAR 5", "C"},   {125, "TELSTAR 303", "C"},
    {128, "ASC 1", "C/KU"},      {131, "SATCOM 3R", "C"},
    {134, "GALAXY 1", "C"},      {139, "SATCOM 1R", "C"},
    {143, "SATCOM 5", "C"},      {146, "WEST LIMIT", "US"},
}};

TEST(SatelliteCatalogue, YieldsTheRowsInOrder) {
  SatelliteCatalogue catalogue;
  for (std::size_t row = 0; row < kRows.size(); ++row) {
    SCOPED_TRACE(testing::Message() << "row " << row + 1);
    SatelliteEntry entry = catalogue.nextRow();
    // Comparing the bits demands the identical Single, which also tells 0 from -0.
    EXPECT_EQ(std::bit_cast<std::uint32_t>(entry.longitude),
              std::bit_cast<std::uint32_t>(kRows[row].longitude));
    EXPECT_EQ(entry.name, kRows[row].name);
    EXPECT_EQ(entry.band, kRows[row].band);
  }
}

TEST(SatelliteCatalogue, Row20IsHeldAsTheNearestSingle) {
  SatelliteCatalogue catalogue;
  // Nineteen rows are passed over so that the next one read is row 20, "107.3".
  for (int row = 1; row < 20; ++row) catalogue.nextRow();
  Single longitude = catalogue.nextRow().longitude;
  EXPECT_EQ(std::bit_cast<std::uint32_t>(longitude), 0x42D6999Au);
  // Widening to double is exact, so the rounding of the Single, about 107.300003, stays visible
  // beside the double 107.3.
  EXPECT_NE(static_cast<double>(longitude), 107.3);
}

TEST(SatelliteCatalogue, ReadsItemByItemToTheEnd) {
  SatelliteCatalogue catalogue;
  EXPECT_EQ(catalogue.readCatalogueNumber(), 62.0f);
  EXPECT_EQ(catalogue.readCatalogueText(), "EAST LIMIT");
  EXPECT_EQ(catalogue.readCatalogueText(), "US");
  // Three items are already read, so reads 4 to 93 finish the first 31 rows of three items each.
  // Longitudes are taken as text here, which works because any item can be read as text.
  for (int read = 4; read <= 93; ++read) catalogue.readCatalogueText();
  EXPECT_EQ(catalogue.readCatalogueNumber(), 146.0f);
  EXPECT_EQ(catalogue.readCatalogueText(), "WEST LIMIT");
  EXPECT_EQ(catalogue.readCatalogueText(), "US");
}

using test_support::faultOf;

TEST(SatelliteCatalogue, ReadingPastTheEndIsOutOfData) {
  SatelliteCatalogue catalogue;
  for (int row = 0; row < 32; ++row) catalogue.nextRow();
  // A failed read leaves the cursor at the end, so the text read that follows raises the same
  // fault.
  EXPECT_EQ(faultOf([&] { catalogue.readCatalogueNumber(); }), fault::OutOfData);
  EXPECT_EQ(faultOf([&] { catalogue.readCatalogueText(); }), fault::OutOfData);
}

TEST(SatelliteCatalogue, LinesAreNotRecords) {
  // A trailing comma leaves an empty item at the line's end.
  constexpr std::array<std::string_view, 3> lines = {"1, 2", "3,", " \t"};
  // The catalogue only views these lines, so the array has to outlive it.
  SatelliteCatalogue catalogue(lines);
  EXPECT_EQ(catalogue.readCatalogueNumber(), 1.0f);
  EXPECT_EQ(catalogue.readCatalogueNumber(), 2.0f);
  EXPECT_EQ(catalogue.readCatalogueNumber(), 3.0f);
  // The comma after 3 leaves the cursor at position 2, the end of that line, where an empty item
  // is still to be read before the next line begins.
  EXPECT_EQ(catalogue.readCatalogueText(), "");
  // The last line holds only fillers: one empty item, then the end.
  EXPECT_EQ(catalogue.readCatalogueNumber(), 0.0f);
  // Reading the empty item as the number 0 used up the last line, so nothing is left for this
  // read.
  EXPECT_EQ(faultOf([&] { catalogue.readCatalogueText(); }), fault::OutOfData);
}

TEST(SatelliteCatalogue, RaisesTheFaultsOfItsItems) {
  constexpr std::array<std::string_view, 1> quoted = {"\"A\"B,C"};
  // The quoted text is complete at its closing quote, and the B after it is neither a comma nor
  // the line's end.
  EXPECT_EQ(faultOf([&] { SatelliteCatalogue(quoted).readCatalogueText(); }), fault::SyntaxError);
  constexpr std::array<std::string_view, 1> number = {"12x,C"};
  EXPECT_EQ(faultOf([&] { SatelliteCatalogue(number).readCatalogueNumber(); }), fault::SyntaxError);
  constexpr std::array<std::string_view, 1> huge = {"1E39"};
  // The largest Single is about 3.4E38, so 1E39 does not fit.
  EXPECT_EQ(faultOf([&] { SatelliteCatalogue(huge).readCatalogueNumber(); }), fault::Overflow);
  constexpr std::array<std::string_view, 1> marked = {"1.5%"};
  // A percent sign after the number gives a type mismatch, unlike the x above, which is a syntax
  // error.
  EXPECT_EQ(faultOf([&] { SatelliteCatalogue(marked).readCatalogueNumber(); }),
            fault::TypeMismatch);
  EXPECT_EQ(faultOf([] { SatelliteCatalogue(std::span<const std::string_view>{}).nextRow(); }),
            fault::OutOfData);
}

}  // namespace
}  // namespace arcscope
