#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace arcscope {

// The satellite list the user picked in the page: the name the messages
// give it and its whole content. No name: the built-in rows.
struct PickedList {
  std::string name;
  std::string text;
};

// What the page shows for one request: each output as arcscope-table and
// arcscope-chart write it, or the one message of a refusal.
struct PageSheet {
  // "--site: ...", "FILE:LINE: reason"; empty when the sheet was made.
  std::string error;
  // What arcscope-table says beside a CSV ("no position is above the
  // horizon at this site"), or empty.
  std::string note;
  std::string csv;
  std::string json;
  // The JSON's head alone, its rows left empty: what the page reads of it.
  std::string head;
  // The sky chart of the installer's table; empty for the sun outages.
  std::string svg;
};

// Which outputs a sheet is made with: the A4 chart's SVG is the most of a
// large list's time, and the page draws it only where it is seen.
struct SheetOutputs {
  bool csv = true;
  bool json = true;
  bool svg = true;
  bool head = false;
};

// The outputs named in `names`, any of "csv", "json", "svg" and "head"
// separated by commas; an empty text names the first three. nullopt for
// any other name.
std::optional<SheetOutputs> sheetOutputs(std::string_view names);

// The installer's table and its sky chart for `arguments`, those of
// arcscope-table without --satellites, -o and --sun-outage (the list comes
// picked, both formats are made; those three are refused): the same
// options, the same refusals.
// Only the outputs asked are made; the others stay empty.
PageSheet installerSheet(std::span<const std::string_view> arguments, const PickedList& list,
                         SheetOutputs outputs = {});

// The sun outages for `arguments`, which hold --sun-outage YEAR.
PageSheet sunOutageSheet(std::span<const std::string_view> arguments, const PickedList& list,
                         SheetOutputs outputs = {});

}  // namespace arcscope
