/*
 * Draws a progress line that overwrites itself through the given writer; finish wipes it, and the
 * destructor calls finish as well. Away from a terminal it writes nothing and never reads the
 * clock.
 */
#include "table/progress_line.h"

#include <cstdio>
#include <string>

#include "terminal/control_strings.h"

namespace arcscope {

namespace {
constexpr double kQuietSeconds = 1.0;
constexpr double kLeastInterval = 0.1;
}  // namespace

// Members are initialised in the order of their declaration, so atTerminal_ and clock_ must be
// declared before started_.
ProgressLine::ProgressLine(bool atTerminal, Clock clock, Writer write)
    : atTerminal_(atTerminal),
      clock_(std::move(clock)),
      write_(std::move(write)),
      started_(atTerminal_ ? clock_() : 0) {}

ProgressLine::~ProgressLine() { finish(); }

void ProgressLine::update(std::size_t done, std::size_t all) {
  if (!atTerminal_ || all == 0) return;
  const double now = clock_();
  // A run shorter than the quiet time shows nothing. The least interval applies only once a line
  // is shown, so the first one is not held back by it.
  if (now - started_ < kQuietSeconds || (shown_ && now - lastShown_ < kLeastInterval)) return;
  char text[96];
  std::snprintf(text, sizeof text, "\rsun outages: %zu of %zu positions, %zu%%", done, all,
                done * 100 / all);
  write_(std::string(text) + std::string(control::kEraseLineEnd));
  shown_ = true;
  lastShown_ = now;
}

void ProgressLine::finish() {
  // Clearing shown_ below makes a second finish do nothing, so calling it before the destructor is
  // fine.
  if (!shown_) return;
  write_("\r" + std::string(control::kEraseLineEnd));
  shown_ = false;
}

}  // namespace arcscope
