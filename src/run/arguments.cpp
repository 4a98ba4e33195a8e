#include "run/arguments.h"

#include <cerrno>
#include <cstdio>
#include <string>
#include <string_view>

#include "run/screen_failure.h"

namespace arcscope {
namespace {

constexpr int kMisuse = 2;

// What the program asks, where its output goes, the editing keys and the
// exit statuses.
constexpr std::string_view kUsage =
    R"(Usage: arcscope [--help | --version]

Tells a satellite-dish installer how to point a polar-mount dish. It asks
four questions: whether to print the report (anything but N or n prints),
the site's location, and its latitude and longitude in degrees.minutes
(43.02 is 43 degrees 2 minutes; longitudes west are positive; 0 takes the
default site 43.02, 87.55). It then shows the mount angles and the azimuth
and elevation of 32 positions on the geostationary arc. Answers can be
piped in, one per line.

SAT.DAT           the results, one line per arc position, in the current
                  directory; rewritten by every run.
ARCSCOPE_PRINTER  where the printed report goes: unset, /dev/lp0; a
                  character device; or |command, which gets the report on
                  its standard input (for instance '|lp -o raw').

Keys: Enter takes an answer, Esc erases it, Backspace and Del delete,
Left/Right, Home/End and Ctrl+Left/Right move, Ctrl+End erases to the end,
Ins switches overwrite/insert, Tab goes to the next multiple of 8. At any
time Ctrl+C (Ctrl+Break) stops the run, Ctrl+Alt+S (Ctrl+NumLock) pauses it
until another key, Ctrl+Alt+P (Ctrl+PrtSc) echoes the screen to the printer.

Exit status: 0 after a complete run; after a fault its number (61 disk
full, 62 answers ended early, 68 printer unavailable, 75 SAT.DAT refused,
...); 130 after Ctrl+C; 2 for a wrong argument.
)";

// Writes all of `text`: 0, or the errno of the failure.
int writeAll(std::FILE* stream, std::string_view text) {
  errno = 0;
  std::fwrite(text.data(), 1, text.size(), stream);
  if (std::fflush(stream) == 0 && std::ferror(stream) == 0) return 0;
  return errno != 0 ? errno : EIO;
}

}  // namespace

Request requestOf(int argc, const char* const* argv) {
  if (argc <= 1) return Request::Run;
  if (argc > 2) return Request::Misuse;
  const std::string_view argument = argv[1];
  if (argument == "--help" || argument == "-h") return Request::Help;
  if (argument == "--version") return Request::Version;
  return Request::Misuse;
}

int answerRequest(Request request) {
  switch (request) {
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
      writeAll(stderr, kUsage);
      return kMisuse;
  }
  return kMisuse;
}

}  // namespace arcscope
