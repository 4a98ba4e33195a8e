#pragma once

#include <initializer_list>

#include "figures/geometry/mount_angles.h"
#include "figures/geometry/pointing.h"
#include "figures/geometry/site_location.h"
#include "program/catalogue/satellite_entry.h"
#include "program/output/output.h"
#include "system/faults/step_line.h"

namespace arcscope {

// Every line of the screen report, the printer report and the results file,
// cut into output requests; each request is one step with its line number.
class ReportLayouts {
 public:
  ReportLayouts(Output& output, Steps& steps) : out_(output), steps_(steps) {}

  void screenHead(const SiteLocation& site, const MountAngles& angles);
  void printerHead(const SiteLocation& site, const MountAngles& angles);
  void screenRow(const SatelliteEntry& entry, const PointingResult& result);
  void resultsLine(const SatelliteEntry& entry, const PointingResult& result);
  void printerRow(const SatelliteEntry& entry, const PointingResult& result);
  // The rows of a satellite list: the longitude written with its hemisphere
  // letter ("105.5E", " 97.0W") in the place of the west-positive number,
  // the rest at the columns of a built-in row, and the name cut so that the
  // band still starts in column 57.
  void listedScreenRow(const SatelliteEntry& entry, std::string_view longitude,
                       const PointingResult& result);
  void listedPrinterRow(const SatelliteEntry& entry, std::string_view longitude,
                        const PointingResult& result);

  // The line that stands in place of the rows when only the positions
  // above the horizon are asked for and there are none; no step of its own.
  void noneVisibleScreenLine();
  void noneVisiblePrinterLine();
  void emptyScreenLines();
  // One of the three empty printer lines; its step is the run's test of the
  // hardcopy answer.
  void emptyPrinterLine();
  void screenClosingLines();
  void printerClosingLines();

 private:
  // How the screen row and the printer row differ.
  struct RowStyle {
    OutputChannel channel;
    StepLine lines[5];
    std::string_view elevationTemplate;
    std::string_view afterBand;
  };

  // One step: its line, then its one output request.
  void request(OutputChannel channel, StepLine line, std::initializer_list<OutputItem> items);
  // "FOR STATION LATITUDE = " and the longitude line: a label, a number in
  // free format and "DEGREES & MINUTES".
  void coordinateLine(OutputChannel channel, StepLine line, std::string_view label, Single value);
  static const RowStyle kScreenRow;
  static const RowStyle kPrinterRow;

  void row(const RowStyle& style, const SatelliteEntry& entry, const PointingResult& result);
  void listedRow(const RowStyle& style, const SatelliteEntry& entry, std::string_view longitude,
                 const PointingResult& result);
  // A row's azimuth and elevation fields, after its longitude.
  void pointingFields(const RowStyle& style, const PointingResult& result);
  // A row's name, band and line end, after its fields.
  void nameAndBand(const RowStyle& style, std::string_view name, std::string_view band);

  Output& out_;
  Steps& steps_;
};

// The publisher's telephone number in the closing lines, a number reserved
// for fiction.
inline constexpr std::string_view kPublisherTelephone = "(555)-555-0100";

}  // namespace arcscope
