#pragma once

namespace arcscope {

// The record of a break (Ctrl+C), set from the SIGINT handler at any moment
// and read by the keyboard between steps and while it waits.

// Marks a break. Async-signal-safe.
void recordBreak();
// Whether a break is recorded, leaving the record as it is.
bool breakRecorded();
// Whether a break is recorded; clears the record. Breaks that arrive while
// one is still recorded count as that one.
bool takeRecordedBreak();

}  // namespace arcscope
