// The satellite list readers on any bytes: every input is read or refused
// with ToolError, and what is read is ordered along the arc with positions
// on it, its names and bands whole UTF-8 of at most 100 characters without
// a control code.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "lists/satellite_lists/list_bounds.h"
#include "lists/satellite_lists/name_text.h"
#include "lists/satellite_lists/satellite_list.h"
#include "system/faults/tool_error.h"
#include "system/terminal/utf8_character.h"

namespace {

bool wellWritten(const std::string& name) {
  if (!arcscope::isUtf8(name) || arcscope::utf8CharacterCount(name) > arcscope::kLongestName) {
    return false;
  }
  for (std::size_t at = 0; at < name.size(); ++at) {
    const auto byte = static_cast<unsigned char>(name[at]);
    if (byte < 0x20 || byte == 0x7F) return false;
    // U+0080 to U+009F, the other control codes.
    const auto next = static_cast<unsigned char>(name[at + 1]);
    if (byte == 0xC2 && next >= 0x80 && next <= 0x9F) return false;
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  try {
    const auto satellites = arcscope::parseSatelliteList(text, "fuzz");
    for (std::size_t i = 0; i < satellites.size(); ++i) {
      const int tenths = satellites[i].tenthsEast;
      if (tenths <= -1800 || tenths > 1800) std::abort();
      if (i > 0 && satellites[i - 1].tenthsEast < tenths) std::abort();
      if (!wellWritten(satellites[i].name) || !wellWritten(satellites[i].band)) std::abort();
    }
  } catch (const arcscope::ToolError&) {
  }
  return 0;
}
