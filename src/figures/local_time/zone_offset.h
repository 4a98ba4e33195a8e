#pragma once

#include <string>
#include <string_view>

namespace arcscope {

// What a zone's clock shows at one instant: its offset from UTC and the
// abbreviation it is known by then.
struct ZoneOffset {
  int seconds = 0;  // east of Greenwich positive: +3600 for CET
  bool daylight = false;
  std::string abbreviation;  // "CET", "AEDT", "+0545"
  friend bool operator==(const ZoneOffset&, const ZoneOffset&) = default;
};

// The abbreviations a zone may show: 3 to 6 characters of A-Z, a-z, 0-9,
// "+" and "-" ("CEST", "+0545", "-00"). Nothing else reaches a table's head,
// so a zone file or a TZ cannot put control codes or a long line there.
bool isZoneAbbreviation(std::string_view text);

}  // namespace arcscope
