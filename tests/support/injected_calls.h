/*
 * Puts a counter in front of each system call in a SystemCalls table and turns a chosen run of
 * uses into failures, while the rest go through to the kernel. The table's lambdas capture
 * nothing, so they reach the plan and the counts through one static State. The constructor fills
 * that State, each lambda asks fails() once per use, and the destructor puts the harmless defaults
 * back. Counts therefore have to be read through uses() while the object is still alive.
 */
#pragma once

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstddef>

#include "system/file_safety/system_calls.h"

namespace arcscope {

// System calls that are the kernel's own but for one: the use number `at`
// (from 0) of the call `failing` gives -1 with `error` instead of being
// made, as an interrupted or refused call does; `times` uses in a row from
// there. Every use of every call is counted. One at a time.
class InjectedCalls {
 public:
  enum Call {
    Openat,
    Fstatat,
    Fstat,
    // Reading and setting flags both go through fcntl, but they are counted apart so that either
    // can fail alone.
    GetFlags,
    SetFlags,
    Readlinkat,
    Flock,
    Ftruncate,
    Write,
    Close,
    Read,
    Fchmod,
    Fchown,
    Fsync,
    Renameat,
    Unlinkat,
    Fstatfs,
    AccessAt,
    // Serves both as the size of the counter array and as the value that matches no call.
    kCalls
  };

  // Without arguments nothing fails, since no call equals kCalls, and the object only counts.
  InjectedCalls(Call failing = kCalls, int at = 0, int error = 0, int times = 1) {
    // The empty braces start every count at 0, whatever an earlier object left behind.
    state() = State{failing, at, error, times, {}};
  }
  ~InjectedCalls() { state() = State{}; }
  // A copy would wipe the shared plan when it was destroyed, while the first object was still in
  // use.
  InjectedCalls(const InjectedCalls&) = delete;
  InjectedCalls& operator=(const InjectedCalls&) = delete;

  int uses(Call call) const { return state().uses[call]; }

  // The table is built once and outlives the object. Its entries look up the current State at each
  // use, so a reference kept after the object is gone makes the real calls.
  const SystemCalls& calls() const {
    static const SystemCalls table{
        [](int directory, const char* name, int flags, mode_t mode) {
          return fails(Openat) ? -1 : ::openat(directory, name, flags, mode);
        },
        [](int directory, const char* name, struct stat* info, int flags) {
          return fails(Fstatat) ? -1 : ::fstatat(directory, name, info, flags);
        },
        [](int fd, struct stat* info) { return fails(Fstat) ? -1 : ::fstat(fd, info); },
        [](int fd) { return fails(GetFlags) ? -1 : ::fcntl(fd, F_GETFL); },
        [](int fd, int flags) { return fails(SetFlags) ? -1 : ::fcntl(fd, F_SETFL, flags); },
        [](int directory, const char* name, char* buffer, std::size_t size) -> ssize_t {
          return fails(Readlinkat) ? -1 : ::readlinkat(directory, name, buffer, size);
        },
        [](int fd, int operation) { return fails(Flock) ? -1 : ::flock(fd, operation); },
        [](int fd, off_t length) { return fails(Ftruncate) ? -1 : ::ftruncate(fd, length); },
        [](int fd, const void* bytes, std::size_t size) -> ssize_t {
          return fails(Write) ? -1 : ::write(fd, bytes, size);
        },
        // A failed close has released the descriptor all the same (Linux).
        [](int fd) {
          if (!fails(Close)) return ::close(fd);
          ::close(fd);
          return -1;
        },
        [](int fd, void* bytes, std::size_t size) -> ssize_t {
          return fails(Read) ? -1 : ::read(fd, bytes, size);
        },
        [](int fd, mode_t mode) { return fails(Fchmod) ? -1 : ::fchmod(fd, mode); },
        [](int fd, uid_t owner, gid_t group) {
          return fails(Fchown) ? -1 : ::fchown(fd, owner, group);
        },
        [](int fd) { return fails(Fsync) ? -1 : ::fsync(fd); },
        [](int fromDirectory, const char* from, int toDirectory, const char* to) {
          return fails(Renameat) ? -1 : ::renameat(fromDirectory, from, toDirectory, to);
        },
        [](int directory, const char* name, int flags) {
          return fails(Unlinkat) ? -1 : ::unlinkat(directory, name, flags);
        },
        [](int fd, struct statfs* info) { return fails(Fstatfs) ? -1 : ::fstatfs(fd, info); },
        [](int directory, const char* name, int mode) {
          // AT_EACCESS checks with the effective user and group, where faccessat would otherwise
          // use the real ones.
          return fails(AccessAt) ? -1 : ::faccessat(directory, name, mode, AT_EACCESS);
        },
    };
    return table;
  }

 private:
  struct State {
    Call failing = kCalls;
    int at = 0;
    int error = 0;
    int times = 1;
    int uses[kCalls] = {};
  };
  static State& state() {
    static State current;
    return current;
  }
  static bool fails(Call call) {
    State& s = state();
    // Counted before the decision, so refused uses are included in uses().
    const int use = s.uses[call]++;
    // The failing uses run from at up to, but not including, at + times. With Write, at 1 and
    // times 2, the first write is real, the second and third give -1, and the fourth is real
    // again.
    if (call != s.failing || use < s.at || use >= s.at + s.times) return false;
    errno = s.error;
    return true;
  }
};

}  // namespace arcscope
