/*
 * Turns the text of a list into satellites placed along the arc at one moment. A text that is not
 * recognised as orbital elements goes to the satellite list parser; otherwise its lines are
 * measured, its geostationary objects read, each run through the orbit model to the longitude
 * beneath it, and the result sorted from east to west. The moment is passed in as a Julian day, so
 * one reading uses the same instant for all its objects.
 */
#include "lists/orbital_elements/list_at_moment.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstring>
#include <utility>

#include "figures/orbit_propagation/earth_fixed.h"
#include "figures/orbit_propagation/orbit_model.h"
#include "figures/orbit_propagation/satellite_sight.h"
#include "figures/sun_position/julian_day.h"
#include "lists/orbital_elements/element_list.h"
#include "lists/satellite_lists/list_bounds.h"
#include "lists/satellite_lists/list_lines.h"
#include "lists/satellite_lists/name_text.h"
#include "lists/satellite_lists/satellite_list.h"
#include "system/faults/tool_error.h"
#include "system/file_safety/bounded_file.h"
#include "system/refusals/input_refusal.h"
#include "system/text_lines/byte_order_mark.h"
#include "system/text_lines/text_lines.h"

namespace arcscope {

namespace {

// Tenths of a degree east in (-1800, 1800].
int tenthsOf(double eastLongitude) {
  // Rounding comes before wrapping, so both sides of the 180 degree meridian meet in one value:
  // -179.96 rounds to -1800 and becomes 1800, as 179.96 does.
  int tenths = static_cast<int>(std::lround(eastLongitude * 10.0));
  if (tenths <= -1800) tenths += 3600;
  if (tenths > 1800) tenths -= 3600;
  return tenths;
}

// A model that cannot be built from the elements and one that gives no state at the moment are
// both refused at the line where the object begins, so one bad object refuses the list.
ListedSatellite placedAt(const ElementSet& set, std::string_view file, double julianDay) {
  std::optional<TemeState> state;
  try {
    const OrbitModel model(set.elements);
    state = model.at(minutesFromEpoch(model, julianDay));
  } catch (const ToolError& error) {
    refuseInput(file, set.line, error.what());
  }
  if (!state) refuseInput(file, set.line, "the orbit model fails at the moment asked for");
  const double longitude =
      subsatelliteLongitude(earthFixedPosition(state->position, julianDay, 0.0));
  ListedSatellite satellite;
  // The rounded place serves the sorting; the unrounded longitude is kept beside it.
  satellite.tenthsEast = tenthsOf(longitude);
  satellite.name = set.name;
  satellite.elements = set.elements;
  satellite.subsatelliteLongitude = longitude;
  satellite.moment = julianDay;
  return satellite;
}

}  // namespace

ListReading parseListAt(std::string_view text, std::string_view file, double julianDay) {
  if (text.size() > kLargestList) refuseInput(file, 0, "larger than 16 MiB");
  const std::string_view content = withoutByteOrderMark(text);
  const std::optional<ElementFormat> format = recogniseElementFormat(content);
  // The satellite list parser receives the text with its byte-order mark, not `content`.
  if (!format) return {parseSatelliteList(text, file), 0, false};
  const bool utf8 = isUtf8(content);
  // JSON is often one long line; its strings are bounded instead.
  if (*format != ElementFormat::OmmJson) {
    TextLines lines(content);
    while (const auto line = lines.next()) {
      if (characterCount(line->text, utf8) > kLongestLine) {
        refuseInput(file, line->number, "line longer than 1000 characters");
      }
    }
  }
  const ElementList list = readElementList(content, file, utf8, *format);
  if (list.objects.empty()) refuseInput(file, 0, "no geostationary object in the list");
  ListReading reading;
  reading.elements = true;
  reading.passedOver = list.passedOver;
  for (const ElementSet& set : list.objects)
    reading.satellites.push_back(placedAt(set, file, julianDay));
  // Compares tenths of a degree, so objects in the same tenth keep their file order.
  std::stable_sort(reading.satellites.begin(), reading.satellites.end(),
                   [](const ListedSatellite& a, const ListedSatellite& b) {
                     return a.tenthsEast > b.tenthsEast;
                   });
  return reading;
}

ListReading readListAt(const std::string& path, double julianDay) {
  return parseListAt(readListText(path), listFileName(path), julianDay);
}

double julianDayNow() {
  const auto since = std::chrono::system_clock::now().time_since_epoch();
  // The clock counts seconds from the Unix epoch and a day has 86400 of them: 43200 seconds add
  // 0.5.
  return kUnixEpochJulianDay + std::chrono::duration<double>(since).count() / 86400.0;
}

}  // namespace arcscope
