#!/usr/bin/env python3
"""Whole runs compared with the complete bytes kept in tests/runs/golden: the
screen, the printer and SAT.DAT of four runs. Set ARCSCOPE_BLESS=1 to write
the files anew from the program (only after checking by eye that a change
of output is meant)."""

import os
import sys

from harness import check, run_tests
from run_cases import Run, answers

GOLDEN = os.path.join(os.path.dirname(os.path.abspath(__file__)), "golden")

LONG_LOCATION = b"NORTH FIELD SITE 2, BEHIND THE BARN AND THE OLD WATER TOWER ON THE HILL ROAD SOUTH"

CASES = {
    "default_site": answers(b"Y", b"SITE 1", b"0", b"0"),
    "southern_site": answers(b"Y", b"SANTIAGO", b"-33.27", b"70.40"),
    "thirty_east": answers(b"Y", b"X", b"43.02", b"-30"),
    "long_location": answers(b"Y", b'"' + LONG_LOCATION + b'"', b"40.45", b"73.58"),
}


def compare(case, channel, got):
    path = os.path.join(GOLDEN, case + "." + channel)
    if os.environ.get("ARCSCOPE_BLESS") == "1":
        with open(path, "wb") as f:
            f.write(got)
    with open(path, "rb") as f:
        want = f.read()
    where = next((i for i, (a, b) in enumerate(zip(got, want)) if a != b), min(len(got), len(want)))
    check("%s %s" % (case, channel), got == want,
          (where, got[max(0, where - 60):where + 60], want[max(0, where - 60):where + 60]))


def test_golden_runs():
    for case, replies in sorted(CASES.items()):
        run = Run(replies)
        try:
            check("%s exit" % case, run.status == 0, run.status)
            compare(case, "screen", run.screen)
            compare(case, "printer", run.printed or b"")
            compare(case, "satdat", run.results or b"")
        finally:
            run.close()


if __name__ == "__main__":
    sys.exit(run_tests(globals()))
