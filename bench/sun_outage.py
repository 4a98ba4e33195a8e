#!/usr/bin/env python3
"""What arcscope-table --sun-outage costs, against the build before a change
(built in a directory of its own) and against a plain search written apart
(bench/shared_grid_search.cpp, built here: a low-precision Sun once per 30 s
step on a shared grid, a binary search on the positions' hour angle, the
edges by interpolation), in one run of this script, at the default site in
2027 for three lists and two dishes:

- the lists: the 32 built-in positions; 1,561 distinct visible positions,
  every tenth of a degree from 10.0W to 166.0W; and 5,000 lines drawn from
  those (with a fixed seed), so that most positions come more than once;
- the dishes: 0.9 m (an outage angle of 1.22 degrees) and 0.125 m (7.25);
- wall: the rounds run the three programs in turn (the order turns each
  round), each pinned to one core, and the median of each is compared;
- peak memory: the maximum resident set of one run, from GNU time;
- instructions (--callgrind): valgrind's count of one run of each;
- rows: the CSV of the two builds compared row by row, by season and by day
  (the season's old names taken as the new ones), and the rows that differ
  listed by position, season and column.

Usage: bench/sun_outage.py --baseline OLD/arcscope-table [--program build/arcscope-table]
                           [--rounds 7] [--callgrind]
Needs GNU time (/usr/bin/time) and a C++ compiler (c++)."""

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

HERE = os.path.dirname(os.path.abspath(__file__))
SITE = ["--site-dm", "43.02N,87.55W", "--sun-outage", "2027", "--format", "csv"]
SITE_DEGREES = ["43.0333", "-87.9167"]  # the same site for the plain search
DISHES = ["0.9", "0.125"]
GOALS = {("5,000 lines", "0.9"): 0.060, ("5,000 lines", "0.125"): 0.6}
SEASON_NAMES = {"spring": "march", "autumn": "september"}


def write_lists(work):
    distinct = os.path.join(work, "distinct.txt")
    with open(distinct, "w") as f:
        for i in range(1561):
            f.write("%.1fW SAT %d\n" % (10.0 + i / 10, i))
    lines = os.path.join(work, "list5000.txt")
    chosen = random.Random(5000)
    with open(lines, "w") as f:
        for i in range(5000):
            f.write("%.1fW SAT %d\n" % (10.0 + chosen.randrange(1561) / 10, i))
    return distinct, lines


def built_in_list(program, work):
    """The 32 built-in positions as a plain list, for the plain search."""
    text = subprocess.run([program, *SITE[:2], "--format", "csv", "--magnetic-variation", "0"],
                          capture_output=True, check=True).stdout.decode()
    path = os.path.join(work, "builtin.txt")
    with open(path, "w") as f:
        for row in csv.DictReader(io.StringIO(text)):
            f.write("%s %s\n" % (row["position"], row["name"]))
    return path


def build_reference(work):
    program = os.path.join(work, "shared_grid_search")
    subprocess.run(["c++", "-O2", "-std=c++20", "-o", program,
                    os.path.join(HERE, "shared_grid_search.cpp")], check=True)
    return program


def one_core():
    os.sched_setaffinity(0, {min(os.sched_getaffinity(0))})


def timed(argv):
    start = time.perf_counter()
    subprocess.run(argv, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, check=True,
                   preexec_fn=one_core)
    return time.perf_counter() - start


def wall(commands, rounds):
    times = {name: [] for name in commands}
    names = list(commands)
    for round_number in range(rounds):
        turn = round_number % len(names)
        for name in names[turn:] + names[:turn]:
            times[name].append(timed(commands[name]))
    return {name: statistics.median(values) for name, values in times.items()}


def peak_mib(argv):
    done = subprocess.run(["/usr/bin/time", "-f", "peak %M", *argv], stdout=subprocess.DEVNULL,
                          stderr=subprocess.PIPE, check=True)
    return int(re.findall(rb"peak (\d+)", done.stderr)[-1]) / 1024


def instructions(argv):
    done = subprocess.run(["valgrind", "--tool=callgrind", "--callgrind-out-file=/dev/null", *argv],
                          stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, check=True)
    return int(re.findall(rb"refs:\s+([\d,]+)", done.stderr)[-1].replace(b",", b""))


def rows(argv):
    text = subprocess.run(argv, capture_output=True, check=True).stdout.decode()
    out = []
    for row in csv.DictReader(io.StringIO(text)):
        row["season"] = SEASON_NAMES.get(row["season"], row["season"])
        out.append(row)
    return out


def moved(old, new, key):
    """The rows that differ, once per key: [(key, [(column, old, new)])]."""
    if len(old) != len(new):
        return [("(rows)", [("count", len(old), len(new))])]
    seen = {}
    for a, b in zip(old, new):
        columns = [(k, a[k], b[k]) for k in a if k in b and k != "name" and a[k] != b[k]]
        if columns:
            seen.setdefault(tuple(a[k] for k in key), columns)
    return list(seen.items())


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--program", default="build/arcscope-table")
    parser.add_argument("--baseline", required=True)
    parser.add_argument("--rounds", type=int, default=7)
    parser.add_argument("--callgrind", action="store_true")
    options = parser.parse_args()
    now = os.path.abspath(options.program)
    before = os.path.abspath(options.baseline)
    with tempfile.TemporaryDirectory(prefix="arcscope-sun-") as work:
        distinct, lines = write_lists(work)
        reference = build_reference(work)
        lists = {"32 built-in": (None, built_in_list(now, work)),
                 "1,561 distinct": (distinct, distinct),
                 "5,000 lines": (lines, lines)}
        print("arcscope-table --sun-outage 2027 at the default site, one core, median of %d"
              % options.rounds)
        print()
        print("| list | dish | now | before | plain search | before / now | now / plain |"
              " now, peak | before, peak |%s" % (" now, instr. | plain, instr. |"
                                                 if options.callgrind else ""))
        print("|---|---|---|---|---|---|---|---|---|%s" % ("---|---|" if options.callgrind else ""))
        verdicts = []
        changes = []
        for label, (listed, plain_list) in lists.items():
            for dish in DISHES:
                arguments = SITE + (["-s", listed] if listed else []) + ["--dish", dish]
                commands = {"now": [now, *arguments], "before": [before, *arguments],
                            "plain": [reference, *SITE_DEGREES, "2027", dish, "12", plain_list]}
                medians = wall(commands, options.rounds)
                peaks = {name: peak_mib(commands[name]) for name in ("now", "before")}
                counted = ""
                if options.callgrind:
                    counted = " %.0f M | %.0f M |" % (instructions(commands["now"]) / 1e6,
                                                      instructions(commands["plain"]) / 1e6)
                print("| %s | %s m | %.3f s | %.3f s | %.3f s | %.1f | %.2f | %.1f MiB | %.1f MiB |%s"
                      % (label, dish, medians["now"], medians["before"], medians["plain"],
                         medians["before"] / medians["now"], medians["now"] / medians["plain"],
                         peaks["now"], peaks["before"], counted))
                verdicts.append((label, dish, medians["now"], medians["now"] / medians["plain"]))
                for daily, key in ((False, ("position", "season")),
                                   (True, ("position", "season", "date"))):
                    extra = ["--daily"] if daily else []
                    found = moved(rows(commands["before"] + extra), rows(commands["now"] + extra),
                                  key)
                    changes.append(("%s, %s m%s" % (label, dish, ", by day" if daily else ""),
                                    found))
        print()
        for case, found in changes:
            print("rows that moved, %s (before -> now): %d" % (case, len(found)))
            for key, columns in found:
                print("    %s: %s" % (" ".join(key), ", ".join("%s %s -> %s" % c
                                                               for c in columns)))
        met = lambda ok: "met" if ok else "NOT met"
        for label, dish, seconds, ratio in verdicts:
            goal = GOALS.get((label, dish))
            print("%s at %s m: %.3f s%s; %.2f times the plain search (goal 2): %s" % (
                label, dish, seconds,
                " (goal %.3f s): %s" % (goal, met(seconds <= goal)) if goal else "",
                ratio, met(ratio <= 2)))


if __name__ == "__main__":
    sys.exit(main())
