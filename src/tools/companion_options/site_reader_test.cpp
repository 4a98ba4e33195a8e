/*
 * These tests hold readSite to its results in three ways: exact stored numbers for the plain
 * forms, agreement between different spellings of one site, and the wording of refusals. The first
 * test pins absolute values, and the second leans on it, because its expected sites come from
 * readSite too. The last test follows a site on into its decimal degrees and the texts of a
 * table's head. The tables are looped over under SCOPED_TRACE, so a failure shows the text that
 * was being read.
 */
#include "tools/companion_options/site_reader.h"

#include <gtest/gtest.h>

#include <string>

#include "system/faults/tool_error.h"

namespace arcscope {
namespace {

constexpr SiteForm kDegrees = SiteForm::Degrees;
constexpr SiteForm kDm = SiteForm::DegreesMinutes;

// The table's own forms, to the Single the program would hold: decimal
// degrees become degrees.minutes (43.0333 is 43 degrees 1.998 minutes,
// 43.01998); degrees.minutes are read as the program reads a typed answer.
// North and west are positive.
TEST(SiteReader, TheTablesFormsToTheProgramsSingles) {
  struct Case {
    SiteForm form;
    const char* text;
    Single latitudeTyped;
    Single longitudeTyped;
  };
  // The fraction of a decimal degree is multiplied by 60 and written after the point as minutes:
  // 43.5 gives 30 minutes and so 43.30, and 87.25 gives 15 and so 87.15. In the DegreesMinutes
  // rows the digits stay as they are, so 0.5E is 50 minutes east, stored as -0.5. The rows 180E
  // and 90N sit exactly on the limits and are accepted.
  const Case cases[] = {
      {kDegrees, "43.0333N,87.9167W", 43.01998f, 87.55002f},
      {kDegrees, "33.87S,151.21E", -33.5220f, -151.1260f},
      {kDegrees, "43.5n,87.25w", 43.30f, 87.15f},
      {kDegrees, "0N,180E", 0.0f, -180.0f},
      {kDm, "43.02N,87.55W", 43.02f, 87.55f},
      {kDm, "33.52S,151.13E", -33.52f, -151.13f},
      {kDm, "90N,0.5E", 90.0f, -0.5f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const TableSite site = readSite(c.text, c.form);
    // Equality is exact here: the expected values are float literals, so a result that differs in
    // its last bit fails.
    EXPECT_EQ(site.latitudeTyped, c.latitudeTyped);
    EXPECT_EQ(site.longitudeTyped, c.longitudeTyped);
  }
}

// Every form a phone or a map copies, each the same site to the last bit as
// the table's own form of it (the first of its group).
TEST(SiteReader, EveryFormAPhoneCopies) {
  // The text in `same` is read under the group's own form and gives the expected site. Each entry
  // of `typed` carries a form of its own, since one site may be written in either: 51.30N in
  // degrees.minutes is 51.5N in decimal degrees.
  struct Group {
    SiteForm form;
    const char* same;
    std::vector<std::pair<SiteForm, std::string>> typed;
  };
  // Some entries are read under the form that does not fit them, to show that the text decides.
  // 51°30'N gives 51.30 under both forms, and the GEO: entry stays decimal degrees under
  // DegreesMinutes. The entry with the longitude first must come out with its pair turned round.
  // In the last group 52'07.7" is 3127.7 seconds, and divided by 3600 that is the .868805556 of
  // its decimal entry.
  const Group groups[] = {
      {kDegrees,
       "33.8688S,151.2093E",
       {{kDegrees, "-33.8688, 151.2093"},
        {kDegrees, "(-33.8688, 151.2093)"},
        {kDegrees, "−33.8688, 151.2093"},  // U+2212, the minus sign
        {kDegrees, "S33.8688 E151.2093"},
        {kDegrees, "33.8688S 151.2093E"},
        {kDegrees, "33.8688 s, 151.2093 e"},
        {kDegrees, "33.8688° S, 151.2093° E"},
        {kDegrees, "151.2093E 33.8688S"},
        {kDegrees, "  -33.8688 ;  +151.2093  "},
        {kDegrees, "-33,8688 151,2093"},
        {kDegrees, "-33,8688;151,2093"},
        {kDegrees, "-3.38688e1, 1.512093E2"},
        {kDegrees, "geo:-33.8688,151.2093"},
        {kDegrees, "geo:-33.8688,151.2093,25;crs=wgs84;u=35"},
        {kDm, "GEO:-33.8688,151.2093?z=12"},
        {kDegrees, "-33.8688\u00A0151.2093"}}},  // a no-break space
      {kDegrees,
       "51.5074N,0.1278W",
       {{kDegrees, "N51.5074 W0.1278"}, {kDegrees, "51.5074, -0.1278"}}},
      {kDm,
       "51.30N,0.07W",
       {{kDegrees, "51°30'N 0°07'W"},
        {kDm, "51°30'N 0°07'W"},
        {kDegrees, "51° 30′ N, 0° 07′ W"},
        {kDegrees, "N 51°30' W 0°07'"},
        {kDegrees, "51.5N,0.11666666666666667W"}}},
      {kDm, "51.305N,0.076W", {{kDegrees, "51°30.5'N 0°07.6'W"}}},
      {kDegrees,
       "33°52'07.7\"S 151°12'33.5\"E",
       {{kDegrees, "33°52′07.7″S 151°12′33.5″E"},
        {kDegrees, "33°52’07.7”S 151°12’33.5”E"},
        {kDegrees, "33°52'07.7''S 151°12'33.5''E"},
        {kDm, "33° 52' 07.7\" S, 151° 12' 33.5\" E"},
        {kDegrees, "-33°52'07.7\"; 151°12'33.5\""},
        {kDegrees, "33°52'07,7\"S 151°12'33,5\"E"},
        {kDegrees, "33.86880555555556S,151.20930555555555E"}}},
  };
  for (const Group& group : groups) {
    // Read once per group, outside the inner loop and its trace: a ToolError here would mean that
    // the reference text itself was refused, and would end the test.
    const TableSite same = readSite(group.same, group.form);
    for (const auto& [form, typed] : group.typed) {
      SCOPED_TRACE(typed);
      const TableSite site = readSite(typed, form);
      EXPECT_EQ(site.latitudeTyped, same.latitudeTyped);
      EXPECT_EQ(site.longitudeTyped, same.longitudeTyped);
    }
  }
}

// Each refusal says what is wrong, naming the part where it can.
TEST(SiteReader, Refusals) {
  // `message` is a part of the expected text, not the whole, so a row can pin just the words that
  // tell its refusal from the others.
  struct Case {
    SiteForm form;
    const char* text;
    const char* message;
  };
  // Several rows lie just past a limit. 90°00'00.1" shows that the seconds count towards the 90
  // degrees, and 90.01N in degrees.minutes is one minute too far. Sixty minutes are refused in
  // both spellings, as 51°60' and as 43.60, while 87.7W means 70 minutes because its .7 is read as
  // .70. The long row of nines must be refused as a latitude beyond 90 degrees, not as text that
  // is no number.
  const Case cases[] = {
      {kDegrees, "-33,8688, 151,2093",
       "'-33,8688, 151,2093' is ambiguous: its commas may be decimal commas or separate"},
      {kDegrees, "33º52'S 151º12'E", ": º is the masculine ordinal, not a degree sign"},
      {kDegrees, "43.0333 87.9167 1",
       "'43.0333 87.9167 1' is not a latitude and a longitude, such as 43.0333N,87.9167W"},
      {kDegrees, "", "'' is not a latitude and a longitude"},
      {kDegrees, "-33.8688", "is not a latitude and a longitude"},
      {kDegrees, "+-33.8688, 151.2093", "is not a latitude and a longitude"},
      {kDegrees, "nan, inf", "is not a latitude and a longitude"},
      {kDegrees, "43.03.33 87", "is not a latitude and a longitude"},
      {kDegrees, "12-3 4", "is not a latitude and a longitude"},
      {kDegrees, "1,,", "is not a latitude and a longitude"},
      {kDegrees, "1;2;3", "is not a latitude and a longitude"},
      {kDegrees, "30'N 0E", "is not a latitude and a longitude"},
      {kDegrees, "51°30N 0E", "is not a latitude and a longitude"},
      {kDegrees, "33.8688S\a 151E", "has a character that is not part of a latitude"},
      {kDegrees, "43.0333X 87W", "'43.0333X' has a letter that is not N, S, E or W"},
      {kDegrees, "-33S 151E", "'-33S' has both a sign and a hemisphere letter"},
      {kDegrees, "S-33 151E", "'S-33' has both a sign and a hemisphere letter"},
      {kDegrees, "43E,87W", "needs the latitude (N or S) first, then the longitude (E or W)"},
      {kDegrees, "43N 87N", "needs the latitude (N or S) first"},
      {kDegrees, "91N,0E", "latitude '91N' is beyond 90 degrees"},
      {kDegrees, "0N,180.1W", "longitude '180.1W' is beyond 180 degrees"},
      {kDegrees, "90°00'00.1\"N 0E", "latitude '90°00'00.1\"N' is beyond 90"},
      {kDegrees, "51°60'N 0E", "minutes and seconds are less than 60"},
      {kDegrees, "51°30'60\"N 0E", "minutes and seconds are less than 60"},
      {kDegrees, "51.5°30'N 0E", "degrees before minutes are whole degrees"},
      {kDegrees, "51°30.5'07\"N 0E", "minutes before seconds are whole minutes"},
      {kDegrees, "geo:-33.8688", "is not geo:LATITUDE,LONGITUDE in decimal degrees"},
      {kDegrees, "geo:1,2,3,4", "is not geo:LATITUDE,LONGITUDE"},
      {kDegrees, "geo:33.8688S,151E", "is not geo:LATITUDE,LONGITUDE"},
      {kDegrees, "geo:1,2;crs=nad27", "is in another reference system than WGS 84"},
      {kDegrees, "geo:-91,0", "latitude '-91' is beyond 90 degrees"},
      {kDm, "43.60N,87W", "latitude '43.60N': the minutes after the point are beyond 59"},
      {kDm, "10.60N,87W", "latitude '10.60N': the minutes after the point are beyond 59"},
      {kDm, "43N,87.7W", "longitude '87.7W': the minutes after the point are beyond 59"},
      {kDm, "90.01N,0E", "latitude '90.01N' is beyond 90 degrees"},
      {kDm, "99999999999999999999999999999999999999999N,0E", "is beyond 90 degrees"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    try {
      readSite(c.text, c.form);
      // Reached only when readSite returns. The failure is recorded without leaving the loop, so
      // the remaining rows are still tried.
      ADD_FAILURE() << "accepted";
    } catch (const ToolError& error) {
      // The kind of failure is checked as well as the text, because a bad site is the user's
      // mistake. An exception of another type is not caught here and fails the whole test.
      EXPECT_EQ(error.failure(), ToolFailure::Usage);
      EXPECT_NE(std::string(error.what()).find(c.message), std::string::npos) << error.what();
    }
  }
}

// The site's numbers are made once, as the program's conversion gives them,
// and the head's texts are made of them.
TEST(SiteReader, TheNumbersAndTheHeadsText) {
  const TableSite site = readSite("43.0333N,87.9167W", kDegrees);
  // The decimal degrees come back through the stored degrees.minutes Single, so they are close to
  // the typed ones but not equal to them. The longitude changes sign on the way: it is stored west
  // positive and given here east positive.
  EXPECT_NEAR(site.degrees.latitude, 43.0333, 1e-5);
  EXPECT_NEAR(site.degrees.eastLongitude, -87.9167, 1e-5);
  // The stored 43.01998 and 87.55002 are rounded to two decimals for the head, which gives 43.02
  // and 87.55.
  EXPECT_EQ(siteHeadText(site), "43.0333N 87.9167W (DEGREES.MINUTES 43.02N 87.55W)");
  EXPECT_EQ(siteDegreesMinutesText(readSite("33.52S,151.13E", kDm)), "33.52S 151.13E");
}

}  // namespace
}  // namespace arcscope
