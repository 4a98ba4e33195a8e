#pragma once

#include <sys/stat.h>

#include <string>

#include "system/file_safety/system_calls.h"
#include "system/platform/interrupted.h"

namespace arcscope {

// A file opened: its descriptor when error is 0, else the errno.
struct OpenedFile {
  int fd = -1;
  int error = 0;
};

// 0 for the kinds of file output may go to (a regular file, a FIFO, a
// character device), else the errno that refuses it: EISDIR for a
// directory, EACCES for the rest.
int refusal(mode_t mode);

// The name of a file to be opened or replaced and the directory it is
// looked up in, reached from a path one directory at a time, each held open
// so that every link is judged where it really stands:
//
// - A symbolic link, among the directories of the path or at its name, is
//   followed only where the protected-symlinks rule allows it (see
//   protected_links.h); a link it refuses gives EACCES and linkRefused().
// - At most 40 links are followed in all (ELOOP past them).
//
// Errors are the errno values of the calls (0 for none). Every call goes
// through `calls`; an interrupted call is made again unless `giveUp` says
// otherwise (then EINTR).
class PathPlace {
 public:
  PathPlace(const SystemCalls& calls, InterruptionCheck giveUp) : calls_(calls), giveUp_(giveUp) {}
  ~PathPlace() { release(); }
  PathPlace(const PathPlace&) = delete;
  PathPlace& operator=(const PathPlace&) = delete;

  // Walks to `path` (from the current directory, or from the root when it
  // begins with '/'): the directory holding its name is then directory().
  int enter(const std::string& path);

  // Looks at the name, following a link that stands there as the rules
  // allow: 0 with `entry` the file found (`found` false when there is
  // none), or the errno. A kind of file output may not go to (a directory:
  // EISDIR; a block device, a socket: EACCES), or another user's file
  // planted in a shared directory (EACCES), is refused here.
  int settle(struct stat& entry, bool& found);

  // 0 when the file `info` found at the name may be written where it
  // stands (the protected-FIFOs and protected-regular rules), else EACCES.
  int ownership(const struct stat& info) const;

  int directory() const { return directory_; }
  const char* name() const { return name_.c_str(); }
  // The name is a link of the kernel's own in /proc that names no path (the
  // pipe or socket behind /dev/fd/N): it is opened through the link, since
  // nobody can plant one there.
  bool throughKernel() const { return throughKernel_; }
  bool linkRefused() const { return linkRefused_; }
  const SystemCalls& calls() const { return calls_; }

  // A call made again while it is interrupted, as the place's calls are.
  template <typename Call>
  auto again(Call call) const {
    return againWhileInterrupted(call, giveUp_);
  }

 private:
  int walk(const std::string& folder);
  int stepInto(const std::string& part, std::string& rest);
  int follow(const struct stat& link, const char* at, std::string& target);
  int folder(struct stat& info) const;
  int openFolder(int from, const char* name);
  bool onProc() const;
  void release();

  const SystemCalls& calls_;
  InterruptionCheck giveUp_;
  int directory_ = -1;
  std::string name_;
  int linksLeft_ = 40;
  bool throughKernel_ = false;
  bool linkRefused_ = false;
};

}  // namespace arcscope
