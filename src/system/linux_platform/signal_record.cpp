#include "system/linux_platform/signal_record.h"

#include <csignal>

namespace arcscope {
namespace {

volatile std::sig_atomic_t gBreak = 0;
volatile std::sig_atomic_t gResume = 0;
volatile std::sig_atomic_t gHangUp = 0;
volatile std::sig_atomic_t gResize = 0;

// Only a set record is cleared, so a signal arriving between the test and
// the clear merges with the one being taken instead of being lost.
bool take(volatile std::sig_atomic_t& record) {
  if (record == 0) return false;
  record = 0;
  return true;
}

}  // namespace

void recordBreak() { gBreak = 1; }
bool breakRecorded() { return gBreak != 0; }
bool takeRecordedBreak() { return take(gBreak); }

void recordResume() { gResume = 1; }
bool resumeRecorded() { return gResume != 0; }
bool takeRecordedResume() { return take(gResume); }

void recordResize() { gResize = 1; }
bool resizeRecorded() { return gResize != 0; }
bool takeRecordedResize() { return take(gResize); }

void recordHangUp() { gHangUp = 1; }
bool hangUpRecorded() { return gHangUp != 0; }

bool breakOrHangUpRecorded() { return (gBreak | gHangUp) != 0; }

}  // namespace arcscope
