#pragma once

#include <string_view>

#include "system/faults/fault_code.h"

namespace arcscope {

// Message keys for the report pieces and prompts; the break's "*Break*" is
// under its own code, fault::Break.
namespace message {
inline constexpr FaultCode RedoFromStart = 0x8000;
inline constexpr FaultCode HitAnyKey = 0x8007;
inline constexpr FaultCode In = 0x8008;
inline constexpr FaultCode Of = 0x8009;
inline constexpr FaultCode Line = 0x800A;
inline constexpr FaultCode Module = 0x800B;
inline constexpr FaultCode AtAddress = 0x800C;
}  // namespace message

// The text of a fault or message key. A numbered fault (1 to 255) is looked
// up under class 0x10; one without a text of its own reads as number 255,
// "Unprintable error". Any other code is a key of its own.
std::string_view faultMessage(FaultCode code);

}  // namespace arcscope
