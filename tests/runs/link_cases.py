#!/usr/bin/env python3
"""The link of a program as it is installed (ARCSCOPE names arcscope or
arcscope-chart): a static position-independent executable (no dynamic
loader, address-space randomisation kept) with full RELRO."""

import subprocess
import sys

from harness import PROGRAM, check, run_tests


def readelf(*arguments):
    return subprocess.run(["readelf", "-W"] + list(arguments) + [PROGRAM],
                          stdout=subprocess.PIPE, check=True).stdout


def test_program_is_a_static_pie_with_full_relro():
    header, segments, dynamic = readelf("-h"), readelf("-l"), readelf("-d")
    check("position-independent", b"DYN (" in header, header)
    check("no dynamic loader", b"INTERP" not in segments and b"NEEDED" not in dynamic,
          segments + dynamic)
    check("RELRO", b"GNU_RELRO" in segments, segments)
    check("bound now", b"BIND_NOW" in dynamic and b"PIE" in dynamic, dynamic)


if __name__ == "__main__":
    sys.exit(run_tests(globals()))
