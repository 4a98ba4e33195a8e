// Reads a number item and a text item at every position of the input and
// checks what the readers promise their callers: positions that stay within
// the source and agree with the stop, finite values, and only the faults a
// number item may raise.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "program/items/number_item.h"
#include "program/items/text_item.h"
#include "system/faults/raise_fault.h"

namespace {

using arcscope::ItemStop;

void require(bool condition) {
  if (!condition) __builtin_trap();
}

void checkStop(std::string_view source, std::size_t position, ItemStop stop, std::size_t next) {
  require(next >= position && next <= source.size());
  switch (stop) {
    case ItemStop::Separator:
      require(next > 0 && source[next - 1] == ',');
      break;
    case ItemStop::End:
      require(next == source.size());
      break;
    case ItemStop::Malformed:
      require(next < source.size() && source[next] != ',');
      break;
  }
}

void readNumberAt(std::string_view source, std::size_t position) {
  try {
    arcscope::NumberItem item = arcscope::readNumberItem(source, position);
    require(std::isfinite(item.value));
    checkStop(source, position, item.stop, item.next);
  } catch (const arcscope::Fault& f) {
    require(f.code() == arcscope::fault::Overflow || f.code() == arcscope::fault::TypeMismatch);
  }
}

void readTextAt(std::string_view source, std::size_t position) {
  arcscope::TextItem item = arcscope::readTextItem(source, position);
  require(item.text.size() <= source.size() - position);
  checkStop(source, position, item.stop, item.next);
  if (item.stop == ItemStop::Malformed) require(source.find('"', position) < item.next);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view source(reinterpret_cast<const char*>(data), size);
  for (std::size_t position = 0; position <= size; ++position) {
    readNumberAt(source, position);
    readTextAt(source, position);
  }
  return 0;
}
