#include "lists/orbital_elements/omm_xml.h"

#include <expat.h>

#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>

#include "lists/satellite_lists/list_bounds.h"
#include "lists/satellite_lists/xml_memory_budget.h"
#include "system/refusals/input_refusal.h"

namespace arcscope {

namespace {

constexpr std::size_t kChunk = 64 * 1024;

struct ParserDeleter {
  void operator()(XML_Parser parser) const { XML_ParserFree(parser); }
};
using Parser = std::unique_ptr<std::remove_pointer_t<XML_Parser>, ParserDeleter>;

struct XmlRefusal {
  std::size_t line;
  std::string reason;
};

// A name without its namespace prefix ("omm:EPOCH" is EPOCH).
std::string_view localName(const XML_Char* name) {
  std::string_view text = name;
  const std::size_t colon = text.rfind(':');
  return colon == std::string_view::npos ? text : text.substr(colon + 1);
}

class Reading {
 public:
  explicit Reading(XML_Parser parser) : parser_(parser) {
    XML_SetUserData(parser, this);
    XML_SetElementHandler(parser, &Reading::started, &Reading::ended);
    XML_SetCharacterDataHandler(parser, &Reading::characters);
    XML_SetEntityDeclHandler(parser, &Reading::declared);
  }

  std::vector<OmmRecord> records;
  std::optional<XmlRefusal> refusal;

 private:
  static void started(void* data, const XML_Char* name, const XML_Char**) {
    auto& self = *static_cast<Reading*>(data);
    if (self.refusal) return;
    const std::size_t line = static_cast<std::size_t>(XML_GetCurrentLineNumber(self.parser_));
    if (localName(name) == "omm") {
      if (self.inOmm_) return self.refuse("an <omm> inside an <omm>");
      if (self.records.size() == kMostSatellites) return self.refuse("more than 5000 objects");
      self.records.emplace_back(line);
      self.inOmm_ = true;
      return;
    }
    if (!self.inOmm_) return;
    self.keyword_ = localName(name);
    self.keywordLine_ = line;
    self.value_.clear();
  }

  static void characters(void* data, const XML_Char* text, int length) {
    auto& self = *static_cast<Reading*>(data);
    if (self.refusal || self.keyword_.empty()) return;
    if (self.value_.size() + static_cast<std::size_t>(length) > kLongestLine) {
      return self.refuse("the value of <" + self.keyword_ + "> is longer than 1000 characters");
    }
    self.value_.append(text, static_cast<std::size_t>(length));
  }

  static void ended(void* data, const XML_Char* name) {
    auto& self = *static_cast<Reading*>(data);
    if (self.refusal) return;
    if (localName(name) == "omm") {
      self.inOmm_ = false;
    } else if (!self.keyword_.empty() && localName(name) == self.keyword_) {
      self.records.back().set(self.keyword_, self.value_, self.keywordLine_);
    }
    self.keyword_.clear();
  }

  static void declared(void* data, const XML_Char*, int, const XML_Char*, int, const XML_Char*,
                       const XML_Char*, const XML_Char*, const XML_Char*) {
    auto& self = *static_cast<Reading*>(data);
    if (!self.refusal) self.refuse("an entity declaration: a message uses only XML's own entities");
  }

  void refuse(std::string reason) {
    refusal =
        XmlRefusal{static_cast<std::size_t>(XML_GetCurrentLineNumber(parser_)), std::move(reason)};
    XML_StopParser(parser_, XML_FALSE);
  }

  XML_Parser parser_;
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
  const XmlMemoryBudget budget(kXmlMemory);
  Parser parser(XML_ParserCreate_MM(utf8 ? nullptr : "ISO-8859-1", budget.suite(), nullptr));
  if (!parser) refuseInput(file, 0, "out of memory");
  Reading reading(parser.get());
  for (;;) {
    const std::string_view chunk = text.substr(0, kChunk);
    text.remove_prefix(chunk.size());
    const bool last = text.empty();
    const XML_Status status =
        XML_Parse(parser.get(), chunk.data(), static_cast<int>(chunk.size()), last);
    if (reading.refusal) refuseInput(file, reading.refusal->line, reading.refusal->reason);
    if (status != XML_STATUS_OK && budget.exhausted()) {
      refuseInput(
          file, XML_GetCurrentLineNumber(parser.get()),
          "the XML would take more than " + std::to_string(kXmlMemory >> 20) + " MiB to read");
    }
    if (status != XML_STATUS_OK) {
      refuseInput(file, XML_GetCurrentLineNumber(parser.get()),
                  std::string("XML ") + XML_ErrorString(XML_GetErrorCode(parser.get())));
    }
    if (last) break;
  }
  return std::move(reading.records);
}

}  // namespace arcscope
