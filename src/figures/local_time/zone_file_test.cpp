/*
 * Runs readZoneFile against real files in a scratch directory, then against system calls made to
 * fail. The first test covers the kinds of file and both sides of the size limit, the second times
 * the open of a FIFO, and the third puts an error into the open, the fstat and the read in turn. A
 * result is judged by its three fields: bytes, error and reason.
 */
#include "figures/local_time/zone_file.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <thread>

#include "injected_calls.h"
#include "scratch_directory.h"

namespace arcscope {
namespace {

TEST(ZoneFileTest, ReadsARegularFileAndNothingElse) {
  ScratchDirectory dir;
  dir.write("Zone", "TZif2 and the rest");
  const ZoneFileBytes read = readZoneFile(dir.file("Zone"));
  EXPECT_EQ(read.bytes, "TZif2 and the rest");
  EXPECT_EQ(read.error, 0);
  EXPECT_EQ(read.reason, "");
  EXPECT_EQ(readZoneFile(dir.file("Missing")).error, ENOENT);
  EXPECT_EQ(readZoneFile(dir.path()).reason, "it is a directory, not a zone file");
  EXPECT_EQ(readZoneFile("/dev/null").reason, "it is a character device, not a zone file");
  dir.write("Large", std::string(kMostZoneFileBytes + 1, 'x'));
  const ZoneFileBytes large = readZoneFile(dir.file("Large"));
  EXPECT_EQ(large.reason, "it is larger than a zone file is");
  EXPECT_EQ(large.bytes, "");
  dir.write("Largest", std::string(kMostZoneFileBytes, 'x'));
  EXPECT_EQ(readZoneFile(dir.file("Largest")).bytes.size(), kMostZoneFileBytes);
}

// A FIFO is refused at once: the open does not wait for a writer. (Were
// it to wait, a writer opened after a second lets it go on, and the time
// tells.)
TEST(ZoneFileTest, AFifoIsRefusedWithoutWaiting) {
  ScratchDirectory dir;
  const std::string fifo = dir.file("Fifo");
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  std::atomic<bool> done = false;
  std::thread writer([&fifo, &done] {
    for (int tries = 0; tries < 200 && !done; ++tries) {
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
      // The first 100 tries only sleep, 10 ms each, so a blocking open would be held for about a
      // second, well over the 500 ms allowed below.
      if (tries < 100) continue;
      // Without a reader this open fails at once with ENXIO, so the writer cannot hang either and
      // simply tries again.
      const int fd = ::open(fifo.c_str(), O_WRONLY | O_NONBLOCK);
      if (fd >= 0) {
        ::close(fd);
        return;
      }
    }
  });
  const auto start = std::chrono::steady_clock::now();
  const ZoneFileBytes read = readZoneFile(fifo);
  const auto waited = std::chrono::steady_clock::now() - start;
  // Ends the writer's loop at its next check; otherwise join would wait out all 200 tries, about
  // two seconds.
  done = true;
  writer.join();
  EXPECT_EQ(read.reason, "it is a FIFO, not a zone file");
  EXPECT_LT(waited, std::chrono::milliseconds(500));
}

// Each call interrupted is made again; a failed one is told, never taken
// as an empty file.
TEST(ZoneFileTest, InterruptionsAreMadeAgainAndFailuresTold) {
  ScratchDirectory dir;
  dir.write("Zone", "TZif2");
  for (const InjectedCalls::Call call :
       {InjectedCalls::Openat, InjectedCalls::Fstat, InjectedCalls::Read}) {
    SCOPED_TRACE(call);
    {
      InjectedCalls interrupted(call, 0, EINTR, 2);
      const ZoneFileBytes read = readZoneFile(dir.file("Zone"), interrupted.calls());
      EXPECT_EQ(read.bytes, "TZif2");
      EXPECT_EQ(read.error, 0);
      // One close shows that the repeated calls neither leaked the descriptor nor closed it twice.
      EXPECT_EQ(interrupted.uses(InjectedCalls::Close), 1);
    }
    InjectedCalls failing(call, 0, EIO);
    const ZoneFileBytes read = readZoneFile(dir.file("Zone"), failing.calls());
    EXPECT_EQ(read.error, EIO);
    EXPECT_EQ(read.bytes, "");
  }
}

}  // namespace
}  // namespace arcscope
