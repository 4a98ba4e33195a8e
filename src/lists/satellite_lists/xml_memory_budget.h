#pragma once

#include <expat.h>

#include <cstddef>

namespace arcscope {

// The memory expat may hold at once while it reads one satellites.xml: far
// more than a receiver's full list needs (well under 1 MiB), and little
// enough that the three programs stay within 64 MiB whatever the XML holds
// (a tag of a million attributes, elements nested a million deep).
inline constexpr std::size_t kXmlMemory = 16 * 1024 * 1024;

// While it lives, the allocation functions of suite() give expat at most
// `bytes` at once; an allocation beyond that fails, which expat reports as
// XML_ERROR_NO_MEMORY, and exhausted() then tells that the budget, not the
// machine, ran out. One budget at a time: expat's functions take no context.
class XmlMemoryBudget {
 public:
  explicit XmlMemoryBudget(std::size_t bytes);
  ~XmlMemoryBudget();
  XmlMemoryBudget(const XmlMemoryBudget&) = delete;
  XmlMemoryBudget& operator=(const XmlMemoryBudget&) = delete;

  const XML_Memory_Handling_Suite* suite() const;
  bool exhausted() const;
};

}  // namespace arcscope
