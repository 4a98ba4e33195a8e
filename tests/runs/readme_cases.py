#!/usr/bin/env python3
"""The README's first runs are real: every `$ COMMAND` of its examples is run
in order in one scratch directory (with `build` and `docs` there standing for
the build directory and the docs), and what it writes is the text shown
under it, line for line (CR LF line ends and trailing blanks aside). A
`make` line builds, which the test does not do again."""

import os
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from harness import PROGRAM, check, run_tests  # noqa: E402

SOURCE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..")


def examples():
    """(command, the lines shown under it) in the README's order."""
    found = []
    shown = None
    with open(os.path.join(SOURCE, "README.md"), encoding="utf-8") as readme:
        for line in readme.read().split("\n"):
            if line.startswith("    $ "):
                shown = []
                found.append((line[6:], shown))
            elif shown is not None and (line.startswith("    ") or not line.strip()):
                shown.append(line[4:].rstrip())
            else:
                shown = None
    return found


def test_every_example_writes_what_it_shows():
    commands = examples()
    check("the README has its examples", len(commands) >= 4, commands)
    with tempfile.TemporaryDirectory() as directory:
        os.symlink(os.path.dirname(os.path.abspath(PROGRAM)), os.path.join(directory, "build"))
        os.symlink(os.path.join(os.path.abspath(SOURCE), "docs"), os.path.join(directory, "docs"))
        for command, shown in commands:
            if command.startswith("make "):
                continue
            run = subprocess.run(["sh", "-c", command], cwd=directory, capture_output=True,
                                 env=dict(os.environ, LC_ALL="C.UTF-8"), timeout=60)
            text = run.stdout.decode("utf-8").replace("\r", "")
            written = [line.rstrip() for line in text.split("\n")]
            while written and not written[-1]:
                written.pop()
            while shown and not shown[-1]:
                shown.pop()
            check(command, written == shown and not run.stderr,
                  "\n".join(written[-5:]) + run.stderr.decode())


if __name__ == "__main__":
    sys.exit(run_tests(globals()))
