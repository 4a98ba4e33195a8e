#include "system/file_safety/temporary_removal.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <string>

#include "scratch_directory.h"
#include "system/file_safety/guarded_replace.h"

namespace arcscope {
namespace {

// A write that a signal arrives in the middle of.
struct SignalledWrite {
  static inline int signal = 0;
  static ssize_t write(int fd, const void* bytes, std::size_t size) {
    std::raise(signal);
    return ::write(fd, bytes, size);
  }
};

// Replaces `name` in a child process that `signal` reaches while the
// temporary file is written: the child's wait status.
int replaceInterruptedBy(int signal, const ScratchDirectory& dir, const std::string& name) {
  const pid_t child = ::fork();
  if (child == 0) {
    removeTemporaryAtEnding();
    SystemCalls calls = SystemCalls::real();
    SignalledWrite::signal = signal;
    calls.write = SignalledWrite::write;
    ::_exit(guardedReplace(dir.file(name), "new", calls) == 0 ? 0 : 1);
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  return status;
}

// A signal that ends the tool while it writes the new file removes the
// temporary file first and still ends the tool as that signal; the old
// file stays. A file-size limit fails the write instead of ending it.
TEST(TemporaryRemoval, NoEndingLeavesATemporaryFile) {
  for (const int signal : {SIGTERM, SIGINT, SIGHUP, SIGPIPE}) {
    SCOPED_TRACE(signal);
    ScratchDirectory dir;
    dir.write("table.csv", "old");
    const int status = replaceInterruptedBy(signal, dir, "table.csv");
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == signal) << status;
    EXPECT_EQ(dir.read("table.csv"), "old");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1);
  }
  ScratchDirectory dir;
  dir.write("table.csv", "old");
  const int status = replaceInterruptedBy(SIGXFSZ, dir, "table.csv");
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
  EXPECT_EQ(dir.read("table.csv"), "new");
}

}  // namespace
}  // namespace arcscope
