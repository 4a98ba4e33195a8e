/*
 * Turns the text of a horizon survey into a profile, line by line. The reader drops a byte order
 * mark, cuts comments and outer blanks from each line, passes over an optional CSV header and
 * splits what remains into fields, then checks both numbers and their ranges. The first line it
 * cannot use ends the whole read with a refusal, so no partial profile comes out. Points keep the
 * file's order until the profile sorts them.
 */
#include "figures/obstruction_masks/horizon_text.h"

#include <string>
#include <vector>

#include "system/number_reading/number_reading.h"
#include "system/refusals/input_refusal.h"
#include "system/terminal/shown_input.h"
#include "system/text_lines/byte_order_mark.h"
#include "system/text_lines/line_blanks.h"
#include "system/text_lines/text_lines.h"

namespace arcscope {

namespace {

// The fields of a point's line: split at its one comma, or at its blanks.
std::vector<std::string_view> pointFields(std::string_view line) {
  std::vector<std::string_view> fields;
  // One comma anywhere makes the whole line comma-separated, and empty fields are kept: "0,5,"
  // gives three fields and is refused by the count, not read as 0 and 5.
  const std::size_t comma = line.find(',');
  if (comma != std::string_view::npos) {
    fields.push_back(trimBlanks(line.substr(0, comma)));
    std::string_view rest = line.substr(comma + 1);
    while (true) {
      const std::size_t next = rest.find(',');
      fields.push_back(trimBlanks(rest.substr(0, next)));
      if (next == std::string_view::npos) break;
      rest.remove_prefix(next + 1);
    }
    return fields;
  }
  while (!(line = trimBlanks(line)).empty()) {
    const std::size_t end = std::min(line.find_first_of(kLineBlanks), line.size());
    fields.push_back(line.substr(0, end));
    line.remove_prefix(end);
  }
  return fields;
}

// Compares without blanks or ASCII case, so "Azimuth, Elevation" matches too.
bool isCsvHeader(std::string_view line) {
  std::string bare;
  for (const char c : line) {
    if (kLineBlanks.find(c) == std::string_view::npos) {
      bare.push_back(static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c));
    }
  }
  return bare == "azimuth,elevation";
}

std::string notDegrees(std::string_view field) {
  return quoted(field) + " is not a number of degrees";
}

class HorizonReader {
 public:
  explicit HorizonReader(std::string_view file) : file_(file) {}

  HorizonPoint point(std::string_view line, std::size_t number) const {
    const std::vector<std::string_view> fields = pointFields(line);
    if (fields.size() != 2) {
      refuseInput(file_, number, quoted(line) + " is not AZIMUTH ELEVATION, two numbers");
    }
    const std::optional<double> azimuth = readNumber(fields[0]);
    if (!azimuth) refuseInput(file_, number, notDegrees(fields[0]));
    const std::optional<double> elevation = readNumber(fields[1]);
    if (!elevation) refuseInput(file_, number, notDegrees(fields[1]));
    if (*azimuth < 0 || *azimuth > 360) {
      refuseInput(file_, number,
                  "azimuth " + shownInput(fields[0]) + " is outside 0 to 360 degrees");
    }
    if (*elevation < -90 || *elevation > 90) {
      refuseInput(file_, number,
                  "elevation " + shownInput(fields[1]) + " is outside -90 to 90 degrees");
    }
    return {*azimuth, *elevation};
  }

  HorizonProfile read(std::string_view text) const {
    text = withoutByteOrderMark(text);
    std::vector<HorizonPoint> points;
    bool firstContent = true;
    TextLines lines(text);
    while (const std::optional<TextLine> next = lines.next()) {
      const std::size_t number = next->number;
      std::string_view line = next->text;
      // Measured before the comment and blanks are cut, so a line of 1001 blanks is refused
      // although it holds nothing.
      if (line.size() > kLongestHorizonLine) {
        refuseInput(file_, number,
                    "a line of more than " + std::to_string(kLongestHorizonLine) + " characters");
      }
      line = trimBlanks(line.substr(0, line.find('#')));
      if (line.empty()) continue;
      // Only the first line with content may be the header; a later one goes on to point() and is
      // refused as not a number.
      const bool header = firstContent && isCsvHeader(line);
      firstContent = false;
      if (header) continue;
      // Checked before adding, so the 10000th point is taken and the next is refused at its own
      // line.
      if (points.size() == kMostHorizonPoints) {
        refuseInput(file_, number, "more than " + std::to_string(kMostHorizonPoints) + " points");
      }
      points.push_back(point(line, number));
    }
    // The profile must have a point, since elevationAt() looks at the first. The 0 leaves the line
    // number out of the message.
    if (points.empty()) refuseInput(file_, 0, "no point of the horizon in the file");
    return HorizonProfile(std::move(points));
  }

 private:
  std::string_view file_;
};

}  // namespace

HorizonProfile readHorizonText(std::string_view text, std::string_view file) {
  return HorizonReader(file).read(text);
}

}  // namespace arcscope
