#include "platform/guarded_open.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>

#include "platform/protected_links.h"
#include "platform/signal_record.h"

namespace arcscope {
namespace {

// As many links as the kernel follows in one path.
constexpr int kMostLinks = 40;

// 0 for the kinds of file output may go to, else the errno that refuses it.
int refusal(mode_t mode) {
  if (S_ISREG(mode) || S_ISFIFO(mode) || S_ISCHR(mode)) return 0;
  return S_ISDIR(mode) ? EISDIR : EACCES;
}

// The name being opened and the directory it is looked up in, which is held
// open so that each link is judged where it really stands.
class Place {
 public:
  Place() = default;
  ~Place() { release(); }
  Place(const Place&) = delete;
  Place& operator=(const Place&) = delete;

  int directory() const { return directory_; }
  const char* name() const { return name_.c_str(); }

  // Moves to `path`, read from the current directory: 0, or the errno.
  // Links among its directories are the kernel's to follow.
  int enter(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    name_.assign(path, slash == std::string::npos ? 0 : slash + 1);
    if (name_.empty()) name_.push_back('.');  // "dir/" names the directory itself
    if (slash == std::string::npos) return 0;
    const std::string folder = slash == 0 ? "/" : path.substr(0, slash);
    const int opened = ::openat(directory_, folder.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    if (opened < 0) return errno;
    release();
    directory_ = opened;
    return 0;
  }

  // Follows the link standing at the name, if the rule allows: 0, or the
  // errno.
  int follow(const struct stat& link) {
    struct stat folder {};
    if (::fstatat(directory_, "", &folder, AT_EMPTY_PATH) != 0) return errno;
    if (!mayFollowLink({link.st_uid, folder.st_mode, folder.st_uid}, ::geteuid())) return EACCES;
    char target[PATH_MAX];
    const ssize_t length = ::readlinkat(directory_, name(), target, sizeof target);
    if (length < 0) return errno;
    if (static_cast<std::size_t>(length) == sizeof target) return ENAMETOOLONG;
    return enter(std::string(target, static_cast<std::size_t>(length)));
  }

 private:
  void release() {
    if (directory_ >= 0) ::close(directory_);
    directory_ = AT_FDCWD;
  }

  int directory_ = AT_FDCWD;
  std::string name_;
};

int interrupted() {
  takeRecordedBreak();
  return -EINTR;
}

// Opens the name itself, never through a link. -ELOOP when a link stands
// there (it may have been put there since the look).
int openHere(const Place& place, bool create) {
  const int flags =
      O_WRONLY | O_NOCTTY | O_CLOEXEC | O_NONBLOCK | O_NOFOLLOW | (create ? O_CREAT : 0);
  int fd;
  while ((fd = ::openat(place.directory(), place.name(), flags, 0666)) < 0) {
    if (errno != EINTR) return -errno;
    if (breakRecorded()) return interrupted();
  }
  struct stat opened {};
  const int refused = ::fstat(fd, &opened) != 0 ? errno : refusal(opened.st_mode);
  if (refused != 0) {
    ::close(fd);
    return -refused;
  }
  // Opened without waiting; written with waiting, like any file.
  ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
  return fd;
}

}  // namespace

int guardedOpen(const std::string& path, bool create) {
  Place place;
  if (const int error = place.enter(path)) return -error;
  for (int links = 0; links <= kMostLinks; ++links) {
    struct stat entry {};
    if (::fstatat(place.directory(), place.name(), &entry, AT_SYMLINK_NOFOLLOW) == 0) {
      if (S_ISLNK(entry.st_mode)) {
        if (const int error = place.follow(entry)) return -error;
        continue;
      }
      if (const int refused = refusal(entry.st_mode)) return -refused;
    } else if (errno != ENOENT || !create) {
      return -errno;
    }
    const int fd = openHere(place, create);
    if (fd != -ELOOP) return fd;
  }
  return -ELOOP;
}

}  // namespace arcscope
