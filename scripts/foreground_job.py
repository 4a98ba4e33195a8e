#!/usr/bin/env python3
"""Runs a program at the terminal as a job of its own, for `make run`.

The program gets a process group of its own and the terminal's foreground,
so that a Ctrl+C typed at the terminal reaches the program alone and make
reports no interrupt. When the program is stopped (`kill -TSTP`), this
process gives the terminal back and stops make's process group, so that the
shell that started `make run` sees its job stop; `fg` continues make and
this process, which hands the terminal to the program again and continues
it. Ends with status 0 whatever the program's status: start the program
directly to read that.

Usage: scripts/foreground_job.py PROGRAM [ARGUMENT...]"""

import os
import signal
import sys


def main():
    argv = sys.argv[1:]
    try:
        tty = os.open("/dev/tty", os.O_RDWR)
        # Started in the background, the program stays there with make.
        foreground = os.tcgetpgrp(tty) == os.getpgrp()
    except OSError:
        foreground = False
    if not foreground:
        os.waitpid(os.posix_spawn(argv[0], argv, os.environ), 0)
        return 0
    # Taking the terminal back from the background must not stop us.
    signal.signal(signal.SIGTTOU, signal.SIG_IGN)
    signal.signal(signal.SIGINT, signal.SIG_IGN)
    signal.signal(signal.SIGQUIT, signal.SIG_IGN)
    ours = os.getpgrp()
    pid = os.fork()
    if pid == 0:
        # Both sides set the group and the foreground, whichever runs first.
        os.setpgid(0, 0)
        os.tcsetpgrp(tty, os.getpid())
        os.close(tty)
        for number in (signal.SIGTTOU, signal.SIGINT, signal.SIGQUIT):
            signal.signal(number, signal.SIG_DFL)
        try:
            os.execv(argv[0], argv)
        finally:
            os._exit(127)
    try:
        os.setpgid(pid, pid)
        os.tcsetpgrp(tty, pid)
    except OSError:
        pass  # the child has done it, or has already ended
    while True:
        _, status = os.waitpid(pid, os.WUNTRACED)
        if not os.WIFSTOPPED(status):
            break
        os.tcsetpgrp(tty, ours)
        os.kill(0, signal.SIGSTOP)
        # Continued by the shell's fg.
        os.tcsetpgrp(tty, pid)
        os.killpg(pid, signal.SIGCONT)
    os.tcsetpgrp(tty, ours)
    return 0


if __name__ == "__main__":
    sys.exit(main())
