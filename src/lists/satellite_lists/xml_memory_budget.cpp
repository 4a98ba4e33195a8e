#include "lists/satellite_lists/xml_memory_budget.h"

#include <cstddef>
#include <cstdlib>
#include <cstring>

namespace arcscope {

namespace {

// Each block starts with its size, in a header that keeps the block aligned.
constexpr std::size_t kHeader = alignof(std::max_align_t);

struct Budget {
  std::size_t left = 0;
  bool exhausted = false;
};
Budget budget;

std::size_t sizeOf(void* block) {
  std::size_t size = 0;
  std::memcpy(&size, static_cast<char*>(block) - kHeader, sizeof size);
  return size;
}

void* place(void* raw, std::size_t size) {
  std::memcpy(raw, &size, sizeof size);
  return static_cast<char*>(raw) + kHeader;
}

bool take(std::size_t size) {
  // Two comparisons, because size + kHeader could wrap. With 1000 left and a 16-byte header, 400
  // leaves 584, another 400 leaves 168, and 200 is refused.
  if (size > budget.left || kHeader > budget.left - size) {
    budget.exhausted = true;
    return false;
  }
  budget.left -= size + kHeader;
  return true;
}

void give(std::size_t size) { budget.left += size + kHeader; }

void* budgetMalloc(std::size_t size) {
  if (!take(size)) return nullptr;
  void* raw = std::malloc(size + kHeader);
  if (raw == nullptr) {
    // The machine failed here, not the budget: the bytes go back and `exhausted` stays as it was.
    give(size);
    return nullptr;
  }
  return place(raw, size);
}

void budgetFree(void* block) {
  if (block == nullptr) return;
  give(sizeOf(block));
  std::free(static_cast<char*>(block) - kHeader);
}

void* budgetRealloc(void* block, std::size_t size) {
  if (block == nullptr) return budgetMalloc(size);
  const std::size_t old = sizeOf(block);
  // Giving the old size back first charges a block only for its growth. On failure the same bytes
  // are taken again, as the old block stays in use.
  give(old);
  if (!take(size)) {
    take(old);
    return nullptr;
  }
  void* raw = std::realloc(static_cast<char*>(block) - kHeader, size + kHeader);
  if (raw == nullptr) {
    give(size);
    take(old);
    return nullptr;
  }
  // realloc carried the old size along in the header, so the new one is written over it.
  return place(raw, size);
}

constexpr XML_Memory_Handling_Suite kSuite = {&budgetMalloc, &budgetRealloc, &budgetFree};

}  // namespace

XmlMemoryBudget::XmlMemoryBudget(std::size_t bytes) { budget = {bytes, false}; }

XmlMemoryBudget::~XmlMemoryBudget() { budget = {}; }

const XML_Memory_Handling_Suite* XmlMemoryBudget::suite() const { return &kSuite; }

bool XmlMemoryBudget::exhausted() const { return budget.exhausted; }

}  // namespace arcscope
