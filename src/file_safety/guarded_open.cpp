#include "file_safety/guarded_open.h"

#include <fcntl.h>
#include <linux/magic.h>
#include <sys/stat.h>
#include <sys/statfs.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <string>

#include "file_safety/protected_links.h"
#include "linux_platform/signal_record.h"

namespace arcscope {
namespace {

// As many links as the kernel follows in one path.
constexpr int kMostLinks = 40;

// 0 for the kinds of file output may go to, else the errno that refuses it.
int refusal(mode_t mode) {
  if (S_ISREG(mode) || S_ISFIFO(mode) || S_ISCHR(mode)) return 0;
  return S_ISDIR(mode) ? EISDIR : EACCES;
}

// A call repeated while a signal other than a break interrupts it; an
// interrupted result (-1, EINTR) is left only when a break is recorded.
template <typename Call>
auto repeated(Call call) {
  for (;;) {
    const auto result = call();
    if (result >= 0 || errno != EINTR || breakRecorded()) return result;
  }
}

// The errno of a failed call, the break taken when it is the reason.
int failure() {
  if (errno == EINTR) takeRecordedBreak();
  return errno;
}

// The name being opened and the directory it is looked up in, which is held
// open so that each link is judged where it really stands.
class Place {
 public:
  explicit Place(const SystemCalls& calls) : calls_(calls) {}
  ~Place() { release(); }
  Place(const Place&) = delete;
  Place& operator=(const Place&) = delete;

  int directory() const { return directory_; }
  const char* name() const { return name_.c_str(); }
  // The name is a link of the kernel's own in /proc that names no path (the
  // pipe or socket behind /dev/stdout): it is opened through the link, since
  // nobody can plant one there.
  bool throughKernel() const { return throughKernel_; }
  // A link was met that the protected-symlinks rule does not let be
  // followed.
  bool linkRefused() const { return linkRefused_; }

  // Moves to `path`, read from the current directory: 0, or the errno.
  // Links among its directories are the kernel's to follow.
  int enter(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    name_.assign(path, slash == std::string::npos ? 0 : slash + 1);
    if (name_.empty()) name_.push_back('.');  // "dir/" names the directory itself
    if (slash == std::string::npos) return 0;
    const std::string folder = slash == 0 ? "/" : path.substr(0, slash);
    const int opened = repeated([&] {
      return calls_.openat(directory_, folder.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC, 0);
    });
    if (opened < 0) return failure();
    release();
    directory_ = opened;
    return 0;
  }

  // The directory's own mode and owner: 0, or the errno.
  int folder(struct stat& info) const {
    if (repeated([&] { return calls_.fstatat(directory_, "", &info, AT_EMPTY_PATH); }) == 0) {
      return 0;
    }
    return failure();
  }

  // Follows the link standing at the name, if the rule allows: 0, or the
  // errno.
  int follow(const struct stat& link) {
    struct stat folderInfo {};
    if (const int error = folder(folderInfo)) return error;
    if (!mayFollowLink({link.st_uid, folderInfo.st_mode, folderInfo.st_uid}, ::geteuid())) {
      linkRefused_ = true;
      return EACCES;
    }
    char target[PATH_MAX];
    const ssize_t length =
        repeated([&] { return calls_.readlinkat(directory_, name(), target, sizeof target); });
    if (length < 0) return failure();
    if (static_cast<std::size_t>(length) == sizeof target) return ENAMETOOLONG;
    const std::string text(target, static_cast<std::size_t>(length));
    if (!text.starts_with('/') && onProc()) {
      throughKernel_ = true;
      return 0;
    }
    return enter(text);
  }

  // 0 when the file `info` may be written where it stands, else EACCES
  // (or the errno of the look at the directory).
  int ownership(const struct stat& info) const {
    if (!S_ISREG(info.st_mode) && !S_ISFIFO(info.st_mode)) return 0;
    struct stat folderInfo {};
    if (const int error = folder(folderInfo)) return error;
    const FilePlace place{info.st_uid, info.st_mode, folderInfo.st_mode, folderInfo.st_uid};
    return mayWriteFile(place, ::geteuid()) ? 0 : EACCES;
  }

 private:
  void release() {
    if (directory_ >= 0) calls_.close(directory_);
    directory_ = AT_FDCWD;
  }

  bool onProc() const {
    struct statfs system {};
    return directory_ >= 0 && ::fstatfs(directory_, &system) == 0 &&
           system.f_type == PROC_SUPER_MAGIC;
  }

  const SystemCalls& calls_;
  int directory_ = AT_FDCWD;
  std::string name_;
  bool throughKernel_ = false;
  bool linkRefused_ = false;
};

// Opens the name itself, never through a link. -ELOOP when a link stands
// there (it may have been put there since the look).
int openHere(const Place& place, bool create, const SystemCalls& calls) {
  const int flags = O_WRONLY | O_NOCTTY | O_CLOEXEC | O_NONBLOCK |
                    (place.throughKernel() ? 0 : O_NOFOLLOW) | (create ? O_CREAT : 0);
  const int fd =
      repeated([&] { return calls.openat(place.directory(), place.name(), flags, 0666); });
  if (fd < 0) return -failure();
  // What was opened is judged again: it may have been put there since the
  // look.
  struct stat opened {};
  int refused = repeated([&] { return calls.fstat(fd, &opened); }) != 0 ? failure() : 0;
  if (refused == 0) refused = refusal(opened.st_mode);
  if (refused == 0) refused = place.ownership(opened);
  // Opened without waiting; written with waiting, like any file.
  int status = refused == 0 ? repeated([&] { return calls.getFlags(fd); }) : 0;
  if (refused == 0 && status < 0) refused = failure();
  if (refused == 0 && repeated([&] { return calls.setFlags(fd, status & ~O_NONBLOCK); }) != 0) {
    refused = failure();
  }
  if (refused != 0) {
    calls.close(fd);
    return -refused;
  }
  return fd;
}

// Follows the links at the name of `place` as the rules allow: 0 with
// `entry` the file found there (or `found` false when there is none), or
// the errno.
int settle(Place& place, struct stat& entry, bool& found, const SystemCalls& calls) {
  for (int links = 0; links <= kMostLinks; ++links) {
    found = repeated([&] {
              return calls.fstatat(place.directory(), place.name(), &entry, AT_SYMLINK_NOFOLLOW);
            }) == 0;
    if (!found) {
      const int error = failure();
      return error == ENOENT ? 0 : error;
    }
    if (!S_ISLNK(entry.st_mode)) {
      if (const int refused = refusal(entry.st_mode)) return refused;
      return place.ownership(entry);
    }
    if (const int error = place.follow(entry)) return error;
    if (place.throughKernel()) {
      if (repeated([&] { return calls.fstatat(place.directory(), place.name(), &entry, 0); }) !=
          0) {
        return failure();
      }
      return refusal(entry.st_mode);
    }
  }
  return ELOOP;
}

// A new file beside `name` in `directory`, for the content that is to take
// its place: its descriptor and name, or -errno.
int temporaryBeside(int directory, const std::string& name, std::string& temporary,
                    const SystemCalls& calls) {
  static unsigned counter = 0;
  for (int attempt = 0; attempt < 100; ++attempt) {
    temporary = "." + name + "." + std::to_string(::getpid()) + "." + std::to_string(counter++);
    const int fd = repeated([&] {
      return calls.openat(directory, temporary.c_str(),
                          O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    });
    if (fd >= 0) return fd;
    if (const int error = failure(); error != EEXIST) return -error;
  }
  return -EEXIST;
}

// Writes all of `bytes` to `fd` and closes it: 0, or the errno.
int writeAndClose(int fd, std::string_view bytes, const SystemCalls& calls) {
  const int error = guardedWrite(fd, bytes, calls);
  const int closed = calls.close(fd) != 0 && errno != EINTR ? errno : 0;
  return error != 0 ? error : closed;
}

// Puts `bytes` in place of the regular file `old` (nullptr when there is
// none) at the name of `place`, through a temporary file beside it: 0, or
// the errno.
int replaceWhole(const Place& place, const struct stat* old, std::string_view bytes,
                 const SystemCalls& calls) {
  std::string temporary;
  const int fd = temporaryBeside(place.directory(), place.name(), temporary, calls);
  if (fd < 0) return -fd;
  int error = guardedWrite(fd, bytes, calls);
  if (error == 0 && old != nullptr && ::fchmod(fd, old->st_mode & 07777) != 0) error = errno;
  // The data is on the disk before the name is moved to it, so a crash
  // leaves the old file or the new one, never an empty one.
  if (error == 0 && repeated([&] { return ::fsync(fd); }) != 0) error = failure();
  if (calls.close(fd) != 0 && errno != EINTR && error == 0) error = errno;
  if (error == 0 &&
      ::renameat(place.directory(), temporary.c_str(), place.directory(), place.name()) != 0) {
    error = errno;
  }
  if (error != 0) ::unlinkat(place.directory(), temporary.c_str(), 0);
  return error;
}

// guardedReplace at `place`: the FIFO or device found there is opened where
// it stands, without walking the path again.
int replaceAt(Place& place, const std::string& path, std::string_view bytes,
              const SystemCalls& calls) {
  if (const int error = place.enter(path)) return error;
  for (int tries = 0; tries <= kMostLinks; ++tries) {
    struct stat entry {};
    bool found = false;
    if (const int error = settle(place, entry, found, calls)) return error;
    if (!found || S_ISREG(entry.st_mode))
      return replaceWhole(place, found ? &entry : nullptr, bytes, calls);
    const int fd = openHere(place, false, calls);
    // A link put at the name since the look is looked at again.
    if (fd == -ELOOP) continue;
    if (fd < 0) return -fd;
    return writeAndClose(fd, bytes, calls);
  }
  return ELOOP;
}

}  // namespace

int guardedWrite(int fd, std::string_view bytes, const SystemCalls& calls) {
  while (!bytes.empty()) {
    const ssize_t put = repeated([&] { return calls.write(fd, bytes.data(), bytes.size()); });
    if (put < 0) return failure();
    if (put == 0) return EIO;
    bytes.remove_prefix(static_cast<std::size_t>(put));
  }
  return 0;
}

int guardedOpen(const std::string& path, bool create, const SystemCalls& calls) {
  Place place(calls);
  if (const int error = place.enter(path)) return -error;
  for (int tries = 0; tries <= kMostLinks; ++tries) {
    struct stat entry {};
    bool found = false;
    if (const int error = settle(place, entry, found, calls)) return -error;
    if (!found && !create) return -ENOENT;
    const int fd = openHere(place, create, calls);
    // A link put at the name since the look is looked at again.
    if (fd != -ELOOP) return fd;
  }
  return -ELOOP;
}

int guardedReplace(const std::string& path, std::string_view bytes, const SystemCalls& calls,
                   Refused* refused) {
  Place place(calls);
  const int error = replaceAt(place, path, bytes, calls);
  if (refused != nullptr) *refused = place.linkRefused() ? Refused::link : Refused::nothing;
  return error;
}

}  // namespace arcscope
