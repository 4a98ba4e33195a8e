#include "platform/break_record.h"

#include <csignal>

namespace arcscope {
namespace {

volatile std::sig_atomic_t gBreak = 0;

}  // namespace

void recordBreak() { gBreak = 1; }

bool breakRecorded() { return gBreak != 0; }

bool takeRecordedBreak() {
  // Only a set record is cleared, so a break arriving between the test and
  // the clear merges with the one being taken instead of being lost.
  if (gBreak == 0) return false;
  gBreak = 0;
  return true;
}

}  // namespace arcscope
