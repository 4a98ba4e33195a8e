#include "table/output_file.h"

#include <fcntl.h>
#include <linux/magic.h>
#include <sys/stat.h>
#include <sys/statfs.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <vector>

#include "platform/guarded_open.h"
#include "platform/protected_links.h"

namespace arcscope {

namespace {

constexpr int kMostLinks = 40;

[[noreturn]] void refuse(const std::string& path, int reason) {
  throw OutputError(path + ": " + std::strerror(reason));
}

bool writeAll(int fd, std::string_view text) {
  while (!text.empty()) {
    const ssize_t put = ::write(fd, text.data(), text.size());
    if (put < 0 && errno == EINTR) continue;
    if (put <= 0) {
      if (put == 0) errno = EIO;
      return false;
    }
    text.remove_prefix(static_cast<std::size_t>(put));
  }
  return true;
}

std::string directoryOf(const std::string& path) {
  const std::size_t slash = path.find_last_of('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

// A link of the kernel's own in /proc that names no path (the pipe or socket
// behind /dev/stdout): the kernel follows it, since nobody can plant one.
bool kernelLink(const std::string& directory, const std::string& text) {
  struct statfs system {};
  return !text.starts_with('/') && ::statfs(directory.c_str(), &system) == 0 &&
         system.f_type == PROC_SUPER_MAGIC;
}

// The path a chain of symbolic links at `path` leads to, each link followed
// only where the protected-symlinks rule allows.
std::string followLinks(std::string path) {
  for (int links = 0;; ++links) {
    struct stat link {};
    if (::lstat(path.c_str(), &link) != 0 || !S_ISLNK(link.st_mode)) return path;
    if (links == kMostLinks) refuse(path, ELOOP);
    const std::string directory = directoryOf(path);
    struct stat place {};
    if (::stat(directory.c_str(), &place) != 0) refuse(path, errno);
    if (!mayFollowLink({link.st_uid, place.st_mode, place.st_uid}, ::geteuid())) {
      throw OutputError(
          path + ": a link in a shared directory that belongs to someone else; not followed");
    }
    std::vector<char> target(static_cast<std::size_t>(link.st_size) + 1 + 4096);
    const ssize_t length = ::readlink(path.c_str(), target.data(), target.size());
    if (length < 0) refuse(path, errno);
    const std::string next(target.data(), static_cast<std::size_t>(length));
    if (kernelLink(directory, next)) return path;
    path = next.starts_with('/') ? next : directory + "/" + next;
  }
}

void writeInPlace(const std::string& path, std::string_view text) {
  const int fd = guardedOpen(path, false);
  if (fd < 0) refuse(path, -fd);
  const bool written = writeAll(fd, text);
  const int reason = errno;
  if (::close(fd) != 0 && written) refuse(path, errno);
  if (!written) refuse(path, reason);
}

}  // namespace

void writeStandardOutput(std::string_view text) {
  if (!writeAll(STDOUT_FILENO, text)) refuse("standard output", errno);
}

void writeFileWhole(const std::string& given, std::string_view text) {
  const std::string path = followLinks(given);
  struct stat existing {};
  const bool exists = ::stat(path.c_str(), &existing) == 0;
  if (exists && S_ISDIR(existing.st_mode)) refuse(given, EISDIR);
  if (exists && (S_ISFIFO(existing.st_mode) || S_ISCHR(existing.st_mode))) {
    writeInPlace(path, text);
    return;
  }
  if (exists && !S_ISREG(existing.st_mode)) refuse(given, EACCES);

  const std::string name = path.substr(path.find_last_of('/') + 1);
  std::string temporary = directoryOf(path) + "/." + name + ".XXXXXX";
  const int fd = ::mkostemp(temporary.data(), O_CLOEXEC);
  if (fd < 0) refuse(given, errno);
  mode_t mode = 0;
  if (exists) {
    mode = existing.st_mode & 07777;
  } else {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    mode = 0666 & ~mask;
  }
  bool written = ::fchmod(fd, mode) == 0 && writeAll(fd, text) && ::fsync(fd) == 0;
  int reason = errno;
  if (::close(fd) != 0 && written) {
    written = false;
    reason = errno;
  }
  if (written && ::rename(temporary.c_str(), path.c_str()) != 0) {
    written = false;
    reason = errno;
  }
  if (!written) {
    ::unlink(temporary.c_str());
    refuse(given, reason);
  }
}

}  // namespace arcscope
