/*
 * Tells a list's format from its text, looking for XML first and then for a line that marks a
 * sources.conf.
 */
#include "lists/satellite_lists/list_format.h"

#include "lists/satellite_lists/list_lines.h"
#include "system/text_lines/byte_order_mark.h"
#include "system/text_lines/text_lines.h"

namespace arcscope {

ListFormat recogniseListFormat(std::string_view text) {
  text = withoutByteOrderMark(text);
  const std::size_t first = text.find_first_not_of(" \t\r\n");
  if (first != std::string_view::npos && text[first] == '<') return ListFormat::SatellitesXml;
  TextLines lines(text);
  while (const auto line = lines.next()) {
    const std::string_view word = firstWord(contentOf(line->text));
    // S is left out because satellite lines occur in both line formats and so decide nothing.
    const bool loneLetter = word.size() == 1 && word[0] >= 'A' && word[0] <= 'Z' && word[0] != 'S';
    if (loneLetter || word == "S360E") return ListFormat::SourcesConf;
  }
  // Empty text ends here too.
  return ListFormat::PlainList;
}

}  // namespace arcscope
