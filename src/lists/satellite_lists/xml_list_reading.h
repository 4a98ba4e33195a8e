#pragma once

#include <expat.h>

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace arcscope {

// Why an XML list is refused, and at which line.
struct XmlRefusal {
  std::size_t line;
  std::string reason;
};

// What every XML list's handlers share: the parser they are set on, the
// first refusal (which stops the parser), and the refusal of an entity
// declaration. A list's own handlers derive from it and set their element
// and text handlers on the parser with `this` as the user data.
class XmlListHandlers {
 public:
  // `entityRefusal` is the reason an entity declaration is refused with.
  XmlListHandlers(XML_Parser parser, std::string entityRefusal);
  XmlListHandlers(const XmlListHandlers&) = delete;
  XmlListHandlers& operator=(const XmlListHandlers&) = delete;

  std::optional<XmlRefusal> refusal;

 protected:
  // The derived handlers an expat callback's user data points to.
  template <typename Derived>
  static Derived& handlersOf(void* data) {
    return static_cast<Derived&>(*static_cast<XmlListHandlers*>(data));
  }
  // Records the refusal at the parser's line and stops the parser.
  void refuse(std::string reason);
  std::size_t line() const;

  XML_Parser parser_;

 private:
  // An entity of the document's own could make a short line a long name,
  // and a small file gigabytes of them: a list needs none.
  static void declared(void* data, const XML_Char*, int, const XML_Char*, int, const XML_Char*,
                       const XML_Char*, const XML_Char*, const XML_Char*);
  std::string entityRefusal_;
};

// Reads `text` with libexpat (`encoding` as expat takes it, or null for the
// document's own), in pieces, within the lists' XML memory budget
// (kXmlMemory). `handle` sets the list's handlers on the parser it is
// given, which live until the reading ends, and gives their refusal. A
// refusal of the handlers', XML that is not well formed and XML that would
// take more than the budget raise ToolError (Input) as "FILE:LINE: reason".
void readXmlList(std::string_view text, std::string_view file, const char* encoding,
                 const std::function<const std::optional<XmlRefusal>&(XML_Parser)>& handle);

}  // namespace arcscope
