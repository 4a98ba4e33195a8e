/*
 * Reads the command line and carries out what can be done before a run. parseArguments() only
 * sorts the arguments into a request and its options, and writes nothing. answerRequest() then
 * deals with the requests that are not a run, while makeChoices() turns the options of a run into
 * its RunChoices. Both tell trouble on standard error and give an exit status; 0 from
 * makeChoices() means that the run can start.
 */
#include "run/arguments.h"

#include <cerrno>
#include <cstdio>
#include <string>
#include <string_view>

#include "faults/tool_error.h"
#include "file_safety/same_file.h"
#include "run/screen_failure.h"
#include "satellite_lists/satellite_list.h"

namespace arcscope {
namespace {

constexpr int kMisuse = 2;

// What the program asks, where its output goes, the editing keys and the
// exit statuses.
constexpr std::string_view kUsage =
    R"(Usage: arcscope [-s FILE | --satellites FILE] [--visible] | --help | --version

Tells a satellite-dish installer how to point a polar-mount dish. It asks
whether to print the report (anything but N or n prints), the site's
location, and its latitude and longitude in degrees.minutes (43.02 is 43
degrees 2 minutes; west is positive; 0 takes the default site 43.02, 87.55),
and shows the mount angles and the azimuth and elevation of 32 positions on
the geostationary arc. Answers can be piped in, one per line.

-s, --satellites FILE  the positions of a satellites.xml, a VDR sources.conf
                  or a plain list ("97.0W NAME | KU") in place of the 32
--visible         only the positions above the horizon
SAT.DAT           the results, one line per position (longitude west positive),
                  in the current directory; rewritten by every run.
ARCSCOPE_PRINTER  where the printed report goes: unset, /dev/lp0; a device;
                  or |command, which gets it on standard input ('|lp -o raw').

Keys: Enter takes an answer, Esc erases it, Backspace and Del delete,
Left/Right, Home/End and Ctrl+Left/Right move, Ctrl+End erases to the end,
Ins switches overwrite/insert, Tab goes to the next multiple of 8. At any
time Ctrl+C (Ctrl+Break) stops the run, Ctrl+Alt+S (Ctrl+NumLock) pauses it
until another key, Ctrl+Alt+P (Ctrl+PrtSc) echoes the screen to the printer.
Exit status: 0 after a complete run; after a fault its number (61 disk full,
62 answers ended early, 68 printer unavailable, 75 SAT.DAT refused, ...);
130 after Ctrl+C; 2 for a wrong argument or an unusable satellite list.
)";

// Writes all of `text`: 0, or the errno of the failure.
int writeAll(std::FILE* stream, std::string_view text) {
  // Cleared so that an old errno is not taken for this failure. If a failing call leaves it at 0,
  // EIO stands in, because 0 would tell the caller that all went well.
  errno = 0;
  std::fwrite(text.data(), 1, text.size(), stream);
  // The count from fwrite is not needed: a short write sets the stream's error flag, which
  // ferror() still shows when the flush itself succeeds.
  if (std::fflush(stream) == 0 && std::ferror(stream) == 0) return 0;
  return errno != 0 ? errno : EIO;
}

}  // namespace

Arguments parseArguments(int argc, const char* const* argv) {
  Arguments arguments;
  const auto misuse = [&arguments](std::string_view argument) {
    arguments.request = Request::Misuse;
    arguments.misuse = argument;
    return arguments;
  };
  // These two count only when alone. In "--help --visible" the loop below meets "--help" and makes
  // it a misuse.
  if (argc == 2) {
    const std::string_view only = argv[1];
    if (only == "--help" || only == "-h") return {Request::Help, {}, false, {}};
    if (only == "--version") return {Request::Version, {}, false, {}};
  }
  for (int at = 1; at < argc; ++at) {
    const std::string_view argument = argv[at];
    constexpr std::string_view kJoined = "--satellites=";
    // An option given twice fails its condition and ends in the misuse branch: "-s a -s b" blames
    // the second "-s".
    if (argument == "--visible" && !arguments.visibleOnly) {
      arguments.visibleOnly = true;
    } else if ((argument == "--satellites" || argument == "-s") && arguments.satellites.empty()) {
      // An empty FILE is refused because an empty `satellites` means that no list was named. Any
      // other text is taken as the file, even "--visible".
      if (at + 1 >= argc || argv[at + 1][0] == '\0') return misuse(argument);
      arguments.satellites = argv[++at];
    } else if (argument.starts_with(kJoined) && argument.size() > kJoined.size() &&
               arguments.satellites.empty()) {
      arguments.satellites = argument.substr(kJoined.size());
    } else {
      return misuse(argument);
    }
  }
  return arguments;
}

// A Request::Run passed here writes nothing and gives 2, so the caller has to handle a run itself.
int answerRequest(const Arguments& arguments) {
  switch (arguments.request) {
    case Request::Run:
      break;
    case Request::Help:
      if (const int error = writeAll(stdout, kUsage)) return tellScreenFailure(error);
      return 0;
    case Request::Version: {
      const std::string version = std::string("arcscope ") + ARCSCOPE_VERSION + "\n";
      if (const int error = writeAll(stdout, version)) return tellScreenFailure(error);
      return 0;
    }
    case Request::Misuse:
      // The result is dropped: if standard error fails there is nowhere left to tell it, and the
      // status is 2 either way.
      writeAll(stderr, std::string(kUsage) + "arcscope: cannot use the argument '" +
                           arguments.misuse + "'\n");
      return kMisuse;
  }
  return kMisuse;
}

int makeChoices(const Arguments& arguments, RunChoices& choices) {
  choices.visibleOnly = arguments.visibleOnly;
  if (arguments.satellites.empty()) return 0;
  try {
    // A refusal is thrown before the assignment, so the satellites in `choices` stay as they were.
    choices.satellites = readSatelliteList(arguments.satellites);
  } catch (const SatelliteListError& refusal) {
    writeAll(stderr, std::string("arcscope: ") + refusal.what() + "\n");
    return kMisuse;
  }
  // The run's results file must not take the list's place.
  try {
    // Every run rewrites SAT.DAT, so a list that is the same file has to be refused before the run
    // opens it.
    refuseOutputOverInput("SAT.DAT", arguments.satellites);
  } catch (const ToolError& refusal) {
    writeAll(stderr, std::string("arcscope: ") + refusal.what() + "\n");
    return kMisuse;
  }
  return 0;
}

}  // namespace arcscope
