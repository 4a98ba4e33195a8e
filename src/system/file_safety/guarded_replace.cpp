#include "system/file_safety/guarded_replace.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <string>

#include "system/file_safety/descriptor_close.h"
#include "system/file_safety/guarded_open.h"
#include "system/file_safety/path_place.h"
#include "system/file_safety/temporary_removal.h"

namespace arcscope {
namespace {

// The longest name the directory takes (255 where it does not say).
std::size_t longestName(const PathPlace& place) {
  struct statfs system {};
  if (place.again([&] { return place.calls().fstatfs(place.directory(), &system); }) != 0 ||
      system.f_namelen <= 0) {
    return 255;
  }
  return std::min<std::size_t>(static_cast<std::size_t>(system.f_namelen), 255);
}

// ".NAME.PID.COUNT", the name cut short where the whole would be longer than
// the directory allows.
std::string temporaryName(const std::string& name, unsigned count, std::size_t longest) {
  const std::string tail = "." + std::to_string(::getpid()) + "." + std::to_string(count);
  const std::size_t room = longest > tail.size() + 1 ? longest - tail.size() - 1 : 0;
  return "." + name.substr(0, room) + tail;
}

// A new file beside the name of `place`, for the content that is to take
// its place, created exclusively with `mode`: its descriptor and name.
OpenedFile temporaryBeside(const PathPlace& place, mode_t mode, std::string& temporary) {
  static unsigned counter = 0;
  const std::size_t longest = longestName(place);
  for (int attempt = 0; attempt < 100; ++attempt) {
    temporary = temporaryName(place.name(), counter++, longest);
    const int fd = place.again([&] {
      return place.calls().openat(place.directory(), temporary.c_str(),
                                  O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
    });
    if (fd >= 0) return {fd, 0};
    if (errno != EEXIST) return {-1, errno};
  }
  return {-1, EEXIST};
}

// The old file's owner and group where the process may give them (the
// group alone, else neither), then its permission bits: 0, or the errno.
int takeOver(const PathPlace& place, int fd, const struct stat& old) {
  const SystemCalls& calls = place.calls();
  if (place.again([&] { return calls.fchown(fd, old.st_uid, old.st_gid); }) != 0) {
    place.again([&] { return calls.fchown(fd, static_cast<uid_t>(-1), old.st_gid); });
  }
  return place.again([&] { return calls.fchmod(fd, old.st_mode & 07777); }) == 0 ? 0 : errno;
}

// Writes, flushes and closes the temporary file, then moves it to the name:
// 0, or the errno.
int fillAndMove(const PathPlace& place, int fd, const std::string& temporary,
                const struct stat* old, const ByteSource& source) {
  const SystemCalls& calls = place.calls();
  int error = old != nullptr ? takeOver(place, fd, *old) : 0;
  if (error == 0) {
    try {
      error = source([&](std::string_view piece) { return guardedWrite(fd, piece, calls); });
    } catch (...) {
      closeDescriptor(fd, calls);
      throw;
    }
  }
  // The data is on the disk before the name is moved to it, so a crash
  // leaves the old file or the new one, never an empty one.
  if (error == 0 && place.again([&] { return calls.fsync(fd); }) != 0) error = errno;
  const int closed = closeDescriptor(fd, calls);
  if (error == 0) error = closed;
  if (error == 0 && place.again([&] {
        return calls.renameat(place.directory(), temporary.c_str(), place.directory(),
                              place.name());
      }) != 0) {
    error = errno;
  }
  return error;
}

// Puts `bytes` in place of the regular file `old` (nullptr when there is
// none) at the name of `place`, through a temporary file beside it: 0, or
// the errno. A new file is made as any new file; a file replaced is private
// to the process until it has the old file's owner and mode.
int replaceWhole(const PathPlace& place, const struct stat* old, const ByteSource& source) {
  std::string temporary;
  const OpenedFile opened = temporaryBeside(place, old != nullptr ? 0600 : 0666, temporary);
  if (opened.error != 0) return opened.error;
  holdTemporary(place.directory(), temporary.c_str(), place.calls());
  const auto removeTemporary = [&] {
    place.again([&] { return place.calls().unlinkat(place.directory(), temporary.c_str(), 0); });
    letGoTemporary();
  };
  int error = 0;
  try {
    error = fillAndMove(place, opened.fd, temporary, old, source);
  } catch (...) {
    removeTemporary();
    throw;
  }
  if (error != 0) {
    removeTemporary();
  } else {
    letGoTemporary();
  }
  return error;
}

// Writes the source's bytes to `fd` and closes it: 0, or the errno.
int writeAndClose(int fd, const ByteSource& source, const SystemCalls& calls) {
  int error = 0;
  try {
    error = source([&](std::string_view piece) { return guardedWrite(fd, piece, calls); });
  } catch (...) {
    closeDescriptor(fd, calls);
    throw;
  }
  const int closed = closeDescriptor(fd, calls);
  return error != 0 ? error : closed;
}

// guardedReplace at `place`: the FIFO or device found there is opened where
// it stands, without walking the path again.
int replaceAt(PathPlace& place, const std::string& path, const ByteSource& bytes,
              Refused& refused) {
  if (const int error = place.enter(path)) return error;
  for (int tries = 0; tries <= 40; ++tries) {
    struct stat entry {};
    bool found = false;
    if (const int error = place.settle(entry, found)) return error;
    if (found && S_ISREG(entry.st_mode) && place.again([&] {
          return place.calls().accessAt(place.directory(), place.name(), W_OK);
        }) != 0) {
      if (errno == EACCES) refused = Refused::ReadOnly;
      return errno;
    }
    if (!found || S_ISREG(entry.st_mode))
      return replaceWhole(place, found ? &entry : nullptr, bytes);
    const OpenedFile opened = openAtName(place, false);
    // A link put at the name since the look is looked at again.
    if (opened.error == ELOOP) continue;
    if (opened.error != 0) return opened.error;
    return writeAndClose(opened.fd, bytes, place.calls());
  }
  return ELOOP;
}

}  // namespace

int guardedReplace(const std::string& path, std::string_view bytes, const SystemCalls& calls,
                   Refused* refused) {
  return guardedReplace(path, bytesSource(bytes), calls, refused);
}

int guardedReplace(const std::string& path, const ByteSource& bytes, const SystemCalls& calls,
                   Refused* refused) {
  PathPlace place(calls, neverGiveUp);
  Refused what = Refused::Nothing;
  const int error = replaceAt(place, path, bytes, what);
  if (place.linkRefused()) what = Refused::Link;
  if (refused != nullptr) *refused = what;
  return error;
}

}  // namespace arcscope
