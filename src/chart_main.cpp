// arcscope-chart: the sky chart of a results file, as an A4 landscape SVG.

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "chart/catalogue_match.h"
#include "chart/chart_options.h"
#include "chart/results_file.h"
#include "chart/sky_chart.h"
#include "chart/skyline.h"
#include "chart/svg_writer.h"
#include "command_line/tool_run.h"
#include "faults/tool_error.h"
#include "obstruction_masks/mask_request.h"
#include "platform/guarded_open.h"
#include "sun_outage/outage_angle.h"

namespace {

constexpr int kWritten = 0;
constexpr int kNotWritten = 1;
constexpr int kBadInput = 2;

// A message on standard error: whether it was written.
bool complain(std::string_view message) {
  return arcscope::guardedWrite(STDERR_FILENO, "arcscope-chart: " + std::string(message) + "\n") ==
         0;
}

// The input: its text, at most one byte more than the largest results file
// (more cannot make it better), and what it is.
struct Input {
  std::optional<std::string> text;
  struct stat info {};
};

// A file, or standard input for "-"; errno tells why not.
Input readBounded(const std::string& path) {
  Input input;
  int fd;
  if (path == "-") {
    fd = STDIN_FILENO;
  } else {
    while ((fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC)) < 0 && errno == EINTR) {
    }
  }
  if (fd < 0) return input;
  std::string text;
  char buffer[65536];
  int reason = 0;
  if (::fstat(fd, &input.info) != 0) reason = errno;
  while (reason == 0 && text.size() <= arcscope::kMostResultsBytes) {
    const std::size_t room = arcscope::kMostResultsBytes + 1 - text.size();
    const ssize_t got = ::read(fd, buffer, std::min(sizeof buffer, room));
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) reason = errno;
    if (got <= 0) break;
    text.append(buffer, static_cast<std::size_t>(got));
  }
  if (fd != STDIN_FILENO) ::close(fd);
  if (reason != 0) {
    errno = reason;
    return input;
  }
  input.text = std::move(text);
  return input;
}

// Whether `path` names the very file that was read.
bool isTheInput(const std::string& path, const struct stat& input) {
  struct stat output {};
  return ::stat(path.c_str(), &output) == 0 && output.st_dev == input.st_dev &&
         output.st_ino == input.st_ino;
}

// Draws the chart the options ask for: its exit status.
int drawChart(const arcscope::ChartOptions& options) {
  using namespace arcscope;
  const std::string source = options.input == "-" ? "standard input" : options.input;
  const Input input = readBounded(options.input);
  if (!input.text) {
    complain(source + ": " + std::strerror(errno));
    return kBadInput;
  }
  const ResultsReading reading = readResultsFile(*input.text);
  if (reading.error) {
    const ReadError& error = *reading.error;
    complain(source + ": " + (error.line > 0 ? "line " + std::to_string(error.line) + ": " : "") +
             error.reason);
    return kBadInput;
  }
  if (!options.output.empty() && S_ISREG(input.info.st_mode) &&
      isTheInput(options.output, input.info)) {
    complain(options.output + ": the output would overwrite the input " + source);
    return kBadInput;
  }

  // Nothing is written until the whole chart is made, so bad input leaves
  // standard output and the output file untouched; the output file is
  // replaced whole or not at all.
  std::vector<SatelliteEntry> entries;
  try {
    entries = options.satellites.empty()
                  ? catalogueRowsFor(reading.rows)
                  : listedRowsFor(reading.rows, readSatelliteList(options.satellites));
  } catch (const SatelliteListError& refusal) {
    complain(refusal.what());
    return kBadInput;
  }
  // The mask is drawn for the dish the table assumes when none is given.
  std::optional<ObstructionMask> mask;
  try {
    if (asksForMask(options.mask)) mask = loadMask(options.mask, 0);
  } catch (const ToolError& refusal) {
    complain(refusal.what());
    return kBadInput;
  }
  const SkyChart chart = layoutSkyChart({reading.rows, entries, options.title, source});
  std::optional<SkylineLayer> skyline;
  if (mask) skyline = layoutSkyline(chart, *mask, halfPowerBeamwidth(0.9, 12.0) / 2);
  const std::string svg = writeSvg(chart, skyline ? &*skyline : nullptr);
  if (options.output.empty()) {
    const int error = guardedWrite(STDOUT_FILENO, svg);
    if (error == 0) return kWritten;
    complain(std::string("standard output: ") + std::strerror(error));
    return kNotWritten;
  }
  if (const int error = guardedReplace(options.output, svg)) {
    complain(options.output + ": " + std::strerror(error));
    return kNotWritten;
  }
  return kWritten;
}

}  // namespace

int main(int argc, char** argv) {
  using namespace arcscope;
  // A file-size limit fails the write instead of ending the tool, so that
  // the temporary file is removed and the old chart stays.
  std::signal(SIGXFSZ, SIG_IGN);
  const std::vector<std::string_view> arguments(argv + 1, argv + argc);
  return runTool("arcscope-chart", [&arguments] {
    const ChartOptions options = parseChartOptions(arguments);
    if (answerRequest(options.request, "arcscope-chart", chartUsage())) return kWritten;
    return drawChart(options);
  });
}
