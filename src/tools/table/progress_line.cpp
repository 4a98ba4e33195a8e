/*
 * Redraws one terminal line in place while work goes on. update draws when the clock allows it,
 * and finish blanks as much as the widest line drawn and may be called again.
 */
#include "tools/table/progress_line.h"

#include <algorithm>
#include <cstdio>
#include <string>

namespace arcscope {

namespace {
constexpr double kQuietSeconds = 1.0;
constexpr double kLeastInterval = 0.1;
}  // namespace

// started_ is declared after atTerminal_ and clock_, so both are set when it reads them.
ProgressLine::ProgressLine(bool atTerminal, Clock clock, Writer write)
    : atTerminal_(atTerminal),
      clock_(std::move(clock)),
      write_(std::move(write)),
      started_(atTerminal_ ? clock_() : 0) {}

ProgressLine::~ProgressLine() { finish(); }

void ProgressLine::update(std::size_t done, std::size_t all) {
  // A total of 0 would divide by zero below.
  if (!atTerminal_ || all == 0) return;
  const double now = clock_();
  if (now - started_ < kQuietSeconds || (shown_ && now - lastShown_ < kLeastInterval)) return;
  char text[96];
  const int length = std::snprintf(text, sizeof text, "sun outages: %zu of %zu positions, %zu%%",
                                   done, all, done * 100 / all);
  const auto width = static_cast<std::size_t>(length);
  // Blanks cover what a longer line before left, on any terminal.
  write_("\r" + std::string(text) + std::string(width < widest_ ? widest_ - width : 0, ' '));
  // The width never shrinks: after 41 characters, a line of 35 gets 6 blanks.
  widest_ = std::max(widest_, width);
  shown_ = true;
  lastShown_ = now;
}

void ProgressLine::finish() {
  if (!shown_) return;
  write_("\r" + std::string(widest_, ' ') + "\r");
  shown_ = false;
}

}  // namespace arcscope
