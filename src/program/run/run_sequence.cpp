#include "program/run/run_sequence.h"

#include <array>
#include <new>

#include "figures/geometry/latitude_ratios.h"
#include "figures/geometry/mount_angles.h"
#include "figures/geometry/pointing.h"
#include "figures/geometry/sight_pointing.h"
#include "figures/geometry/site_coordinates.h"
#include "lists/satellite_lists/name_text.h"
#include "lists/satellite_lists/order_from_site.h"
#include "program/catalogue/listed_position.h"
#include "program/catalogue/satellite_catalogue.h"
#include "program/console/console_question.h"
#include "program/console/key_supply.h"
#include "program/console/keyboard_check.h"
#include "program/console/step_check.h"
#include "program/output/output.h"
#include "program/report/report_layouts.h"
#include "program/run/final_stage.h"
#include "program/run/hardcopy_answer.h"
#include "system/faults/raise_fault.h"

namespace arcscope {

namespace {

constexpr int kRows = 32;
constexpr Single kDefaultLatitude = 43.02f;
constexpr Single kDefaultLongitude = 87.55f;

// After the row loop the run passes the catalogue's own lines, each a step
// that does nothing but the keyboard check.
constexpr std::array<StepLine, kRows> kCatalogueLines{
    1290, 1300, 1310, 1320, 1350, 1360, 1370, 1380, 1390, 1400, 1410, 1420, 1430, 1440, 1450, 1460,
    1480, 1490, 1495, 1500, 1520, 1530, 1540, 1550, 1560, 1570, 1580, 1590, 1600, 1610, 1620, 1630};

// Hands the printer port the break watch for as long as the run lasts.
class PrinterWatch {
 public:
  PrinterWatch(PrinterPort& printer, BreakWatch& watch) : printer_(printer) {
    printer_.watchBreaks(&watch);
  }
  ~PrinterWatch() { printer_.watchBreaks(nullptr); }
  PrinterWatch(const PrinterWatch&) = delete;
  PrinterWatch& operator=(const PrinterWatch&) = delete;

 private:
  PrinterPort& printer_;
};

class Run {
 public:
  Run(Output& output, KeyboardCheck& keys, StepCheck& steps, const RunChoices& choices)
      : out_(output),
        steps_(steps),
        ask_(output, keys),
        report_(output, steps),
        choices_(choices) {}

  void sequence() {
    step(375);
    out_.openFile("SAT.DAT");
    const HardcopyAnswer hardcopy = askHardcopy();
    step(400);
    const Single pi = storedPi();
    askSite();
    step(450);
    const Single phi = latitudeRadians(site_.latitude, pi);
    askLongitude();
    const MountAngles angles = mountAngles(phi, pi, steps_);
    // After the mount angles, whose cosine of phi faults first for a
    // latitude beyond the functions' reach.
    const LatitudeRatios latitude = latitudeRatios(phi);
    report_.screenHead(site_, angles);
    step(780);
    if (hardcopy.text() != "N") {
      step(785);
      if (hardcopy.wanted()) report_.printerHead(site_, angles);
    }
    if (choices_.satellites) {
      listedRows(hardcopy, latitude, pi);
    } else {
      rows(hardcopy, latitude, pi);
    }
    if (choices_.visibleOnly && shownRows_ == 0) {
      report_.noneVisibleScreenLine();
      if (hardcopy.wanted()) report_.noneVisiblePrinterLine();
    }
    for (StepLine line : kCatalogueLines) step(line);
    closingLines(hardcopy);
    step(2000);
  }

 private:
  void step(StepLine line) { steps_.step(line); }

  void questionLine(StepLine line, std::string_view text) {
    step(line);
    out_.request(OutputChannel::Screen, {textItem(text, ItemEnd::LineEnd)});
  }

  HardcopyAnswer askHardcopy() {
    questionLine(380, "DO YOU WANT A HARDCOPY PRINTOUT? (Y/N)");
    step(390);
    std::string reply = ask_.askText();
    step(395);
    return HardcopyAnswer(std::move(reply));
  }

  void askSite() {
    questionLine(422, "ENTER LOCATION FOR PROPOSED SATELLITE DISH INSTALLATION:");
    step(423);
    site_.location = ask_.askText();
    questionLine(441, "ENTER SITE LATITUDE IN DEGREES & MINUTES (XX.XX)");
    step(443);
    site_.latitude = ask_.askNumber();
    step(445);
    if (site_.latitude == 0) site_.latitude = kDefaultLatitude;
  }

  void askLongitude() {
    questionLine(471, "ENTER SITE LONGITUDE IN DEGREES & MINUTES (XXX.XX)");
    step(473);
    site_.longitude = ask_.askNumber();
    step(474);
    if (site_.longitude == 0) site_.longitude = kDefaultLongitude;
  }

  void rows(const HardcopyAnswer& hardcopy, const LatitudeRatios& latitude, Single pi) {
    step(990);
    const Extended siteLongitude = decimalDegrees(site_.longitude);
    for (int row = 1; row <= kRows; ++row) {
      SatelliteEntry entry;
      step(1000);
      entry.longitude = catalogue_.readCatalogueNumber();
      step(1010);
      entry.name = catalogue_.readCatalogueText();
      step(1020);
      entry.band = catalogue_.readCatalogueText();
      const PointingResult result = pointing(entry.longitude, siteLongitude, latitude, pi, steps_);
      if (!shown(result)) continue;
      report_.screenRow(entry, result);
      report_.resultsLine(entry, result);
      step(1230);
      if (hardcopy.wanted()) report_.printerRow(entry, result);
      step(1280);
    }
  }

  // The positions of the satellite list, each as a catalogue row is.
  void listedRows(const HardcopyAnswer& hardcopy, const LatitudeRatios& latitude, Single pi) {
    step(990);
    // The order along the arc as the site sees it, now that the site is known.
    std::vector<ListedSatellite> satellites = *choices_.satellites;
    const Extended siteLongitude = decimalDegrees(site_.longitude);
    orderFromSite(satellites, -static_cast<double>(siteLongitude));
    for (const ListedSatellite& satellite : satellites) {
      step(1000);
      // The report and the printer write code page 437.
      const SatelliteEntry entry{listedLongitude(satellite.tenthsEast), cp437Name(satellite.name),
                                 cp437Name(satellite.band)};
      const std::string longitude = hemisphereText(satellite.tenthsEast);
      const PointingResult result = pointing(entry.longitude, siteLongitude, latitude, pi, steps_);
      if (!shown(result)) continue;
      report_.listedScreenRow(entry, longitude, result);
      report_.resultsLine(entry, result);
      step(1230);
      if (hardcopy.wanted()) report_.listedPrinterRow(entry, longitude, result);
      step(1280);
    }
  }

  // Whether the row is reported; counts the rows that are.
  bool shown(const PointingResult& result) {
    const bool shown = !choices_.visibleOnly || aboveHorizon(result);
    if (shown) ++shownRows_;
    return shown;
  }

  void closingLines(const HardcopyAnswer& hardcopy) {
    report_.emptyScreenLines();
    for (StepLine line : {StepLine{1670}, StepLine{1680}, StepLine{1690}}) {
      step(line);
      if (hardcopy.isYes()) report_.emptyPrinterLine();
    }
    report_.screenClosingLines();
    step(1705);
    if (hardcopy.wanted()) report_.printerClosingLines();
  }

  Output& out_;
  StepCheck& steps_;
  ConsoleQuestion ask_;
  ReportLayouts report_;
  SatelliteCatalogue catalogue_;
  SiteLocation site_;
  const RunChoices& choices_;
  int shownRows_ = 0;
};

}  // namespace

int runArcscope(PlatformParts platform, const RunChoices& choices) {
  KeySupply keys(platform.keyboard,
                 platform.keyboard.typesUtf8() ? InputEncoding::Utf8 : InputEncoding::SingleByte);
  KeyboardCheck check(keys);
  // A wait for the printer ends at a break; the port asks the check.
  const PrinterWatch watched(platform.printer, check);
  Output output(platform.display, platform.printer, platform.files, platform.typing);
  if (platform.repliesEchoed) output.screen().repliesEchoed();
  StepCheck steps(check, output.screen(), platform.stepTrace);
  check.onPrinterEcho([&output](bool on) { output.setPrinterEcho(on); });
  FinalStage finalStage(
      platform.display, check, [&output] { output.closeAllFiles(); }, platform.reportCopy);
  FaultCode ending = fault::None;
  try {
    Run(output, check, steps, choices).sequence();
  } catch (const Fault& failure) {
    // Where a fault ends the run: the step is abandoned, the report written,
    // and the final stage follows as after any other ending. (The console
    // question refuses a reply whose number overflowed, and the final stage
    // reports a failing close; every other fault comes here.) The arithmetic
    // state needs no reset: no operation ever changes it.
    ending = failure.code();
    finalStage.report(ending, steps.line());
  } catch (const std::bad_alloc&) {
    // Memory that cannot be had is the old program's start-up refusal: the
    // step is abandoned as at any fault, and the files are closed as they
    // stand.
    ending = fault::OutOfMemory;
    finalStage.report(ending, steps.line());
  }
  return finalStage.finish(ending, steps.line());
}

}  // namespace arcscope
