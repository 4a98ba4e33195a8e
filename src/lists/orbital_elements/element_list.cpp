/*
 * Tells the format of an orbital element text and reads it down to its geostationary objects. TLEs
 * arrive as ElementSet straight from their reader, while the three OMM formats first become
 * OmmRecord and share one conversion. Both paths then meet in a single filter, which keeps file
 * order and counts what it drops.
 */
#include "lists/orbital_elements/element_list.h"

#include "lists/orbital_elements/json_objects.h"
#include "lists/orbital_elements/omm_csv.h"
#include "lists/orbital_elements/omm_xml.h"
#include "lists/orbital_elements/two_line_elements.h"

namespace arcscope {

std::optional<ElementFormat> recogniseElementFormat(std::string_view text) {
  const std::size_t first = text.find_first_not_of(" \t\r\n");
  if (first == std::string_view::npos) return std::nullopt;
  // A leading "<" settles the matter: XML that is not an OMM, such as a satellites.xml, gives none
  // and is not tried as TLE or CSV.
  if (text[first] == '<') {
    if (looksLikeOmmXml(text)) return ElementFormat::OmmXml;
    return std::nullopt;
  }
  if (looksLikeOmmJson(text)) return ElementFormat::OmmJson;
  if (looksLikeTwoLineElements(text)) return ElementFormat::TwoLine;
  if (looksLikeOmmCsv(text)) return ElementFormat::OmmCsv;
  return std::nullopt;
}

ElementList readElementList(std::string_view text, std::string_view file, bool utf8,
                            ElementFormat format) {
  std::vector<ElementSet> all;
  if (format == ElementFormat::TwoLine) {
    all = readTwoLineElements(text, file, utf8);
  } else {
    std::vector<OmmRecord> records;
    switch (format) {
      case ElementFormat::OmmCsv:
        records = readOmmCsv(text, file);
        break;
      case ElementFormat::OmmXml:
        records = readOmmXml(text, file, utf8);
        break;
      case ElementFormat::OmmJson:
        records = readOmmJson(text, file);
        break;
      case ElementFormat::TwoLine:
        break;
    }
    all.reserve(records.size());
    // expat gives XML's text in UTF-8 whatever the file's encoding.
    const bool names = utf8 || format == ElementFormat::OmmXml;
    // Conversion comes before the filter, so an unreadable record refuses the whole list even when
    // its object would have been passed over.
    for (const OmmRecord& record : records) all.push_back(record.elementSet(file, names));
  }
  ElementList list;
  for (ElementSet& set : all) {
    if (geostationary(set.elements)) {
      list.objects.push_back(std::move(set));
    } else {
      ++list.passedOver;
    }
  }
  return list;
}

std::string passedOverNote(std::string_view file, std::size_t count) {
  return std::string(file) + ": " + std::to_string(count) + (count == 1 ? " object" : " objects") +
         " passed over, not geostationary (mean motion outside 0.9 to 1.1 revolutions a day, "
         "or eccentricity above 0.1)";
}

}  // namespace arcscope
