/*
 * Turns OMM XML into records as expat reports the document piece by piece. The start of an omm
 * element opens a record, the start of an element inside it names a keyword, character data builds
 * up the value, and the matching end stores the pair in the newest record. The handlers share that
 * state, and once one of them has refused, the others do nothing.
 */
#include "lists/orbital_elements/omm_xml.h"

#include <expat.h>

#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>

#include "lists/satellite_lists/list_bounds.h"
#include "lists/satellite_lists/xml_list_reading.h"
#include "system/refusals/input_refusal.h"

namespace arcscope {

namespace {

// A name without its namespace prefix ("omm:EPOCH" is EPOCH).
std::string_view localName(const XML_Char* name) {
  std::string_view text = name;
  const std::size_t colon = text.rfind(':');
  return colon == std::string_view::npos ? text : text.substr(colon + 1);
}

// What the handlers gather of an OMM message while expat reads it; the
// first refusal stops it.
class OmmXmlReader : public XmlListHandlers {
 public:
  explicit OmmXmlReader(XML_Parser parser)
      : XmlListHandlers(parser, "an entity declaration: a message uses only XML's own entities") {
    XML_SetElementHandler(parser, &OmmXmlReader::started, &OmmXmlReader::ended);
    XML_SetCharacterDataHandler(parser, &OmmXmlReader::characters);
  }

  std::vector<OmmRecord> records;

 private:
  static void started(void* data, const XML_Char* name, const XML_Char**) {
    auto& self = handlersOf<OmmXmlReader>(data);
    // Expat can still deliver a few events after being stopped; these must not add to the records
    // or replace the first reason.
    if (self.refusal) return;
    const std::size_t line = self.line();
    if (localName(name) == "omm") {
      if (self.inOmm_) return self.refuse("an <omm> inside an <omm>");
      if (self.records.size() == kMostSatellites) return self.refuse("more than 5000 objects");
      self.records.emplace_back(line);
      self.inOmm_ = true;
      return;
    }
    if (!self.inOmm_) return;
    // An element that merely groups others becomes the keyword too, until its first child replaces
    // it; what counts is the element opened last.
    self.keyword_ = localName(name);
    self.keywordLine_ = line;
    self.value_.clear();
  }

  static void characters(void* data, const XML_Char* text, int length) {
    auto& self = handlersOf<OmmXmlReader>(data);
    if (self.refusal || self.keyword_.empty()) return;
    // Expat may hand over one text in several pieces, so the bound is on the sum, before the piece
    // is appended.
    if (self.value_.size() + static_cast<std::size_t>(length) > kLongestLine) {
      return self.refuse("the value of <" + self.keyword_ + "> is longer than 1000 characters");
    }
    self.value_.append(text, static_cast<std::size_t>(length));
  }

  static void ended(void* data, const XML_Char* name) {
    auto& self = handlersOf<OmmXmlReader>(data);
    if (self.refusal) return;
    if (localName(name) == "omm") {
      self.inOmm_ = false;
    } else if (!self.keyword_.empty() && localName(name) == self.keyword_) {
      self.records.back().set(self.keyword_, self.value_, self.keywordLine_);
    }
    // With no keyword, the blanks before the next element are ignored and the end of a grouping
    // element stores nothing.
    self.keyword_.clear();
  }

  bool inOmm_ = false;
  std::string keyword_;
  std::size_t keywordLine_ = 0;
  std::string value_;
};

}  // namespace

bool looksLikeOmmXml(std::string_view text) {
  std::size_t at = 0;
  while ((at = text.find('<', at)) != std::string_view::npos) {
    const std::string_view rest = text.substr(at + 1);
    if (rest.starts_with("?") || rest.starts_with("!")) {
      ++at;
      continue;
    }
    std::size_t end = rest.find_first_of(" \t\r\n/>");
    std::string_view name = rest.substr(0, end);
    if (const std::size_t colon = name.rfind(':'); colon != std::string_view::npos) {
      name.remove_prefix(colon + 1);
    }
    return name == "ndm" || name == "omm";
  }
  return false;
}

std::vector<OmmRecord> readOmmXml(std::string_view text, std::string_view file, bool utf8) {
  // The reader needs the parser, which it gets when readXmlList calls back. The optional outlives
  // that call, so the reference to refusal stays valid.
  std::optional<OmmXmlReader> reading;
  readXmlList(text, file, utf8 ? nullptr : "ISO-8859-1",
              [&reading](XML_Parser parser) -> const std::optional<XmlRefusal>& {
                return reading.emplace(parser).refusal;
              });
  // records is a member and not a local variable, so without std::move the return would copy it.
  return std::move(reading->records);
}

}  // namespace arcscope
