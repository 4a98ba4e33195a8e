#pragma once

// The one number the file safety room reads from Linux's <linux/magic.h>,
// which the page's C library (emscripten's) does not have: the file-system
// type of /proc, as Linux numbers it. The page's own files in memory are
// never /proc. Only the page's build sees this header.
#define PROC_SUPER_MAGIC 0x9fa0
