/*
 * Runs the heads, the built-in rows and the closing lines through a real Output over fake devices,
 * then compares the exact text of each channel and the order of the steps. Written holds one such
 * run, and a fresh one for each case keeps columns, bytes and steps from carrying over. Screen and
 * printer text can be read at any point, while reading the results closes the file.
 */
#include "program/report/report_layouts.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "fake_display.h"
#include "fake_file_system.h"
#include "fake_printer_port.h"
#include "recording_steps.h"

namespace arcscope {
namespace {

// The layouts written through real channels to a redirected screen, a
// printer and the results file, each channel's bytes cut into lines.
struct Written {
  // resultsLine writes to the file channel, so the file is opened before a case can use it.
  Written() { output.openFile("SAT.DAT"); }

  // Works on its own copy of the bytes. "A\r\n\r\nB" gives "A", an empty line and "B<no line
  // end>", so a missing final line end fails the comparison instead of passing unseen. No bytes at
  // all give an empty list, which differs from one empty line.
  static std::vector<std::string> lines(std::string bytes) {
    std::vector<std::string> all;
    for (std::size_t end; (end = bytes.find("\r\n")) != std::string::npos;) {
      all.push_back(bytes.substr(0, end));
      bytes.erase(0, end + 2);
    }
    if (!bytes.empty()) all.push_back(bytes + "<no line end>");
    return all;
  }
  std::vector<std::string> screen() const { return lines(display.bytes); }
  std::vector<std::string> printed() const { return lines(printer.bytes); }
  std::vector<std::string> results() {
    // Closed before reading, so that the file's text is complete; call this after the last
    // resultsLine of a case.
    output.closeAllFiles();
    return lines(files.files["SAT.DAT"]);
  }

  // The order of these members matters: output is built from the three fakes, and report from
  // output and steps, so each has to be declared after what it is given.
  FakeDisplay display;
  FakePrinterPort printer;
  FakeFileSystem files;
  Output output{display, printer, files};
  test_support::RecordingSteps steps;
  ReportLayouts report{output, steps};
};

const SiteLocation kSite{"SITE 1", 43.02f, 87.55f};
// The first value is the one printed as the declination, 5.92, and the second the offset, 0.69.
// They differ so that a swap of the two shows in the text.
const MountAngles kAngles{5.9231f, 0.6912f};

TEST(ReportLayouts, HeadsOfTheDefaultSite) {
  using Lines = std::vector<std::string>;
  struct Head {
    // A member pointer lets one loop run both heads, which take the same arguments.
    void (ReportLayouts::*write)(const SiteLocation&, const MountAngles&);
    bool printer;
    Lines lines;
    // Longer than the list of lines, because a label, its number and its unit are separate steps:
    // the screen head takes 19 steps for 13 lines.
    std::vector<StepLine> steps;
  };
  const Head heads[] = {
      {&ReportLayouts::screenHead,
       false,
       {"", " DISH AZIMUTH & ELEVATION FOR: SITE 1",
        "FOR STATION LATITUDE =  43.02 DEGREES & MINUTES",
        "AND STATION LONGITUDE =  87.55 DEGREES & MINUTES", " ",
        "THE DECLINATION ANGLE (B) = 5.92 DEGREES", "THE OFFSET ANGLE (A) = 0.69 DEGREES",
        " 0  DEGREES", "", "ALL ANGLES ARE IN DECIMAL DEGREES", "",
        "   LONGITUDE   AZIMUTH   ELEVATION    COMMON NAME       BAND", std::string(64, '-')},
       {641, 642, 643, 650, 660, 670, 680, 690, 700, 720, 730, 740, 751, 752, 753, 754, 755, 760,
        770}},
      {&ReportLayouts::printerHead,
       true,
       {"", "     DISH ASIMUTH & ELEVATIONS FOR: SITE 1", "",
        "FOR STATION LATITUDE =   43.02 DEGREES & MINUTES",
        "AND STATION LONGITUDE =  87.55 DEGREES & MINUTES", "THE DECLINATION ANGLE = 5.92 DEGREES",
        "THE OFFSET ANGLE = 0.69 DEGREES", "ALL ANGLES ARE IN DECIMAL DEGREES", "",
        "   LONGITUDE   AZIMUTH    ELEVATION    COMMON NAME      BAND", std::string(65, '-')},
       {790, 795, 796, 810, 820, 830, 850, 860, 870, 890, 900, 910, 924, 925, 930, 950}},
  };
  for (const Head& head : heads) {
    SCOPED_TRACE(head.printer ? "printer" : "screen");
    Written written;
    (written.report.*head.write)(kSite, kAngles);
    EXPECT_EQ(head.printer ? written.printed() : written.screen(), head.lines);
    // The other channel must have received no bytes at all, not even a line end.
    EXPECT_EQ(head.printer ? written.screen() : written.printed(), Lines{});
    EXPECT_EQ(written.steps.lines, head.steps);
  }
}

// A location that does not fit after its label starts a line of its own:
// the screen's label leaves 49 columns, the printer's 44.
TEST(ReportLayouts, TheLocationLineByItsLength) {
  using Lines = std::vector<std::string>;
  struct Case {
    std::string location;
    Lines screen;   // from the head's second line
    Lines printer;  // from the printer head's second line
  };
  const std::string screenLabel = " DISH AZIMUTH & ELEVATION FOR: ";
  const std::string printerLabel = "     DISH ASIMUTH & ELEVATIONS FOR: ";
  // The lengths sit on the edges of both channels. 44 characters fill the printer line exactly, 36
  // + 44 = 80. At 45 the channels part: 31 + 45 = 76 still fits the screen, while 36 + 45 = 81
  // moves the location down on the printer. At 50 it moves down on both.
  const std::string l44(44, 'L');
  const std::string l49(49, 'L');
  const Case cases[] = {
      {"", {screenLabel}, {printerLabel}},
      {l44, {screenLabel + l44}, {printerLabel + l44}},
      {l44 + "L", {screenLabel + l44 + "L"}, {printerLabel, l44 + "L"}},
      {l49 + "L", {screenLabel, l49 + "L"}, {printerLabel, l49 + "L"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.location.size());
    Written written;
    const SiteLocation site{c.location, 43.02f, 87.55f};
    written.report.screenHead(site, kAngles);
    written.report.printerHead(site, kAngles);
    // The lines after the head's first, as many as the case gives.
    const auto from = [](const Lines& lines, std::size_t count) {
      // Needs at least count + 1 lines. No case gives more than two, and a complete head has more
      // than ten.
      return Lines(lines.begin() + 1, lines.begin() + 1 + static_cast<std::ptrdiff_t>(count));
    };
    EXPECT_EQ(from(written.screen(), c.screen.size()), c.screen);
    EXPECT_EQ(from(written.printed(), c.printer.size()), c.printer);
  }
}

TEST(ReportLayouts, RowsOnEveryChannel) {
  // An elevation of -15.0 prints as "%-15.0", six columns where "##.#" has four, so the screen's
  // fields end at 33 instead of 31. With SPACENET 10 the text then reaches 33 + 7 + 11 + 5 = 56
  // and the band moves to the next line. With GSTAR 1 it stops at 52, and the zone advance still
  // brings the band to column 57.
  struct Case {
    SatelliteEntry entry;
    PointingResult result;
    // Lists, because one row can come out as two lines.
    std::vector<std::string> screen, printer, results;
  };
  const Case cases[] = {
      // The first, the twentieth and the last row of the default site.
      {{62.0f, "EAST LIMIT", "US"},
       {144.5465f, 33.90677f},
       {"     62.0       144.5      33.9       EAST LIMIT        US   "},
       {"     62.0       144.5       33.9       EAST LIMIT       US  "},
       {" 62            144.5465      33.90677 "}},
      {{107.3f, "ANIK C1", "KU"},
       {207.2737f, 36.63358f},
       {"    107.3       207.3      36.6       ANIK C1           KU   "},
       {"    107.3       207.3       36.6       ANIK C1          KU  "},
       {" 107.3         207.2737      36.63358 "}},
      {{146.0f, "WEST LIMIT", "US"},
       {246.9722f, 14.32151f},
       {"    146.0       247.0      14.3       WEST LIMIT        US   "},
       {"    146.0       247.0       14.3       WEST LIMIT       US  "},
       {" 146           246.9722      14.32151 "}},
      // Below -10 the elevation overflows its field: with the longest names
      // no zone is left for the band, which starts the next line.
      {{146.0f, "SPACENET 10", "C"},
       {300.0f, -15.0f},
       {"    146.0       300.0      %-15.0       SPACENET 10     ", "C   "},
       {"    146.0       300.0       %-15.0       SPACENET 10     ", "C  "},
       {" 146           300          -15 "}},
      {{146.0f, "GSTAR 1", "KU"},
       {300.0f, -15.0f},
       {"    146.0       300.0      %-15.0       GSTAR 1         KU   "},
       {"    146.0       300.0       %-15.0       GSTAR 1        KU  "},
       {" 146           300          -15 "}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.entry.name);
    Written written;
    // Screen, results file, printer: this order of calls gives the rising step numbers compared at
    // the end of the case.
    written.report.screenRow(c.entry, c.result);
    written.report.resultsLine(c.entry, c.result);
    written.report.printerRow(c.entry, c.result);
    EXPECT_EQ(written.screen(), c.screen);
    EXPECT_EQ(written.printed(), c.printer);
    EXPECT_EQ(written.results(), c.results);
    // The steps are the same for every case, since a band that moves to the next line is still
    // part of its row's last request.
    EXPECT_EQ(written.steps.lines, (std::vector<StepLine>{1180, 1190, 1200, 1210, 1220, 1225, 1235,
                                                          1240, 1250, 1260, 1270}));
  }
}

TEST(ReportLayouts, EmptyAndClosingLines) {
  Written written;
  // The calls alternate between the channels. Each channel's text is compared by itself, and the
  // step list shows the order across both.
  written.report.emptyScreenLines();
  written.report.screenClosingLines();
  written.report.emptyPrinterLine();
  written.report.printerClosingLines();
  EXPECT_EQ(written.screen(), (std::vector<std::string>{
                                  "",
                                  "",
                                  "",
                                  "         C     ***** KESTREL DATAWORKS *****",
                                  "               *****  (555)-555-0100   *****",
                              }));
  EXPECT_EQ(written.printed(), (std::vector<std::string>{
                                   "",
                                   "        C     ***** KESTREL DATAWORKS *****",
                                   "              *****  (555)-555-0100   *****",
                               }));
  // The empty printer line is a step of the run's own.
  EXPECT_EQ(written.steps.lines, (std::vector<StepLine>{1640, 1650, 1660, 1695, 1698, 1710, 1720}));
}

}  // namespace
}  // namespace arcscope
