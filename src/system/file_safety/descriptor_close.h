#pragma once

#include "system/file_safety/system_calls.h"

namespace arcscope {

// Closes the descriptor `fd`: 0, or the errno of a close that failed (EIO,
// a delayed write error). The one way the programs close a descriptor.
//
// A close that reports EINTR has closed: Linux releases the descriptor
// before anything can interrupt the close (only the flush after it can), so
// the close is never simply made again, which could close a descriptor
// opened since. A descriptor still open after EINTR all the same (a kernel
// that keeps it, or a tracer that failed the call without making it) is
// closed again: the programs have one thread, so nothing can have been
// given its number meanwhile. Async-signal-safe when `calls` are.
int closeDescriptor(int fd, const SystemCalls& calls = SystemCalls::real());

}  // namespace arcscope
