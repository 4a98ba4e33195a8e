// arcscope-chart: the sky chart of a results file, as an A4 landscape SVG.

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "chart/catalogue_match.h"
#include "chart/chart_options.h"
#include "chart/results_file.h"
#include "chart/sky_chart.h"
#include "chart/svg_writer.h"

namespace {

constexpr int kWritten = 0;
constexpr int kNotWritten = 1;
constexpr int kBadInput = 2;

void complain(std::string_view message) { std::cerr << "arcscope-chart: " << message << '\n'; }

// The whole of a file, or of standard input for "-"; errno tells why not.
std::optional<std::string> readAll(const std::string& path) {
  const int fd = path == "-" ? STDIN_FILENO : ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return std::nullopt;
  std::string text;
  char buffer[65536];
  for (;;) {
    const ssize_t got = ::read(fd, buffer, sizeof buffer);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) {
      const int reason = errno;
      if (fd != STDIN_FILENO) ::close(fd);
      errno = reason;
      return std::nullopt;
    }
    if (got == 0) break;
    text.append(buffer, static_cast<std::size_t>(got));
  }
  if (fd != STDIN_FILENO) ::close(fd);
  return text;
}

// Writes all of `text` to a file created or cut to length 0, or to standard
// output for an empty path; false with errno set when it cannot.
bool writeAll(const std::string& path, std::string_view text) {
  const int fd = path.empty()
                     ? STDOUT_FILENO
                     : ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
  if (fd < 0) return false;
  bool written = true;
  while (!text.empty() && written) {
    const ssize_t put = ::write(fd, text.data(), text.size());
    if (put < 0 && errno == EINTR) continue;
    if (put == 0) errno = EIO;
    written = put > 0;
    if (written) text.remove_prefix(static_cast<std::size_t>(put));
  }
  if (fd != STDOUT_FILENO && ::close(fd) != 0) written = false;
  return written;
}

}  // namespace

int main(int argc, char** argv) {
  using namespace arcscope;
  const std::vector<std::string_view> arguments(argv + 1, argv + argc);
  const ChartOptions options = parseChartOptions(arguments);
  if (!options.error.empty()) {
    complain(options.error + "\nTry 'arcscope-chart --help'.");
    return kBadInput;
  }
  if (options.help) {
    std::cout << chartUsage();
    return kWritten;
  }

  const std::string source = options.input == "-" ? "standard input" : options.input;
  const std::optional<std::string> text = readAll(options.input);
  if (!text) {
    complain(source + ": " + std::strerror(errno));
    return kBadInput;
  }
  const ResultsReading reading = readResultsFile(*text);
  if (reading.error) {
    const ReadError& error = *reading.error;
    complain(source + ": " + (error.line > 0 ? "line " + std::to_string(error.line) + ": " : "") +
             error.reason);
    return kBadInput;
  }

  // Nothing is written until the whole chart is made, so bad input leaves
  // standard output and the output file untouched.
  std::vector<SatelliteEntry> entries;
  try {
    entries = options.satellites.empty()
                  ? catalogueRowsFor(reading.rows)
                  : listedRowsFor(reading.rows, readSatelliteList(options.satellites));
  } catch (const SatelliteListError& refusal) {
    complain(refusal.what());
    return kBadInput;
  }
  const std::string svg = writeSvg(layoutSkyChart({reading.rows, entries, options.title, source}));
  if (!writeAll(options.output, svg)) {
    complain((options.output.empty() ? std::string("standard output") : options.output) + ": " +
             std::strerror(errno));
    return kNotWritten;
  }
  return kWritten;
}
