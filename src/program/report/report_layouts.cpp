/*
 * Turns the site, the mount angles and the pointing results into the text of the screen, the
 * printer and the results file. Heads, rows and closing lines go through request, which marks a
 * step and then hands one group of items to Output. Screen and printer rows share one path steered
 * by a RowStyle: blanks and longitude first, then pointingFields, then nameAndBand. A line is
 * often spread over several requests, so each relies on the column the earlier ones left, and
 * their order matters.
 */
#include "program/report/report_layouts.h"

#include <string>

namespace arcscope {

namespace {

constexpr OutputChannel kScreen = OutputChannel::Screen;
constexpr OutputChannel kPrinter = OutputChannel::Printer;
constexpr ItemEnd kLineEnd = ItemEnd::LineEnd;
constexpr std::string_view kMinutes = "DEGREES & MINUTES";
constexpr std::string_view kLongitudeLabel = "AND STATION LONGITUDE = ";
// The leading space parts it from a templated number, which ends at its last digit. A free-format
// number brings its own blank on both sides, so kMinutes starts without one.
constexpr std::string_view kDegrees = " DEGREES";
constexpr std::string_view kAllAngles = "ALL ANGLES ARE IN DECIMAL DEGREES";
constexpr std::string_view kPublisher = "***** KESTREL DATAWORKS *****";
// What stands before a row's name, and after it up to the zone advance.
constexpr std::string_view kBeforeName = "       ";
constexpr std::string_view kAfterName = "     ";

// The 15 and 14 leading spaces equal the width of what stands before the publisher's name on each
// channel, so the two starred texts, both 29 columns wide, line up.
std::string telephoneLine(int leadingSpaces) {
  return std::string(static_cast<std::size_t>(leadingSpaces), ' ') + "*****  " +
         std::string(kPublisherTelephone) + "   *****";
}

// A line of one text.
OutputItem lineItem(std::string_view text) { return textItem(text, kLineEnd); }

}  // namespace

// A layout that calls out_.request directly writes its text without adding to the step sequence.
void ReportLayouts::request(OutputChannel channel, StepLine line,
                            std::initializer_list<OutputItem> items) {
  steps_.step(line);
  out_.request(channel, items);
}

void ReportLayouts::coordinateLine(OutputChannel channel, StepLine line, std::string_view label,
                                   Single value) {
  request(channel, line, {textItem(label), numberItem(value), textItem(kMinutes, kLineEnd)});
}

void ReportLayouts::screenHead(const SiteLocation& site, const MountAngles& angles) {
  request(kScreen, 641, {lineItem("")});
  // The label takes 31 columns and has no line end, so a location of up to 49 characters follows
  // on the same line and a longer one starts the next.
  request(kScreen, 642, {textItem(" DISH AZIMUTH & ELEVATION FOR: ")});
  request(kScreen, 643, {lineItem(site.location)});
  coordinateLine(kScreen, 650, "FOR STATION LATITUDE = ", site.latitude);
  coordinateLine(kScreen, 660, kLongitudeLabel, site.longitude);
  request(kScreen, 670, {lineItem(" ")});
  request(kScreen, 680, {textItem("THE DECLINATION ANGLE (B) = ")});
  // The template shapes the number that follows it in the same request: 5.9231 comes out as
  // "5.92".
  request(kScreen, 690, {templateItem("#.##"), numberItem(angles.b)});
  request(kScreen, 700, {lineItem(kDegrees)});
  request(kScreen, 720, {textItem("THE OFFSET ANGLE (A) = ")});
  request(kScreen, 730, {templateItem("#.##"), numberItem(angles.a)});
  request(kScreen, 740, {lineItem(kDegrees)});
  // A line that shows a value no step ever sets, so it always reads zero.
  request(kScreen, 751, {numberItem(0.0f)});
  request(kScreen, 752, {lineItem(kDegrees)});
  request(kScreen, 753, {lineItem("")});
  request(kScreen, 754, {lineItem(kAllAngles)});
  request(kScreen, 755, {lineItem("")});
  // COMMON NAME starts in column 39 and BAND in column 57, where screenRow puts the name and the
  // band; a change to the row's widths has to be matched here.
  request(kScreen, 760, {lineItem("   LONGITUDE   AZIMUTH   ELEVATION    COMMON NAME       BAND")});
  request(kScreen, 770, {lineItem(std::string(64, '-'))});
}

void ReportLayouts::printerHead(const SiteLocation& site, const MountAngles& angles) {
  request(kPrinter, 790, {lineItem("")});
  request(kPrinter, 795, {textItem("     DISH ASIMUTH & ELEVATIONS FOR: ")});
  request(kPrinter, 796, {lineItem(site.location)});
  request(kPrinter, 810, {lineItem("")});
  coordinateLine(kPrinter, 820, "FOR STATION LATITUDE =  ", site.latitude);
  coordinateLine(kPrinter, 830, kLongitudeLabel, site.longitude);
  request(kPrinter, 850, {textItem("THE DECLINATION ANGLE = ")});
  request(kPrinter, 860, {templateItem("#.##"), numberItem(angles.b)});
  request(kPrinter, 870, {lineItem(kDegrees)});
  request(kPrinter, 890, {textItem("THE OFFSET ANGLE = ")});
  request(kPrinter, 900, {templateItem("#.##"), numberItem(angles.a)});
  request(kPrinter, 910, {lineItem(kDegrees)});
  request(kPrinter, 924, {lineItem(kAllAngles)});
  request(kPrinter, 925, {lineItem("")});
  // The printer's elevation field is one column wider, so COMMON NAME moves to column 40 while
  // BAND stays in 57.
  request(kPrinter, 930,
          {lineItem("   LONGITUDE   AZIMUTH    ELEVATION    COMMON NAME      BAND")});
  request(kPrinter, 950, {lineItem(std::string(65, '-'))});
}

// The five steps are, in order, the leading blanks, the longitude, the azimuth, the elevation, and
// the name with its band.
const ReportLayouts::RowStyle ReportLayouts::kScreenRow{
    kScreen, {1180, 1190, 1200, 1210, 1220}, "      ##.#", "   "};
const ReportLayouts::RowStyle ReportLayouts::kPrinterRow{
    kPrinter, {1235, 1240, 1250, 1260, 1270}, "       ##.#", "  "};

void ReportLayouts::screenRow(const SatelliteEntry& entry, const PointingResult& result) {
  row(kScreenRow, entry, result);
}

void ReportLayouts::printerRow(const SatelliteEntry& entry, const PointingResult& result) {
  row(kPrinterRow, entry, result);
}

// Writes the name uncut. If the name and the blanks around it reach column 56 or beyond, the band
// falls on the next line; listedRow cuts the name to prevent that.
void ReportLayouts::row(const RowStyle& style, const SatelliteEntry& entry,
                        const PointingResult& result) {
  request(style.channel, style.lines[0], {textItem("    ")});
  request(style.channel, style.lines[1], {templateItem("###.#"), numberItem(entry.longitude)});
  pointingFields(style, result);
  nameAndBand(style, entry.name, entry.band);
}

void ReportLayouts::listedScreenRow(const SatelliteEntry& entry, std::string_view longitude,
                                    const PointingResult& result) {
  listedRow(kScreenRow, entry, longitude, result);
}

void ReportLayouts::listedPrinterRow(const SatelliteEntry& entry, std::string_view longitude,
                                     const PointingResult& result) {
  listedRow(kPrinterRow, entry, longitude, result);
}

void ReportLayouts::listedRow(const RowStyle& style, const SatelliteEntry& entry,
                              std::string_view longitude, const PointingResult& result) {
  // The longitude takes one column more than "###.#" and one space less
  // before it. The zone advance reaches column 57 from a text of at most 55
  // columns (from 56 it gives a line end); what the fields took (an
  // elevation of -10 or below takes two more) is taken from the name, and a
  // cut name loses the blanks it then ends with.
  constexpr std::size_t kBeforeBand = 55;
  request(style.channel, style.lines[0], {textItem("   ")});
  request(style.channel, style.lines[1], {textItem(longitude)});
  pointingFields(style, result);
  // Read only after the fields are written, because their width varies. On the screen they
  // normally end at 31, so fixed is 43 and the name has room for 12; with an elevation of -15.0
  // they end at 33 and room is 10. The printer has one less in both cases.
  const auto fixed =
      static_cast<std::size_t>(out_.column(style.channel)) + kBeforeName.size() + kAfterName.size();
  const std::size_t room = fixed < kBeforeBand ? kBeforeBand - fixed : 0;
  // With room for 9, "WEST ARC ONE" is first cut to "WEST ARC " and then trimmed to "WEST ARC". A
  // name that fits whole keeps its own trailing blanks.
  std::string_view name = std::string_view(entry.name).substr(0, room);
  while (name.size() < entry.name.size() && name.ends_with(' ')) name.remove_suffix(1);
  nameAndBand(style, name, entry.band);
}

// The blanks inside the templates make the gaps between fields, so the azimuth takes 12 columns
// and the value is rounded to one decimal: 246.9722 prints as "247.0".
void ReportLayouts::pointingFields(const RowStyle& style, const PointingResult& result) {
  request(style.channel, style.lines[2],
          {templateItem("       ###.#"), numberItem(result.azimuth)});
  request(style.channel, style.lines[3],
          {templateItem(style.elevationTemplate), numberItem(result.elevation)});
}

// For EAST LIMIT on the screen, 31 columns of fields, 7 blanks, 10 letters and 5 blanks make 53;
// the zone advance fills up to 56 and the band starts in 57.
void ReportLayouts::nameAndBand(const RowStyle& style, std::string_view name,
                                std::string_view band) {
  request(style.channel, style.lines[4],
          {textItem(kBeforeName), textItem(name), textItem(kAfterName, ItemEnd::ZoneAdvance),
           textItem(band), textItem(style.afterBand, kLineEnd)});
}

// Free format keeps the digits that the rows round away, such as 144.5465, and the zone advances
// start the three numbers 14 columns apart.
void ReportLayouts::resultsLine(const SatelliteEntry& entry, const PointingResult& result) {
  request(
      OutputChannel::File, 1225,
      {numberItem(entry.longitude, ItemEnd::ZoneAdvance),
       numberItem(result.azimuth, ItemEnd::ZoneAdvance), numberItem(result.elevation, kLineEnd)});
}

namespace {
constexpr std::string_view kNoneVisible = "NO POSITION IS ABOVE THE HORIZON AT THIS SITE.";
}  // namespace

void ReportLayouts::noneVisibleScreenLine() { out_.request(kScreen, {lineItem(kNoneVisible)}); }

void ReportLayouts::noneVisiblePrinterLine() { out_.request(kPrinter, {lineItem(kNoneVisible)}); }

void ReportLayouts::emptyScreenLines() {
  request(kScreen, 1640, {lineItem("")});
  request(kScreen, 1650, {lineItem("")});
  request(kScreen, 1660, {lineItem("")});
}

void ReportLayouts::emptyPrinterLine() { out_.request(kPrinter, {lineItem("")}); }

void ReportLayouts::screenClosingLines() {
  // The joined string is a temporary, so the view given to lineItem is valid only until this
  // statement ends.
  request(kScreen, 1695, {lineItem("         C     " + std::string(kPublisher))});
  request(kScreen, 1698, {lineItem(telephoneLine(15))});
}

void ReportLayouts::printerClosingLines() {
  request(kPrinter, 1710, {lineItem("        C     " + std::string(kPublisher))});
  request(kPrinter, 1720, {lineItem(telephoneLine(14))});
}

}  // namespace arcscope
