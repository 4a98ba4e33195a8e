// The page's WebAssembly module: the table, the sun outages, the sky chart
// and the site field, for the page's script.

#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "figures/sun_outage/outage_angle.h"
#include "system/terminal/shown_input.h"
#include "system/text_lines/text_lines.h"
#include "tools/table/table_options.h"
#include "web/page/page_sheet.h"
#include "web/page/site_entry.h"
#include "web/page/sun_bearing_card.h"

namespace {

using namespace arcscope;

// The script hands the arguments over as one text, one argument a line.
std::vector<std::string_view> argumentLines(std::string_view text) {
  std::vector<std::string_view> lines;
  TextLines reader(text);
  while (const auto line = reader.next()) lines.push_back(line->text);
  return lines;
}

template <PageSheet (*Sheet)(std::span<const std::string_view>, const PickedList&, SheetOutputs)>
PageSheet sheetFor(const std::string& arguments, const std::string& listName,
                   const emscripten::val& listBytes, const std::string& outputNames) {
  const std::optional<SheetOutputs> outputs = sheetOutputs(outputNames);
  if (!outputs) {
    PageSheet refused;
    refused.error =
        "outputs: " + quoted(outputNames) + " names an output other than csv, json, svg and head";
    return refused;
  }
  const std::vector<std::string_view> views = argumentLines(arguments);
  // The list's bytes as the file holds them (a Uint8Array), not as text:
  // the readers tell UTF-8 from Latin-1 themselves.
  const auto bytes = emscripten::convertJSArrayToNumberVector<unsigned char>(listBytes);
  return Sheet(views, {listName, std::string(bytes.begin(), bytes.end())}, *outputs);
}

template <PageSheet (*Sheet)(std::span<const std::string_view>, const PickedList&, SheetOutputs)>
PageSheet allOutputsFor(const std::string& arguments, const std::string& listName,
                        const emscripten::val& listBytes) {
  return sheetFor<Sheet>(arguments, listName, listBytes, "");
}

}  // namespace

EMSCRIPTEN_BINDINGS(arcscope_page) {
  emscripten::value_object<PageSheet>("PageSheet")
      .field("error", &PageSheet::error)
      .field("note", &PageSheet::note)
      .field("csv", &PageSheet::csv)
      .field("json", &PageSheet::json)
      .field("head", &PageSheet::head)
      .field("svg", &PageSheet::svg);
  emscripten::value_object<PageSite>("PageSite")
      .field("error", &PageSite::error)
      .field("latitude", &PageSite::latitude)
      .field("longitude", &PageSite::longitude)
      .field("label", &PageSite::label);
  // The fourth argument names the outputs to make ("csv,json"); without
  // it, all three are made.
  emscripten::function("installerSheet", &sheetFor<installerSheet>);
  emscripten::function("sunOutageSheet", &sheetFor<sunOutageSheet>);
  emscripten::function("installerSheet", &allOutputsFor<installerSheet>);
  emscripten::function("sunOutageSheet", &allOutputsFor<sunOutageSheet>);
  emscripten::function(
      "readSite", +[](const std::string& typed, bool degreesMinutes) {
        return pageSite(typed, degreesMinutes ? SiteForm::DegreesMinutes : SiteForm::Degrees);
      });
  // The Sun's bearings of a position over a day the script makes from the
  // browser's zone, and the Sun now, for the card and the compass check.
  emscripten::value_object<SunBearingCard>("SunBearingCard")
      .field("transit", &SunBearingCard::transit)
      .field("transitElevation", &SunBearingCard::transitElevation)
      .field("sunInLine", &SunBearingCard::sunInLine)
      .field("sunInLineElevation", &SunBearingCard::sunInLineElevation)
      .field("sunInLineUsable", &SunBearingCard::sunInLineUsable)
      .field("shadowInLine", &SunBearingCard::shadowInLine)
      .field("shadowInLineElevation", &SunBearingCard::shadowInLineElevation)
      .field("shadowInLineUsable", &SunBearingCard::shadowInLineUsable);
  emscripten::value_object<SunNow>("SunNow")
      .field("azimuth", &SunNow::azimuth)
      .field("elevation", &SunNow::elevation);
  emscripten::function("sunBearingCard", &sunBearingCard);
  emscripten::function("sunNow", &sunNow);
  // The Sun's path over the sheet's day, for the sky view.
  emscripten::register_vector<double>("Doubles");
  emscripten::function("sunPath", &sunPath);
  // The dish's 3 dB beamwidth, for the pointing view's steady mark.
  emscripten::function("halfPowerBeamwidth", &halfPowerBeamwidth);
  // The options the table takes, for the page to offer those it has.
  emscripten::function(
      "tableUsage", +[] { return std::string(tableUsage()); });
}
