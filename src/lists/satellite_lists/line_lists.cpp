/*
 * Reads satellite lists that hold one satellite to a line. Both public readers run the same loop,
 * readLines, which strips comments and outer blanks and passes the content to satelliteOf with the
 * rules of the format. A line without a satellite is skipped, while one that cannot be read ends
 * the whole reading with a refusal at its line number.
 */
#include "lists/satellite_lists/line_lists.h"

#include <optional>
#include <string>
#include <utility>

#include "lists/satellite_lists/arc_position.h"
#include "lists/satellite_lists/list_bounds.h"
#include "lists/satellite_lists/list_lines.h"
#include "lists/satellite_lists/name_text.h"
#include "system/refusals/input_refusal.h"
#include "system/text_lines/line_blanks.h"
#include "system/text_lines/text_lines.h"

namespace arcscope {

namespace {

enum class LineRules { SourcesConf, PlainList };

// The satellite of one line's content (its comment and outer blanks gone),
// or nothing for a line that holds none.
std::optional<ListedSatellite> satelliteOf(std::string_view content, LineRules rules,
                                           std::string_view file, std::size_t line, bool utf8) {
  if (content.empty()) return std::nullopt;
  const bool sLine = content[0] == 'S' || (rules == LineRules::PlainList && content[0] == 's');
  if (rules == LineRules::SourcesConf) {
    // Any other source letter is cable, terrestrial, ATSC, IPTV and the like.
    if (content[0] >= 'A' && content[0] <= 'Z' && !sLine) return std::nullopt;
    // S360E begins with S but lies beyond 180 degrees, so it must be passed over before the
    // position is read.
    if (firstWord(content) == "S360E") return std::nullopt;
    if (!sLine)
      refuseInput(file, line, "not a VDR source: a line starts with its letter, as in S19.2E");
  }
  std::string_view word = firstWord(content);
  // The content starts with a character that is not blank, so the word holds at least the S;
  // S19.2E leaves 19.2E.
  if (sLine) word.remove_prefix(1);
  const PositionText position = readHemispherePosition(word);
  if (!position.tenthsEast) refuseInput(file, line, position.reason);
  // Measured on the full first word, because the S is already gone from word.
  std::string_view rest = content.substr(firstWord(content).size());
  std::string_view band;
  if (rules == LineRules::PlainList) {
    // The last bar splits off the band, so a name may contain bars itself. In a sources.conf a bar
    // stays part of the name.
    if (const std::size_t bar = rest.rfind('|'); bar != std::string_view::npos) {
      band = trimBlanks(rest.substr(bar + 1));
      rest = rest.substr(0, bar);
    }
  }
  // A name that starts with a position of its own loses it here; the line's first word is what
  // counts.
  ListedSatellite satellite{*position.tenthsEast, listName(withoutLeadingPosition(rest).name, utf8),
                            listName(band, utf8)};
  for (const auto& [text, what] : {std::pair{&satellite.name, "name"}, {&satellite.band, "band"}}) {
    if (const std::string reason = nameRefusal(*text, what); !reason.empty()) {
      refuseInput(file, line, reason);
    }
  }
  return satellite;
}

std::vector<ListedSatellite> readLines(std::string_view text, std::string_view file, bool utf8,
                                       LineRules rules) {
  std::vector<ListedSatellite> satellites;
  TextLines lines(text);
  while (const auto line = lines.next()) {
    auto satellite = satelliteOf(contentOf(line->text), rules, file, line->number, utf8);
    if (!satellite) continue;
    // Lines without a satellite do not count, and the 5001st satellite is refused before it is
    // stored.
    if (satellites.size() == kMostSatellites) {
      refuseInput(file, line->number, "more than 5000 satellites");
    }
    satellites.push_back(std::move(*satellite));
  }
  return satellites;
}

}  // namespace

std::vector<ListedSatellite> readSourcesConf(std::string_view text, std::string_view file,
                                             bool utf8) {
  return readLines(text, file, utf8, LineRules::SourcesConf);
}

std::vector<ListedSatellite> readPlainList(std::string_view text, std::string_view file,
                                           bool utf8) {
  return readLines(text, file, utf8, LineRules::PlainList);
}

}  // namespace arcscope
