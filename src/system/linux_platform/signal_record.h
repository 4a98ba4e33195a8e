#pragma once

namespace arcscope {

// What the signal handlers record for the run to act on between its steps
// and while it waits: a break (Ctrl+C, SIGINT) and a resume (the program was
// stopped and has been continued, so the terminal needs its reply drawn
// again) and a hang-up. Recording is async-signal-safe; a record is taken once.

void recordBreak();
// Whether a break is recorded, leaving the record as it is.
bool breakRecorded();
// Whether a break is recorded; clears the record. Breaks that arrive while
// one is still recorded count as that one.
bool takeRecordedBreak();

void recordResume();
bool resumeRecorded();
bool takeRecordedResume();

// The terminal's window changed its size (SIGWINCH): the reply may need
// drawing again by the new width.
void recordResize();
bool resizeRecorded();
bool takeRecordedResize();

// The terminal hung up (SIGHUP): the input has ended. Kept once recorded.
void recordHangUp();
bool hangUpRecorded();

// Whether a break or a hang-up is recorded, in one look.
bool breakOrHangUpRecorded();

}  // namespace arcscope
