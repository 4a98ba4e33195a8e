#pragma once

namespace arcscope {

// Asked by the waits for a printer (a device that takes no byte, a printer
// command that has not finished) whether the user has asked for a break
// meanwhile, so that the wait can end at once.
class BreakWatch {
 public:
  virtual ~BreakWatch() = default;
  // Whether a break has arrived since the last look, however it came (Ctrl+C
  // as SIGINT, a break key typed at a terminal); a break found is taken, so
  // that the wait that asked reports it once.
  virtual bool takeBreak() = 0;
};

}  // namespace arcscope
