/*
 * Opens a path for writing without waiting, and writes bytes to a descriptor in full. guardedOpen
 * walks to the name through a PathPlace, looks at what stands there and passes the place to
 * openAtName, which judges the opened descriptor itself. The caller gets the descriptor only on
 * success, and guardedWrite leaves it open.
 */
#include "system/file_safety/guarded_open.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <cerrno>

#include "system/file_safety/descriptor_close.h"

namespace arcscope {

OpenedFile openAtName(const PathPlace& place, bool create) {
  const SystemCalls& calls = place.calls();
  // Where set, O_NOFOLLOW turns a link at the name into ELOOP, which guardedOpen answers with
  // another look.
  const int flags = O_WRONLY | O_NOCTTY | O_CLOEXEC | O_NONBLOCK |
                    (place.throughKernel() ? 0 : O_NOFOLLOW) | (create ? O_CREAT : 0);
  const int fd =
      place.again([&] { return calls.openat(place.directory(), place.name(), flags, 0666); });
  if (fd < 0) return {-1, errno};
  // What was opened is judged again: it may have been put there since the
  // look.
  struct stat opened {};
  int refused = place.again([&] { return calls.fstat(fd, &opened); }) != 0 ? errno : 0;
  if (refused == 0) refused = refusal(opened.st_mode);
  if (refused == 0) refused = place.ownership(opened);
  // Opened without waiting; written with waiting, like any file.
  const int status = refused == 0 ? place.again([&] { return calls.getFlags(fd); }) : 0;
  if (refused == 0 && status < 0) refused = errno;
  if (refused == 0 && place.again([&] { return calls.setFlags(fd, status & ~O_NONBLOCK); }) != 0) {
    refused = errno;
  }
  // The errno is already saved in `refused`, since the close may change it.
  if (refused != 0) {
    closeDescriptor(fd, calls);
    return {-1, refused};
  }
  return {fd, 0};
}

int guardedWrite(int fd, std::string_view bytes, const SystemCalls& calls,
                 InterruptionCheck giveUp) {
  while (!bytes.empty()) {
    const ssize_t put =
        againWhileInterrupted([&] { return calls.write(fd, bytes.data(), bytes.size()); }, giveUp);
    if (put < 0) return errno;
    if (put == 0) return EIO;
    // After a short write the loop goes on with the rest: 3 of 5 bytes taken leaves 2.
    bytes.remove_prefix(static_cast<std::size_t>(put));
  }
  return 0;
}

OpenedFile guardedOpen(const std::string& path, bool create, InterruptionCheck giveUp,
                       const SystemCalls& calls) {
  PathPlace place(calls, giveUp);
  if (const int error = place.enter(path)) return {-1, error};
  // Tries 0 to 40 make at most 41 looks, so links put at the name again and again end in ELOOP.
  for (int tries = 0; tries <= 40; ++tries) {
    struct stat entry {};
    bool found = false;
    if (const int error = place.settle(entry, found)) return {-1, error};
    if (!found && !create) return {-1, ENOENT};
    const OpenedFile opened = openAtName(place, create);
    // A link put at the name since the look is looked at again.
    if (opened.error != ELOOP) return opened;
  }
  return {-1, ELOOP};
}

}  // namespace arcscope
