#pragma once

#include <cstdint>

namespace arcscope {

// The number of a fault. 0 means no fault; 1 to 255 are numbered faults;
// larger values are message keys of their own (0x800D is the break).
using FaultCode = std::uint16_t;

namespace fault {
inline constexpr FaultCode None = 0;
inline constexpr FaultCode SyntaxError = 2;
inline constexpr FaultCode OutOfData = 4;
inline constexpr FaultCode IllegalFunctionCall = 5;
inline constexpr FaultCode Overflow = 6;
inline constexpr FaultCode DivisionByZero = 11;
inline constexpr FaultCode TypeMismatch = 13;
inline constexpr FaultCode DeviceTimeout = 24;
inline constexpr FaultCode DeviceFault = 25;
inline constexpr FaultCode OutOfPaper = 27;
inline constexpr FaultCode BadFileNameOrNumber = 52;
inline constexpr FaultCode BadFileMode = 54;
inline constexpr FaultCode FileAlreadyOpen = 55;
inline constexpr FaultCode DeviceIoError = 57;
inline constexpr FaultCode DiskFull = 61;
inline constexpr FaultCode InputPastEndOfFile = 62;
inline constexpr FaultCode BadFileName = 64;
inline constexpr FaultCode TooManyFiles = 67;
inline constexpr FaultCode DeviceUnavailable = 68;
inline constexpr FaultCode PermissionDenied = 70;
inline constexpr FaultCode DiskNotReady = 71;
inline constexpr FaultCode DiskMediaError = 72;
inline constexpr FaultCode PathFileAccessError = 75;
inline constexpr FaultCode PathNotFound = 76;
// A start-up refusal (class 0x98), reported by its message alone, with no
// location and no key prompt: the memory the run needs cannot be had.
inline constexpr FaultCode OutOfMemory = 0x9802;
// The break is kept as the key of its message, "*Break*".
inline constexpr FaultCode Break = 0x800D;
}  // namespace fault

}  // namespace arcscope
