#include "program/run/arguments.h"

#include <unistd.h>

#include <vector>

#include "lists/orbital_elements/element_list.h"
#include "lists/orbital_elements/list_at_moment.h"
#include "system/command_line/option_row.h"
#include "system/command_line/tool_run.h"
#include "system/faults/tool_error.h"
#include "system/file_safety/guarded_open.h"
#include "system/file_safety/same_file.h"

namespace arcscope {
namespace {

// What the program asks, where its output goes, the editing keys and the
// exit statuses, on one screen of 25 rows.
constexpr std::string_view kUsage =
    R"(Usage: arcscope [-s FILE] [--visible] | -h | --help | --version

Tells a satellite-dish installer how to point a polar-mount dish. It asks
whether to print the report (anything but N or n prints), the site's
location, and its latitude and longitude in degrees.minutes (43.02 is 43
degrees 2 minutes; west is positive; 0 takes the default site 43.02, 87.55),
and shows the mount angles and the azimuth and elevation of 32 positions on
the geostationary arc. Answers can be piped in, one per line.

-s, --satellites FILE  the positions of a satellites.xml, a VDR sources.conf
                  or a plain list ("97.0W NAME | KU") in place of those 32
--visible         only the positions above the horizon
SAT.DAT           the results, one line per position (longitude west positive),
                  in the current directory; rewritten by every run.
ARCSCOPE_PRINTER  the printer: unset, /dev/lp0, /dev/usb/lp0 or the spooler's
                  default; a device; or |command, given it on standard input.

Keys: Enter takes an answer, Esc erases it, Backspace and Del delete,
Left/Right, Home/End and Ctrl+Left/Right move, Ctrl+End erases to the end,
Ins switches overwrite/insert, Tab goes to the next multiple of 8. At any
time Ctrl+C (Ctrl+Break) stops the run, Ctrl+Alt+S (Ctrl+NumLock) pauses it
until another key, Ctrl+Alt+P (Ctrl+PrtSc) echoes the screen to the printer.
Exit status: 0 after a complete run; after a fault its number (61 disk full,
62 answers ended early, 68 printer unavailable, 75 SAT.DAT refused, ...);
130 after Ctrl+C; 2 for a wrong argument or an unusable satellite list.
)";

// The list's file; "-" would be standard input, where the answers come.
std::string listFileName(std::string_view value) {
  if (value == "-") {
    throw ToolError(ToolFailure::Usage,
                    "'-' is standard input, which holds the answers; name the list's file");
  }
  return fileName(value);
}

}  // namespace

std::vector<OptionRow> programOptionRows(Arguments& arguments) {
  Arguments* read = &arguments;
  return {
      {"--satellites", 's', true,
       [read](std::string_view v) { read->satellites = listFileName(v); }, false,
       OptionValue::File},
      {"--visible", '\0', false, [read](std::string_view) { read->visibleOnly = true; }},
  };
}

Arguments parseArguments(std::span<const std::string_view> arguments) {
  Arguments read;
  const std::vector<OptionRow> rows = programOptionRows(read);
  read.request = readCommandLine(arguments, rows).request;
  return read;
}

std::string_view programUsage() { return kUsage; }

RunChoices makeChoices(const Arguments& arguments) {
  RunChoices choices;
  choices.visibleOnly = arguments.visibleOnly;
  if (arguments.satellites.empty()) return choices;
  // A list that cannot be used raises its ToolError, answered by the main.
  // An element list's objects stand where they are at the run's moment.
  ListReading list = readListAt(arguments.satellites, julianDayNow());
  if (list.passedOver > 0) {
    // Only a note: one that cannot be written is dropped.
    static_cast<void>(
        guardedWrite(STDERR_FILENO,
                     "arcscope: " + passedOverNote(arguments.satellites, list.passedOver) + "\n"));
  }
  choices.satellites = std::move(list.satellites);
  // The run's results file must not take the list's place.
  refuseOutputOverInput("SAT.DAT", arguments.satellites);
  return choices;
}

}  // namespace arcscope
