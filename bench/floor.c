/* The floor of a piped run: the least any program can do for the same
 * result. It reads its answers to the end, writes the screen bytes in one
 * call, and creates SAT.DAT and writes its bytes in one call. The bytes are
 * those of a real run; bench/startup.py puts them in floor_bytes.h as the
 * arrays kScreen and kResults. */
#include <fcntl.h>
#include <unistd.h>

#include "floor_bytes.h"

static int writeAll(int fd, const unsigned char* bytes, size_t size) {
  while (size > 0) {
    ssize_t taken = write(fd, bytes, size);
    if (taken <= 0) return -1;
    bytes += taken;
    size -= (size_t)taken;
  }
  return 0;
}

int main(void) {
  char answers[4096];
  while (read(STDIN_FILENO, answers, sizeof answers) > 0) {
  }
  if (writeAll(STDOUT_FILENO, kScreen, sizeof kScreen) != 0) return 1;
  int results = open("SAT.DAT", O_WRONLY | O_CREAT | O_TRUNC, 0666);
  if (results < 0 || writeAll(results, kResults, sizeof kResults) != 0) return 1;
  return close(results) == 0 ? 0 : 1;
}
