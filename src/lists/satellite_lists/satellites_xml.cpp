/*
 * Gathers the satellites of an XML list from expat's element events. The encoding is settled
 * first, then readXmlList runs the parser, and the finished vector is moved out. Between events
 * the reader remembers whether a <sat> is open and which bands it has met: the start of a <sat>
 * adds an entry without a band, its transponders add to the bands, and its end writes them into
 * the last entry. Once a refusal is set, the element handlers do nothing more.
 */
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
#include "lists/satellite_lists/xml_list_reading.h"
#include "system/refusals/input_refusal.h"
#include "system/terminal/shown_input.h"

namespace arcscope {

namespace {

// Expat gives names and values by turns, closed by a null pointer, hence the step of two. The
// result points into expat's memory and holds only during the event; it is nullptr where the
// attribute is absent.
const char* attribute(const XML_Char** attributes, const char* name) {
  for (; *attributes != nullptr; attributes += 2) {
    if (std::strcmp(attributes[0], name) == 0) return attributes[1];
  }
  return nullptr;
}

// Gives nothing unless the whole text is one number that fits a long: "19.2" stops at the point
// and is refused. Spaces around it are allowed, and a plus sign is removed first because
// from_chars does not accept one.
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
  // The remainder of a negative number is negative in C++, so 3600 is added before the second one.
  // 1800 and -1799 differ by 3599, which is one tenth the other way round.
  const int apart = ((a - b) % 3600 + 3600) % 3600;
  return apart == 1 || apart == 3600 - 1;
}

// What the handlers gather while expat reads; the first refusal stops it.
class SatellitesXmlReader : public XmlListHandlers {
 public:
  explicit SatellitesXmlReader(XML_Parser parser)
      : XmlListHandlers(parser,
                        "an entity declaration: a list's names use only XML's own entities") {
    XML_SetElementHandler(parser, &SatellitesXmlReader::started, &SatellitesXmlReader::ended);
  }

  std::vector<ListedSatellite> satellites;

 private:
  static void started(void* data, const XML_Char* name, const XML_Char** attributes) {
    auto& self = handlersOf<SatellitesXmlReader>(data);
    // Expat can still deliver an event after it is told to stop, and that must not add to a
    // refused list.
    if (self.refusal) return;
    if (std::strcmp(name, "sat") == 0) self.startSatellite(attributes);
    if (std::strcmp(name, "transponder") == 0 && self.inSatellite_) self.addTransponder(attributes);
  }

  static void ended(void* data, const XML_Char* name) {
    auto& self = handlersOf<SatellitesXmlReader>(data);
    if (self.refusal || std::strcmp(name, "sat") != 0 || !self.inSatellite_) return;
    // inSatellite_ is set only after a satellite is added, so there is a last entry to write to.
    self.satellites.back().band = bandText(self.bands_);
    self.inSatellite_ = false;
  }

  void startSatellite(const XML_Char** attributes) {
    const char* position = attribute(attributes, "position");
    if (position == nullptr) return refuse("<sat> without a position");
    const std::optional<long> value = wholeNumber(position);
    const std::string named = "position " + shownInput(position);
    if (!value) return refuse(named + " is not a whole number of tenths of a degree");
    std::optional<int> tenths = xmlTenthsEast(*value);
    if (!tenths) return refuse(named + " is out of range");
    // Tested before the entry is added, so 5000 satellites fit and the next is refused at its own
    // line.
    if (satellites.size() == kMostSatellites) return refuse("more than 5000 satellites");
    const char* name = attribute(attributes, "name");
    const NameText text = withoutLeadingPosition(name != nullptr ? name : "");
    // A position at the start of the name wins over one at its end.
    const std::optional<int> own =
        text.ownPosition ? text.ownPosition : trailingPosition(text.name);
    if (own && tenthApart(*own, *tenths)) tenths = own;
    // Expat hands over names in UTF-8 whatever the file's encoding, so this is true even for a
    // Latin-1 file.
    std::string listed = listName(text.name, true);
    if (std::string reason = nameRefusal(listed, "name"); !reason.empty()) return refuse(reason);
    satellites.push_back({*tenths, std::move(listed), {}});
    // Cleared for each satellite, or it would inherit the bands of the one before.
    bands_ = {};
    inSatellite_ = true;
  }

  void addTransponder(const XML_Char** attributes) {
    const char* frequency = attribute(attributes, "frequency");
    if (frequency == nullptr) return;
    // A frequency that is missing or no whole number is passed over, since it affects only the
    // band and not the place.
    if (const std::optional<long> kilohertz = wholeNumber(frequency)) bands_.add(*kilohertz);
  }

  bool inSatellite_ = false;
  TransponderBands bands_;
};

enum class Declared { Nothing, Utf8, Other };

// The encoding the XML declaration names, if it names one.
Declared declaredEncoding(std::string_view text) {
  if (!text.starts_with("<?xml")) return Declared::Nothing;
  // Cut at the end of the declaration so that the word "encoding" further down the file is not
  // taken for one.
  const std::string_view declaration = text.substr(0, text.find("?>"));
  const std::size_t at = declaration.find("encoding");
  if (at == std::string_view::npos) return Declared::Nothing;
  const std::string_view rest = declaration.substr(at);
  const bool utf8 =
      rest.find("UTF-8") != std::string_view::npos || rest.find("utf-8") != std::string_view::npos;
  return utf8 ? Declared::Utf8 : Declared::Other;
}

// Lines count from 1, so the line is one more than the line ends before `at`.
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
      // The text is known not to be UTF-8 here, so there is a first broken byte to find.
      // refuseInput throws, so control does not run on into the next case.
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
  // The reader needs the parser to be built, and readXmlList supplies that, so it starts empty. It
  // is declared out here because its refusal is returned by reference and its satellites are
  // needed after parsing.
  std::optional<SatellitesXmlReader> reading;
  readXmlList(text, file, encoding,
              [&reading](XML_Parser parser) -> const std::optional<XmlRefusal>& {
                return reading.emplace(parser).refusal;
              });
  return std::move(reading->satellites);
}

}  // namespace arcscope
