#!/usr/bin/env python3
"""What arcscope-table --sun-outage costs, for the 32 built-in positions and
for a generated list of 5,000 visible ones, against another build of the
tool (the one before a change, built in a directory of its own), in one run
of this script:

- wall: the rounds run the two builds in turn (the order swaps each round),
  each pinned to one core, and the median of each is compared;
- peak memory: the maximum resident set of one run, from GNU time;
- rows: the CSV of the two builds compared row by row (the season's names
  taken as the same: spring and march, autumn and september), and the rows
  that differ listed by position, season and column.

The list: 5,000 lines of a plain list, positions drawn (with a fixed seed)
from 1,351 distinct ones every tenth of a degree from 15.0W to 150.0W, all
visible from the default site, so that most positions come more than once.

Usage: bench/sun_outage.py --baseline OLD/arcscope-table [--program build/arcscope-table]
                           [--rounds 11]
Needs GNU time (/usr/bin/time)."""

import argparse
import csv
import io
import os
import random
import re
import statistics
import subprocess
import sys
import tempfile
import time

SITE = ["--site-dm", "43.02N,87.55W", "--sun-outage", "2027", "--format", "csv"]
TARGET_SECONDS = 0.5
TARGET_MIB = 64
SEASON_NAMES = {"spring": "march", "autumn": "september"}


def write_list(path, count=5000, distinct=1351):
    chosen = random.Random(count)
    with open(path, "w") as f:
        for i in range(count):
            f.write("%.1fW SAT %d\n" % (15.0 + chosen.randrange(distinct) / 10, i))


def one_core():
    os.sched_setaffinity(0, {min(os.sched_getaffinity(0))})


def timed(argv):
    start = time.perf_counter()
    subprocess.run(argv, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, check=True,
                   preexec_fn=one_core)
    return time.perf_counter() - start


def wall(programs, arguments, rounds):
    times = {name: [] for name in programs}
    names = list(programs)
    for round_number in range(rounds):
        for name in (names if round_number % 2 == 0 else names[::-1]):
            times[name].append(timed([programs[name], *arguments]))
    return {name: statistics.median(values) for name, values in times.items()}


def peak_mib(argv):
    done = subprocess.run(["/usr/bin/time", "-f", "peak %M", *argv], stdout=subprocess.DEVNULL,
                          stderr=subprocess.PIPE, check=True)
    return int(re.findall(rb"peak (\d+)", done.stderr)[-1]) / 1024


def rows(argv):
    text = subprocess.run(argv, capture_output=True, check=True).stdout.decode()
    out = []
    for row in csv.DictReader(io.StringIO(text)):
        row["season"] = SEASON_NAMES.get(row["season"], row["season"])
        out.append(row)
    return out


def moved(old, new):
    """The rows of the first eight columns that differ, once per position and
    season: [(position, season, [(column, old, new)])]."""
    if len(old) != len(new):
        return [("(rows)", "", [("count", len(old), len(new))])]
    seen = {}
    for a, b in zip(old, new):
        columns = [(k, a[k], b[k]) for k in a if k in b and k != "name" and a[k] != b[k]]
        if columns:
            seen.setdefault((a["position"], a["season"]), columns)
    return [(p, s, c) for (p, s), c in seen.items()]


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--program", default="build/arcscope-table")
    parser.add_argument("--baseline", required=True)
    parser.add_argument("--rounds", type=int, default=11)
    options = parser.parse_args()
    programs = {"before": os.path.abspath(options.baseline),
                "now": os.path.abspath(options.program)}
    with tempfile.TemporaryDirectory(prefix="arcscope-sun-") as work:
        listed = os.path.join(work, "list5000.txt")
        write_list(listed)
        cases = {"32 built-in": SITE, "5,000 listed": SITE + ["-s", listed]}
        print("arcscope-table --sun-outage 2027 at the default site, one core, median of %d"
              % options.rounds)
        print("%-13s %11s %11s %7s %12s %12s" % ("positions", "before s", "now s", "x",
                                                  "before MiB", "now MiB"))
        verdicts = []
        for label, arguments in cases.items():
            medians = wall(programs, arguments, options.rounds)
            peaks = {name: peak_mib([p, *arguments]) for name, p in programs.items()}
            print("%-13s %11.3f %11.3f %7.1f %12.1f %12.1f" % (
                label, medians["before"], medians["now"], medians["before"] / medians["now"],
                peaks["before"], peaks["now"]))
            verdicts.append((label, medians["now"], peaks["now"]))
            changes = moved(*(rows([programs[name], *arguments]) for name in programs))
            print("  rows that moved (position, season: column before -> now): %d" % len(changes))
            for position, season, columns in changes:
                print("    %s %s: %s" % (position, season, ", ".join(
                    "%s %s -> %s" % column for column in columns)))
        label, seconds, mib = verdicts[-1]
        met = lambda ok: "met" if ok else "NOT met"
        print("5,000 positions in %.3f s (target %.1f s): %s; peak %.1f MiB (target %d): %s" % (
            seconds, TARGET_SECONDS, met(seconds <= TARGET_SECONDS), mib, TARGET_MIB,
            met(mib <= TARGET_MIB)))


if __name__ == "__main__":
    sys.exit(main())
