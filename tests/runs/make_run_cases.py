#!/usr/bin/env python3
"""`make run` at a real terminal: an interactive bash in a tmux pane of its
own (a private tmux server), with a build directory that is up to date.
The build says nothing, the program starts on the line after the command,
`kill -TSTP` stops the run so that bash shows its prompt, `fg` continues it
at the question, and a complete run ends `make run` with status 0.

ARCSCOPE_BUILD names the build directory."""

import os
import re
import shutil
import subprocess
import sys
import tempfile
import time

from harness import check, run_tests

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))
BUILD = os.environ.get("ARCSCOPE_BUILD", os.path.join(ROOT, "build"))


class Pane:
    def __init__(self, directory):
        self.server = "arcscope-make-run-%d" % os.getpid()
        # Without the outer make's job server and ctest's environment.
        env = {k: v for k, v in os.environ.items()
               if k not in ("MAKEFLAGS", "MFLAGS", "MAKELEVEL", "TMUX")}
        self.env = env
        self.tmux("new-session", "-d", "-x", "200", "-y", "40", "-c", directory,
                  "env PS1='$ ' bash --norc --noprofile -i")

    def tmux(self, *arguments):
        return subprocess.run(["tmux", "-L", self.server] + list(arguments), env=self.env,
                              stdout=subprocess.PIPE, stderr=subprocess.PIPE, check=True).stdout

    def type(self, text):
        self.tmux("send-keys", "-l", text)
        self.tmux("send-keys", "Enter")

    def screen(self):
        return self.tmux("capture-pane", "-p").decode()

    def wait_for(self, pattern, seconds=30):
        deadline = time.monotonic() + seconds
        while time.monotonic() < deadline:
            if re.search(pattern, self.screen()):
                return True
            time.sleep(0.1)
        return False

    def close(self):
        subprocess.run(["tmux", "-L", self.server, "kill-server"], env=self.env,
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)


def program_pid(pane):
    shown = pane.tmux("display-message", "-p", "#{pane_pid}").decode().strip()
    found = subprocess.run(["pgrep", "-s", shown, "-x", "arcscope"], stdout=subprocess.PIPE)
    pids = found.stdout.split()
    return int(pids[0]) if len(pids) == 1 else None


def test_make_run_stops_with_tstp_continues_with_fg_and_ends_with_0():
    work = tempfile.mkdtemp(prefix="arcscope-make-run-")
    pane = Pane(work)
    try:
        pane.wait_for(r"^\$", 10)
        # make -f: the program runs in the scratch directory.
        pane.type("make -s -f %s/Makefile run BUILD=%s" % (ROOT, BUILD))
        started = pane.wait_for(r"\(Y/N\)\n\?")
        check("the program asks its first question", started, pane.screen())
        if not started:
            return
        check("an up-to-date build prints nothing",
              re.search(r"run BUILD=\S*\nDO YOU WANT", pane.screen()), pane.screen())
        pid = program_pid(pane)
        check("one program under the pane", pid is not None, pid)
        if pid is None:
            return
        os.kill(pid, 20)  # SIGTSTP
        check("bash sees the job stop", pane.wait_for(r"Stopped +make [^\n]*\n\$"),
              pane.screen())
        pane.type("fg")
        check("fg draws the question again", pane.wait_for(r"\$ fg\nmake [^\n]*\n+\?\n"),
              pane.screen())
        for answer in ("N", "SITE 1", "0", "0"):
            pane.type(answer)
        pane.wait_for(r"KESTREL DATAWORKS")
        pane.type("echo status=$?")
        check("make run ends with 0", pane.wait_for(r"status=0\n"), pane.screen())
        check("the run wrote SAT.DAT", os.path.getsize(os.path.join(work, "SAT.DAT")) > 0)
    finally:
        pane.close()
        shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    if shutil.which("tmux") is None:
        print("FAIL: tmux is not installed; scripts/dependencies.sh installs it")
        sys.exit(1)
    sys.exit(run_tests(globals()))
