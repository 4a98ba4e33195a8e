#!/usr/bin/env python3
"""scripts/quiet_build.sh, the build line of `make run`, against a stand-in
for cmake on PATH: at a terminal (a pseudo-terminal) one line updated in
place, also from the coloured lines that cmake writes under make, and a
plain line without a control string where TERM is dumb or unset; nothing
for a build with nothing to do or when standard output is not a terminal;
the build's messages and its status when it fails."""

import os
import pty
import shutil
import subprocess
import sys
import tempfile

from harness import check, run_tests

HERE = os.path.dirname(os.path.abspath(__file__))
SCRIPT = os.path.join(os.path.dirname(os.path.dirname(HERE)), "scripts", "quiet_build.sh")

# Configuring makes the build directory's Makefile; building prints
# STUB_LINES and STUB_ERRORS and ends with STUB_STATUS.
STUB_CMAKE = """#!/bin/sh
case "$1" in
  -S) mkdir -p "$4" && : >"$4/Makefile" ;;
  --build) printf '%b' "$STUB_LINES"; printf '%b' "$STUB_ERRORS" >&2; exit "$STUB_STATUS" ;;
esac
"""

COLOURED = ("[ 50%] \\033[32mBuilding CXX object CMakeFiles/x.dir/x.cpp.o\\033[0m\\n"
            "[100%] \\033[32m\\033[1mLinking CXX executable arcscope\\033[0m\\n"
            "[100%] Built target arcscope\\n")


def run_script(lines, configured=True, status=0, errors="", terminal=True, term="xterm-256color"):
    work = tempfile.mkdtemp(prefix="arcscope-quiet-build-")
    try:
        stub = os.path.join(work, "cmake")
        with open(stub, "w") as f:
            f.write(STUB_CMAKE)
        os.chmod(stub, 0o755)
        build = os.path.join(work, "build")
        if configured:
            os.mkdir(build)
            open(os.path.join(build, "Makefile"), "w").close()
        env = {"PATH": work + ":/usr/bin:/bin", "STUB_LINES": lines, "STUB_ERRORS": errors,
               "STUB_STATUS": str(status)}
        if term is not None:
            env["TERM"] = term
        argv = ["sh", SCRIPT, build, "arcscope", "-DARCSCOPE_TESTS=OFF", "--", "-j", "2"]
        if not terminal:
            done = subprocess.run(argv, env=env, capture_output=True)
            return done.returncode, done.stdout, done.stderr
        controller, screen = pty.openpty()
        process = subprocess.Popen(argv, env=env, stdout=screen, stderr=subprocess.PIPE)
        os.close(screen)
        shown = b""
        while True:
            try:
                chunk = os.read(controller, 4096)
            except OSError:  # EIO: the script has ended
                break
            if not chunk:
                break
            shown += chunk
        errors_out = process.stderr.read()
        process.wait()
        os.close(controller)
        return process.returncode, shown.replace(b"\r\n", b"\n"), errors_out
    finally:
        shutil.rmtree(work, ignore_errors=True)


def test_a_build_shows_one_line_updated_in_place():
    status, shown, _ = run_script(COLOURED, configured=False)
    check("status 0", status == 0, status)
    check("configuring, then the percent, then a line end", shown ==
          b"\rbuilding arcscope: configuring\x1b[K\rbuilding arcscope: 50%\x1b[K"
          b"\rbuilding arcscope: 100%\x1b[K\n", shown)


def test_a_terminal_without_control_strings_gets_one_plain_line():
    for term in ("dumb", None):
        status, shown, _ = run_script(COLOURED, configured=False, term=term)
        check("status 0 (TERM %s)" % term, status == 0, status)
        check("one plain line (TERM %s)" % term, shown == b"building arcscope\n", shown)


def test_nothing_to_do_or_no_terminal_prints_nothing():
    for name, lines, terminal in (("up to date", "[100%] Built target arcscope\\n", True),
                                  ("not a terminal", COLOURED, False)):
        status, shown, errors = run_script(lines, terminal=terminal)
        check("status 0 (%s)" % name, status == 0, status)
        check("nothing shown (%s)" % name, shown == b"" and errors == b"", (shown, errors))


def test_a_failed_build_ends_the_line_and_shows_its_messages():
    status, shown, errors = run_script(COLOURED, status=2, errors="x.cpp:1: error: no\\n")
    check("the build's status", status == 2, status)
    check("the line is ended", shown.endswith(b"100%\x1b[K\n"), shown)
    check("the compiler's message", errors == b"x.cpp:1: error: no\n", errors)


if __name__ == "__main__":
    sys.exit(run_tests(globals()))
