/*
 * Lays out the report for the screen and the printer, and the bare result numbers for a file, all
 * through `out_`. A request normally passes its line number to `steps_`, selects its device unless
 * that is the screen, writes its items, and finishes with a line end or endRequest(). The heads
 * print the column titles that the rows have to line up with. One row is spread over five requests
 * that continue the same output line, so their order is part of the layout.
 */
#include "report/report_layouts.h"

#include <string>

#include "numbers/format_field.h"

namespace arcscope {

namespace {

constexpr ItemEnd kNothing = ItemEnd::Nothing;
constexpr ItemEnd kLineEnd = ItemEnd::LineEnd;
constexpr std::string_view kMinutes = "DEGREES & MINUTES";
constexpr std::string_view kLongitudeLabel = "AND STATION LONGITUDE = ";
constexpr std::string_view kDegrees = " DEGREES";
constexpr std::string_view kAllAngles = "ALL ANGLES ARE IN DECIMAL DEGREES";
constexpr std::string_view kPublisher = "***** KESTREL DATAWORKS *****";

// `leadingSpaces` must not be negative: the cast would turn it into an enormous length.
std::string telephoneLine(int leadingSpaces) {
  return std::string(static_cast<std::size_t>(leadingSpaces), ' ') + "*****  " +
         std::string(kPublisherTelephone) + "   *****";
}

}  // namespace

// The step is set before the printer is selected, so a printer that fails here is reported under
// this line. Without `printer` nothing is selected, which relies on every finished request leaving
// the screen as the current device.
void ReportLayouts::request(bool printer, StepLine line) {
  steps_.step(line);
  if (printer) out_.selectPrinter();
}

// A line end finishes the request by itself; with another ending the request must be closed here,
// while the output line stays open for the next one.
void ReportLayouts::text(StepLine line, std::string_view text, ItemEnd end, bool printer) {
  request(printer, line);
  out_.writeText(text, end);
  if (end != kLineEnd) out_.endRequest();
}

// The number never ends the line, so the next request continues right after it.
void ReportLayouts::field(StepLine line, std::string_view fieldTemplate, Single value,
                          bool printer) {
  request(printer, line);
  out_.setFieldTemplate(fieldTemplate);
  out_.writeNumber(value, kNothing);
  out_.endRequest();
}

// No template is set, so the coordinate is written as a plain number and not in fixed columns. It
// is not converted here either: the label expects the degrees.minutes form, where 43.02 is 43
// degrees 2 minutes.
void ReportLayouts::coordinateLine(bool printer, StepLine line, std::string_view label,
                                   Single value) {
  request(printer, line);
  out_.writeText(label, kNothing);
  out_.writeNumber(value, kNothing);
  out_.writeText(kMinutes, kLineEnd);
}

void ReportLayouts::screenHead(const SiteLocation& site, const MountAngles& angles) {
  text(641, "", kLineEnd);
  text(642, " DISH AZIMUTH & ELEVATION FOR: ", kNothing);
  text(643, site.location, kLineEnd);
  coordinateLine(false, 650, "FOR STATION LATITUDE = ", site.latitude);
  coordinateLine(false, 660, kLongitudeLabel, site.longitude);
  text(670, " ", kLineEnd);
  // The label, the number and the unit are three requests on one output line; only the third ends
  // it. Moving or dropping one would join or split lines.
  text(680, "THE DECLINATION ANGLE (B) = ", kNothing);
  field(690, "#.##", angles.b);
  text(700, kDegrees, kLineEnd);
  text(720, "THE OFFSET ANGLE (A) = ", kNothing);
  field(730, "#.##", angles.a);
  text(740, kDegrees, kLineEnd);
  // A line that shows a value no step ever sets, so it always reads zero.
  steps_.step(751);
  out_.writeNumber(0.0f, kNothing);
  out_.endRequest();
  text(752, kDegrees, kLineEnd);
  text(753, "", kLineEnd);
  text(754, kAllAngles, kLineEnd);
  text(755, "", kLineEnd);
  // The titles fix the columns of screenRow(): COMMON NAME starts in column 39 and BAND in column
  // 57.
  text(760, "   LONGITUDE   AZIMUTH   ELEVATION    COMMON NAME       BAND", kLineEnd);
  text(770, std::string(64, '-'), kLineEnd);
}

void ReportLayouts::printerHead(const SiteLocation& site, const MountAngles& angles) {
  printerText(790, "", kLineEnd);
  printerText(795, "     DISH ASIMUTH & ELEVATIONS FOR: ", kNothing);
  printerText(796, site.location, kLineEnd);
  printerText(810, "", kLineEnd);
  coordinateLine(true, 820, "FOR STATION LATITUDE =  ", site.latitude);
  coordinateLine(true, 830, kLongitudeLabel, site.longitude);
  printerText(850, "THE DECLINATION ANGLE = ", kNothing);
  printerField(860, "#.##", angles.b);
  printerText(870, kDegrees, kLineEnd);
  printerText(890, "THE OFFSET ANGLE = ", kNothing);
  printerField(900, "#.##", angles.a);
  printerText(910, kDegrees, kLineEnd);
  printerText(924, kAllAngles, kLineEnd);
  printerText(925, "", kLineEnd);
  printerText(930, "   LONGITUDE   AZIMUTH    ELEVATION    COMMON NAME      BAND", kLineEnd);
  printerText(950, std::string(65, '-'), kLineEnd);
}

// The fields take 4 + 5 + 12 + 10 columns, and 7 blanks follow, so the name starts in column 39,
// under its title.
void ReportLayouts::screenRow(const SatelliteEntry& entry, const PointingResult& result) {
  row({false, {1180, 1190, 1200, 1210, 1220}, "      ##.#", "   "}, entry, result);
}

// The elevation template is one blank wider than the screen's, which moves the name to column 40,
// where printerHead() has its title.
void ReportLayouts::printerRow(const SatelliteEntry& entry, const PointingResult& result) {
  row({true, {1235, 1240, 1250, 1260, 1270}, "       ##.#", "  "}, entry, result);
}

// Nothing is cut here, so the name has to fit. At the usual field widths 38 columns come before it
// on the screen and 5 blanks after it, which leaves 12 characters within the 55 columns from which
// the zone advance still reaches the band's column; on the printer it is 11.
void ReportLayouts::row(const RowStyle& style, const SatelliteEntry& entry,
                        const PointingResult& result) {
  text(style.lines[0], "    ", kNothing, style.printer);
  field(style.lines[1], "###.#", entry.longitude, style.printer);
  field(style.lines[2], "       ###.#", result.azimuth, style.printer);
  field(style.lines[3], style.elevationTemplate, result.elevation, style.printer);
  request(style.printer, style.lines[4]);
  out_.writeText("       ", kNothing);
  out_.writeText(entry.name, kNothing);
  out_.writeText("     ", ItemEnd::ZoneAdvance);
  out_.writeText(entry.band, kNothing);
  out_.writeText(style.afterBand, kLineEnd);
}

void ReportLayouts::listedScreenRow(const SatelliteEntry& entry, std::string_view longitude,
                                    const PointingResult& result) {
  listedRow({false, {1180, 1190, 1200, 1210, 1220}, "      ##.#", "   "}, entry, longitude, result);
}

void ReportLayouts::listedPrinterRow(const SatelliteEntry& entry, std::string_view longitude,
                                     const PointingResult& result) {
  listedRow({true, {1235, 1240, 1250, 1260, 1270}, "       ##.#", "  "}, entry, longitude, result);
}

void ReportLayouts::listedRow(const RowStyle& style, const SatelliteEntry& entry,
                              std::string_view longitude, const PointingResult& result) {
  // The longitude takes one column more than "###.#" and one space less
  // before it. The zone advance reaches column 57 from a text of at most 55
  // columns (from 56 it gives a line end); what the fields take (an
  // elevation of -10 or below takes two more) is taken from the name, and a
  // cut name loses the blanks it then ends with.
  constexpr std::string_view kLead = "   ";
  constexpr std::size_t kBeforeBand = 55;
  // Subtracting 4 leaves just the blanks before "##.#", since formatField() supplies the digits.
  // With a longitude of 6 columns the screen's sum is 3 + 6 + 12 + 10 = 31, `fixed` is 43 and the
  // name gets 12 columns; an elevation of -10.5 leaves it 10.
  const std::size_t fields =
      kLead.size() + longitude.size() + 7 + formatField(result.azimuth, {3, true, 1}).size() +
      (style.elevationTemplate.size() - 4) + formatField(result.elevation, {2, true, 1}).size();
  const std::size_t fixed = fields + 7 + 5;
  // The sizes are unsigned, so the comparison has to come first: a `fixed` above 55 would
  // otherwise wrap to a huge room.
  const std::size_t room = fixed < kBeforeBand ? kBeforeBand - fixed : 0;
  text(style.lines[0], kLead, kNothing, style.printer);
  text(style.lines[1], longitude, kNothing, style.printer);
  field(style.lines[2], "       ###.#", result.azimuth, style.printer);
  field(style.lines[3], style.elevationTemplate, result.elevation, style.printer);
  request(style.printer, style.lines[4]);
  out_.writeText("       ", kNothing);
  // A name that fits stays whole, with any blanks it ends with; the trimming below runs only after
  // a cut. A room of 0 gives an empty name, and the band still lands in its column.
  std::string_view name = std::string_view(entry.name).substr(0, room);
  while (name.size() < entry.name.size() && name.ends_with(' ')) name.remove_suffix(1);
  out_.writeText(name, kNothing);
  out_.writeText("     ", ItemEnd::ZoneAdvance);
  out_.writeText(entry.band, kNothing);
  out_.writeText(style.afterBand, kLineEnd);
}

// The numbers go out without a template, so their widths vary; the zone advances are what line
// them up.
void ReportLayouts::resultsLine(const SatelliteEntry& entry, const PointingResult& result) {
  steps_.step(1225);
  out_.selectFile();
  out_.writeNumber(entry.longitude, ItemEnd::ZoneAdvance);
  out_.writeNumber(result.azimuth, ItemEnd::ZoneAdvance);
  out_.writeNumber(result.elevation, kLineEnd);
}

void ReportLayouts::emptyScreenLines() {
  text(1640, "", kLineEnd);
  text(1650, "", kLineEnd);
  text(1660, "", kLineEnd);
}

// Sets no step, so the one set before it stays current while this line is written.
void ReportLayouts::emptyPrinterLine() {
  out_.selectPrinter();
  out_.writeText("", kLineEnd);
}

// "C" and the blanks around it take 15 columns, so telephoneLine(15) starts its stars right below
// the publisher's.
void ReportLayouts::screenClosingLines() {
  text(1695, "         C     " + std::string(kPublisher), kLineEnd);
  text(1698, telephoneLine(15), kLineEnd);
}

// One blank less before "C" than on the screen, hence 14 for the telephone line.
void ReportLayouts::printerClosingLines() {
  printerText(1710, "        C     " + std::string(kPublisher), kLineEnd);
  printerText(1720, telephoneLine(14), kLineEnd);
}

}  // namespace arcscope
