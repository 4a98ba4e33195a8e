/*
 * Resolves a path by hand to an open directory descriptor and a last name, so that each link
 * passes the ownership rule before it is followed. enter splits off the name and walk opens the
 * directories before it one by one; settle then looks at the name and, while a link stands there,
 * calls enter again with its target. The directory held, the name and the count of links left
 * carry over between these calls, so enter has to succeed before settle is called.
 */
#include "system/file_safety/path_place.h"

#include <fcntl.h>
#include <linux/magic.h>
#include <unistd.h>

#include <cerrno>
#include <climits>

#include "system/file_safety/descriptor_close.h"
#include "system/file_safety/protected_links.h"

namespace arcscope {

int refusal(mode_t mode) {
  if (S_ISREG(mode) || S_ISFIFO(mode) || S_ISCHR(mode)) return 0;
  return S_ISDIR(mode) ? EISDIR : EACCES;
}

int PathPlace::enter(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  name_.assign(path, slash == std::string::npos ? 0 : slash + 1);
  if (name_.empty()) name_ = ".";  // "dir/" names the directory itself
  // The folder part keeps its slash, so "/a" walks "/" and starts at the root. A bare name walks
  // nothing: it stays in the directory already held, or opens the current one when none is.
  return walk(slash == std::string::npos ? std::string() : path.substr(0, slash + 1));
}

int PathPlace::settle(struct stat& entry, bool& found) {
  for (;;) {
    found =
        again([&] { return calls_.fstatat(directory_, name(), &entry, AT_SYMLINK_NOFOLLOW); }) == 0;
    // A missing name is an answer, not an error. A dangling link ends here too, with the directory
    // and name already moved to where its target would stand.
    if (!found) return errno == ENOENT ? 0 : errno;
    if (!S_ISLNK(entry.st_mode)) {
      if (const int refused = refusal(entry.st_mode)) return refused;
      return ownership(entry);
    }
    std::string target;
    if (const int error = follow(entry, name(), target)) return error;
    // The kernel's link to a pipe reads like "pipe:[123]", which cannot be walked as a path.
    // Looking again with flags 0 lets the kernel follow it, so that `entry` describes the pipe and
    // not the link.
    if (!target.starts_with('/') && onProc()) {
      throughKernel_ = true;
      if (again([&] { return calls_.fstatat(directory_, name(), &entry, 0); }) != 0) return errno;
      return refusal(entry.st_mode);
    }
    if (const int error = enter(target)) return error;
  }
}

int PathPlace::ownership(const struct stat& info) const {
  if (!S_ISREG(info.st_mode) && !S_ISFIFO(info.st_mode)) return 0;
  struct stat folderInfo {};
  if (const int error = folder(folderInfo)) return error;
  const FilePlace place{info.st_uid, info.st_mode, folderInfo.st_mode, folderInfo.st_uid};
  return mayWriteFile(place, ::geteuid()) ? 0 : EACCES;
}

// Enters each directory of `rest` in turn, from the root when it begins
// with '/', else from the directory reached so far.
int PathPlace::walk(const std::string& folderPath) {
  std::string rest = folderPath;
  if (rest.starts_with('/')) {
    if (const int error = openFolder(AT_FDCWD, "/")) return error;
  } else if (directory_ < 0) {
    if (const int error = openFolder(AT_FDCWD, ".")) return error;
  }
  while (!rest.empty()) {
    const std::size_t end = rest.find('/');
    const std::string part = rest.substr(0, end);
    rest = end == std::string::npos ? std::string() : rest.substr(end + 1);
    // "a//b/" gives "a", "" and "b". A ".." is not skipped: it is opened from the directory really
    // reached, after any links before it.
    if (part.empty() || part == ".") continue;
    if (const int error = stepInto(part, rest)) return error;
  }
  return 0;
}

// Enters the directory `part`; a link standing there is followed as the
// rule allows, its target put before the rest of the way.
int PathPlace::stepInto(const std::string& part, std::string& rest) {
  struct stat entry {};
  if (again([&] {
        return calls_.fstatat(directory_, part.c_str(), &entry, AT_SYMLINK_NOFOLLOW);
      }) != 0) {
    return errno;
  }
  // Opened without following, so a link put there since the look fails.
  if (!S_ISLNK(entry.st_mode)) return openFolder(directory_, part.c_str());
  std::string target;
  if (const int error = follow(entry, part.c_str(), target)) return error;
  rest = rest.empty() ? target : target + "/" + rest;
  // The root is opened here because walk tests for a leading '/' only before its loop; the slash
  // left in `rest` then yields an empty part, which is skipped.
  return target.starts_with('/') ? openFolder(AT_FDCWD, "/") : 0;
}

// Reads the link `link` standing at `at` in the directory, if the rule lets
// it be followed.
int PathPlace::follow(const struct stat& link, const char* at, std::string& target) {
  // The count is never reset, so links in folders and at the name share it: the 40th still finds 1
  // left, the 41st finds 0.
  if (linksLeft_-- <= 0) return ELOOP;
  struct stat folderInfo {};
  if (const int error = folder(folderInfo)) return error;
  if (!mayFollowLink({link.st_uid, folderInfo.st_mode, folderInfo.st_uid}, ::geteuid())) {
    linkRefused_ = true;
    return EACCES;
  }
  char buffer[PATH_MAX];
  const ssize_t length =
      again([&] { return calls_.readlinkat(directory_, at, buffer, sizeof buffer); });
  if (length < 0) return errno;
  // readlinkat cuts a long target without an error, so a full buffer may hold only part of it.
  if (static_cast<std::size_t>(length) == sizeof buffer) return ENAMETOOLONG;
  if (length == 0) return ENOENT;
  target.assign(buffer, static_cast<std::size_t>(length));
  return 0;
}

// The directory's own mode and owner.
int PathPlace::folder(struct stat& info) const {
  return again([&] { return calls_.fstatat(directory_, "", &info, AT_EMPTY_PATH); }) == 0 ? 0
                                                                                          : errno;
}

int PathPlace::openFolder(int from, const char* name) {
  const int opened = again(
      [&] { return calls_.openat(from, name, O_PATH | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC, 0); });
  if (opened < 0) return errno;
  // Released only after the open, since `from` may be this very descriptor; a failed open leaves
  // the old directory held.
  release();
  directory_ = opened;
  return 0;
}

bool PathPlace::onProc() const {
  struct statfs system {};
  return again([&] { return calls_.fstatfs(directory_, &system); }) == 0 &&
         system.f_type == PROC_SUPER_MAGIC;
}

void PathPlace::release() {
  if (directory_ >= 0) closeDescriptor(directory_, calls_);
  directory_ = -1;
}

}  // namespace arcscope
