#!/usr/bin/env python3
"""Whole runs of arcscope against hostile surroundings: odd files in the
place of SAT.DAT, standard streams that are closed or fail, printer commands
that fail or hang, and arguments. Each checks the exit status, what the user
is told, and the exact bytes of SAT.DAT."""

import os
import resource
import sys

from harness import check, run_tests
from run_cases import Run, answers, fault_line

GOLDEN = os.path.join(os.path.dirname(os.path.abspath(__file__)), "golden")
DEFAULT_SITE = answers(b"N", b"SITE 1", b"0", b"0")

with open(os.path.join(GOLDEN, "default_site.satdat"), "rb") as f:
    RESULTS = f.read()


def test_closed_standard_output_keeps_the_report_out_of_the_results_file():
    run = Run(DEFAULT_SITE, printer=None, preexec=lambda: os.close(1))
    try:
        check("closed stdout status", run.status == 0, (run.status, run.errors))
        check("closed stdout results", run.results == RESULTS, run.results)
    finally:
        run.close()


def file_size_limit(size):
    return lambda: resource.setrlimit(resource.RLIMIT_FSIZE, (size, size))


def test_file_size_limit_is_a_full_disk():
    # The results file is written out in 512-byte blocks during the rows
    # (line 1225) and the rest at the close (line 2000). A limit on a block
    # boundary refuses the next write-out; one inside a block shortens it.
    for limit, line in ((512, 1225), (1000, 1225), (1024, 2000)):
        run = Run(DEFAULT_SITE, printer=None, preexec=file_size_limit(limit))
        try:
            check("limit %d report" % limit, fault_line(b"Disk full", line).search(run.screen),
                  (run.status, run.screen[-200:]))
            check("limit %d status" % limit, run.status == 61, run.status)
            check("limit %d results" % limit, run.results == RESULTS[:limit], run.results)
        finally:
            run.close()


if __name__ == "__main__":
    sys.exit(run_tests(globals()))
