#include "lists/satellite_lists/satellites_xml.h"

#include <expat.h>

#include <algorithm>
#include <charconv>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "lists/satellite_lists/arc_position.h"
#include "lists/satellite_lists/list_bounds.h"
#include "lists/satellite_lists/name_text.h"
#include "lists/satellite_lists/transponder_band.h"
#include "lists/satellite_lists/xml_memory_budget.h"
#include "system/refusals/input_refusal.h"
#include "system/terminal/shown_input.h"

namespace arcscope {

namespace {

// expat hands the document over in pieces of this size.
constexpr std::size_t kChunk = 64 * 1024;

struct ParserDeleter {
  void operator()(XML_Parser parser) const { XML_ParserFree(parser); }
};
using Parser = std::unique_ptr<std::remove_pointer_t<XML_Parser>, ParserDeleter>;

const char* attribute(const XML_Char** attributes, const char* name) {
  for (; *attributes != nullptr; attributes += 2) {
    if (std::strcmp(attributes[0], name) == 0) return attributes[1];
  }
  return nullptr;
}

std::optional<long> wholeNumber(const char* text) {
  std::string_view digits = text;
  while (!digits.empty() && digits.front() == ' ') digits.remove_prefix(1);
  while (!digits.empty() && digits.back() == ' ') digits.remove_suffix(1);
  if (!digits.empty() && digits.front() == '+') digits.remove_prefix(1);
  long value = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
  if (error != std::errc{} || end != digits.data() + digits.size()) return std::nullopt;
  return value;
}

// Whether two positions are one tenth of a degree apart along the arc,
// across 180 degrees too (180.0E and 179.9W).
bool tenthApart(int a, int b) {
  const int apart = ((a - b) % 3600 + 3600) % 3600;
  return apart == 1 || apart == 3600 - 1;
}

// Why a list is refused, and at which line.
struct XmlRefusal {
  std::size_t line;
  std::string reason;
};

// What the handlers gather while expat reads; the first refusal stops it.
class SatellitesXmlReader {
 public:
  explicit SatellitesXmlReader(XML_Parser parser) : parser_(parser) {
    XML_SetUserData(parser, this);
    XML_SetElementHandler(parser, &SatellitesXmlReader::started, &SatellitesXmlReader::ended);
    XML_SetEntityDeclHandler(parser, &SatellitesXmlReader::declared);
  }

  std::vector<ListedSatellite> satellites;
  std::optional<XmlRefusal> refusal;

 private:
  static void started(void* data, const XML_Char* name, const XML_Char** attributes) {
    auto& self = *static_cast<SatellitesXmlReader*>(data);
    if (self.refusal) return;
    if (std::strcmp(name, "sat") == 0) self.startSatellite(attributes);
    if (std::strcmp(name, "transponder") == 0 && self.inSatellite_) self.addTransponder(attributes);
  }

  // An entity of the document's own could make a short line a long name,
  // and a small file gigabytes of them: a list needs none.
  static void declared(void* data, const XML_Char*, int, const XML_Char*, int, const XML_Char*,
                       const XML_Char*, const XML_Char*, const XML_Char*) {
    auto& self = *static_cast<SatellitesXmlReader*>(data);
    if (!self.refusal)
      self.stopWithRefusal("an entity declaration: a list's names use only XML's own entities");
  }

  static void ended(void* data, const XML_Char* name) {
    auto& self = *static_cast<SatellitesXmlReader*>(data);
    if (self.refusal || std::strcmp(name, "sat") != 0 || !self.inSatellite_) return;
    self.satellites.back().band = bandText(self.bands_);
    self.inSatellite_ = false;
  }

  void startSatellite(const XML_Char** attributes) {
    const char* position = attribute(attributes, "position");
    if (position == nullptr) return stopWithRefusal("<sat> without a position");
    const std::optional<long> value = wholeNumber(position);
    const std::string named = "position " + shownInput(position);
    if (!value) return stopWithRefusal(named + " is not a whole number of tenths of a degree");
    std::optional<int> tenths = xmlTenthsEast(*value);
    if (!tenths) return stopWithRefusal(named + " is out of range");
    if (satellites.size() == kMostSatellites) return stopWithRefusal("more than 5000 satellites");
    const char* name = attribute(attributes, "name");
    const NameText text = withoutLeadingPosition(name != nullptr ? name : "");
    const std::optional<int> own =
        text.ownPosition ? text.ownPosition : trailingPosition(text.name);
    if (own && tenthApart(*own, *tenths)) tenths = own;
    std::string listed = listName(text.name, true);
    if (std::string reason = nameRefusal(listed, "name"); !reason.empty())
      return stopWithRefusal(reason);
    satellites.push_back({*tenths, std::move(listed), {}});
    bands_ = {};
    inSatellite_ = true;
  }

  void addTransponder(const XML_Char** attributes) {
    const char* frequency = attribute(attributes, "frequency");
    if (frequency == nullptr) return;
    if (const std::optional<long> kilohertz = wholeNumber(frequency)) bands_.add(*kilohertz);
  }

  void stopWithRefusal(std::string reason) {
    refusal =
        XmlRefusal{static_cast<std::size_t>(XML_GetCurrentLineNumber(parser_)), std::move(reason)};
    XML_StopParser(parser_, XML_FALSE);
  }

  XML_Parser parser_;
  bool inSatellite_ = false;
  TransponderBands bands_;
};

enum class Declared { Nothing, Utf8, Other };

// The encoding the XML declaration names, if it names one.
Declared declaredEncoding(std::string_view text) {
  if (!text.starts_with("<?xml")) return Declared::Nothing;
  const std::string_view declaration = text.substr(0, text.find("?>"));
  const std::size_t at = declaration.find("encoding");
  if (at == std::string_view::npos) return Declared::Nothing;
  const std::string_view rest = declaration.substr(at);
  const bool utf8 =
      rest.find("UTF-8") != std::string_view::npos || rest.find("utf-8") != std::string_view::npos;
  return utf8 ? Declared::Utf8 : Declared::Other;
}

std::size_t lineAt(std::string_view text, std::size_t at) {
  return 1 + static_cast<std::size_t>(
                 std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(at), '\n'));
}

// The encoding expat is told to read, or nullptr for the one the file
// declares (UTF-8 where it declares none). A file that says it is UTF-8 is
// held to it; Latin-1 is only the guess for a file that names no encoding.
const char* encodingToRead(std::string_view text, std::string_view file, bool utf8) {
  if (utf8) return nullptr;
  switch (declaredEncoding(text)) {
    case Declared::Nothing:
      return "ISO-8859-1";
    case Declared::Utf8:
      refuseInput(file, lineAt(text, firstBrokenUtf8(text)),
                  "not UTF-8, though the file declares it (the bytes of a character are broken)");
    case Declared::Other:
      break;
  }
  return nullptr;
}

}  // namespace

std::vector<ListedSatellite> readSatellitesXml(std::string_view text, std::string_view file,
                                               bool utf8) {
  const char* encoding = encodingToRead(text, file, utf8);
  const XmlMemoryBudget budget(kXmlMemory);
  Parser parser(XML_ParserCreate_MM(encoding, budget.suite(), nullptr));
  if (!parser) refuseInput(file, 0, "out of memory");
  SatellitesXmlReader reading(parser.get());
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
  return std::move(reading.satellites);
}

}  // namespace arcscope
