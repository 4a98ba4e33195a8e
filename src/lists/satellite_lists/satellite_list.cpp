#include "lists/satellite_lists/satellite_list.h"

#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <utility>

#include "lists/satellite_lists/line_lists.h"
#include "lists/satellite_lists/list_bounds.h"
#include "lists/satellite_lists/list_format.h"
#include "lists/satellite_lists/list_lines.h"
#include "lists/satellite_lists/name_text.h"
#include "lists/satellite_lists/satellites_xml.h"
#include "system/file_safety/bounded_file.h"
#include "system/refusals/input_refusal.h"
#include "system/text_lines/byte_order_mark.h"
#include "system/text_lines/text_lines.h"

namespace arcscope {

namespace {

// Longer lines are refused in every format, before any is read in part.
void checkLineLengths(std::string_view text, std::string_view file, bool utf8) {
  TextLines lines(text);
  while (const auto line = lines.next()) {
    if (characterCount(line->text, utf8) > kLongestLine) {
      refuseInput(file, line->number, "line longer than 1000 characters");
    }
  }
}

}  // namespace

std::vector<ListedSatellite> parseSatelliteList(std::string_view text, std::string_view file) {
  if (text.size() > kLargestList) refuseInput(file, 0, "larger than 16 MiB");
  text = withoutByteOrderMark(text);
  // The whole text decides this: a single broken byte anywhere makes checkLineLengths count each
  // byte as one character, as Latin-1 needs.
  const bool utf8 = isUtf8(text);
  checkLineLengths(text, file, utf8);
  std::vector<ListedSatellite> satellites;
  switch (recogniseListFormat(text)) {
    case ListFormat::SatellitesXml:
      satellites = readSatellitesXml(text, file, utf8);
      break;
    case ListFormat::SourcesConf:
      satellites = readSourcesConf(text, file, utf8);
      break;
    case ListFormat::PlainList:
      satellites = readPlainList(text, file, utf8);
      break;
  }
  // An empty file, one of comments alone and an XML list without satellites all end here.
  if (satellites.empty()) refuseInput(file, 0, "no satellite in the list");
  // Along the arc from east to west; those at one position keep the file's order.
  std::stable_sort(satellites.begin(), satellites.end(),
                   [](const ListedSatellite& a, const ListedSatellite& b) {
                     return a.tenthsEast > b.tenthsEast;
                   });
  return satellites;
}

std::string listFileName(const std::string& path) { return path == "-" ? "standard input" : path; }

std::string readListText(const std::string& path) {
  BoundedText read =
      path == "-" ? readBoundedFrom(STDIN_FILENO, kLargestList) : readBounded(path, kLargestList);
  // The error is an errno value, so strerror gives the reason, such as "No such file or
  // directory".
  if (read.error != 0) refuseInput(listFileName(path), 0, std::strerror(read.error));
  return std::move(read.text);
}

std::vector<ListedSatellite> readSatelliteList(const std::string& path) {
  return parseSatelliteList(readListText(path), listFileName(path));
}

}  // namespace arcscope
