/*
 * Feeds a text to expat piece by piece and turns a failed parse into a refusal with a file and
 * line. The handlers note their own refusal and stop the parser from inside a callback. The
 * reading loop looks at that note after each piece, ahead of expat's status.
 */
#include "lists/satellite_lists/xml_list_reading.h"

#include <memory>
#include <type_traits>

#include "lists/satellite_lists/xml_memory_budget.h"
#include "system/refusals/input_refusal.h"

namespace arcscope {

namespace {

// expat hands the document over in pieces of this size.
constexpr std::size_t kChunk = 64 * 1024;

struct ParserDeleter {
  void operator()(XML_Parser parser) const { XML_ParserFree(parser); }
};
using Parser = std::unique_ptr<std::remove_pointer_t<XML_Parser>, ParserDeleter>;

}  // namespace

XmlListHandlers::XmlListHandlers(XML_Parser parser, std::string entityRefusal)
    : parser_(parser), entityRefusal_(std::move(entityRefusal)) {
  XML_SetUserData(parser, this);
  XML_SetEntityDeclHandler(parser, &XmlListHandlers::declared);
}

void XmlListHandlers::refuse(std::string reason) {
  refusal = XmlRefusal{line(), std::move(reason)};
  // XML_FALSE makes the stop final. XML_Parse then returns an error status, so the reading loop
  // has to look at the refusal first.
  XML_StopParser(parser_, XML_FALSE);
}

std::size_t XmlListHandlers::line() const {
  return static_cast<std::size_t>(XML_GetCurrentLineNumber(parser_));
}

void XmlListHandlers::declared(void* data, const XML_Char*, int, const XML_Char*, int,
                               const XML_Char*, const XML_Char*, const XML_Char*, const XML_Char*) {
  // The user data is the derived handlers' `this`, which is this base.
  auto& self = *static_cast<XmlListHandlers*>(data);
  // Expat may still make some callbacks after a stop, and a later declaration must not replace the
  // first reason and line.
  if (!self.refusal) self.refuse(self.entityRefusal_);
}

void readXmlList(std::string_view text, std::string_view file, const char* encoding,
                 const std::function<const std::optional<XmlRefusal>&(XML_Parser)>& handle) {
  // Stands before the parser so that it is destroyed after it: XML_ParserFree still gives its
  // blocks back to the budget.
  const XmlMemoryBudget budget(kXmlMemory);
  Parser parser(XML_ParserCreate_MM(encoding, budget.suite(), nullptr));
  if (!parser) refuseInput(file, 0, "out of memory");
  const std::optional<XmlRefusal>& refusal = handle(parser.get());
  for (;;) {
    const std::string_view chunk = text.substr(0, kChunk);
    text.remove_prefix(chunk.size());
    // An empty text still gets one final call, in which expat reports the missing root element.
    const bool last = text.empty();
    const XML_Status status =
        XML_Parse(parser.get(), chunk.data(), static_cast<int>(chunk.size()), last);
    if (refusal) refuseInput(file, refusal->line, refusal->reason);
    // Asked before the general case, where expat would say only that memory ran out.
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
}

}  // namespace arcscope
