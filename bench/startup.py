#!/usr/bin/env python3
"""What a piped run costs, against `cat` of the same answers and against a
floor program that writes the same bytes (bench/floor.c), in one run of
this script: the answers go in through a pipe, the screen goes to
/dev/null, and every program runs in the same scratch directory with the
same locale.

- wall: the rounds run the three programs in turn (the order rotates each
  round, so that none always follows another), and the median of each is
  compared;
- instructions: one run of each under callgrind;
- peak memory: the maximum resident set of one run, from GNU time (the
  benchmark's own process would be counted in a child it spawns itself);
- system calls: how many one run makes in all, how many of them are
  write(2) and how many install a signal handler (rt_sigaction), from strace.

Usage: bench/startup.py [--program build/arcscope] [--rounds 300] [--locale C.UTF-8]
Needs cc, valgrind, GNU time (/usr/bin/time) and, for the system calls, strace."""

import argparse
import os
import re
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

ANSWERS = b"N\r\nSITE 1\r\n43.02\r\n87.55\r\n"
HERE = os.path.dirname(os.path.abspath(__file__))
TARGETS = {"wall": 1.0, "instructions": 1.5}
PEAK_TARGET_KIB = 1.5 * 1024


def piped_answers():
    reading, writing = os.pipe()
    os.write(writing, ANSWERS)
    os.close(writing)
    return reading


def spawn_and_wait(argv, env, null):
    answers = piped_answers()
    start = time.perf_counter_ns()
    pid = os.posix_spawn(argv[0], argv, env, file_actions=[
        (os.POSIX_SPAWN_DUP2, answers, 0), (os.POSIX_SPAWN_DUP2, null, 1)])
    _, status = os.waitpid(pid, 0)
    elapsed = time.perf_counter_ns() - start
    os.close(answers)
    if status != 0:
        sys.exit("%s ended with wait status %d" % (argv[0], status))
    return elapsed


def run_once(argv, env, prefix=()):
    return subprocess.run(list(prefix) + argv, input=ANSWERS, env=env, stdout=subprocess.PIPE,
                          stderr=subprocess.PIPE, check=True)


def build_floor(program, env, work):
    screen = run_once([program], env).stdout
    with open("SAT.DAT", "rb") as f:
        results = f.read()
    with open(os.path.join(work, "floor_bytes.h"), "w") as f:
        for name, data in (("kScreen", screen), ("kResults", results)):
            f.write("static const unsigned char %s[] = {%s};\n" %
                    (name, ",".join(str(b) for b in data)))
    floor = os.path.join(work, "floor")
    subprocess.run(["cc", "-O2", "-static-pie", "-I", work, "-o", floor,
                    os.path.join(HERE, "floor.c")], check=True)
    if run_once([floor], env).stdout != screen:
        sys.exit("the floor program does not write the program's screen bytes")
    return floor


def wall(programs, env, rounds):
    times = {name: [] for name in programs}
    names = list(programs)
    with open(os.devnull, "wb") as null:
        for round_number in range(rounds):
            shift = round_number % len(names)
            for name in names[shift:] + names[:shift]:
                times[name].append(spawn_and_wait(programs[name], env, null.fileno()))
    return {name: statistics.median(values) / 1000 for name, values in times.items()}


def instructions(argv, env):
    done = run_once(argv, env, ["valgrind", "--tool=callgrind", "--callgrind-out-file=/dev/null"])
    found = re.search(rb"Collected : (\d+)", done.stderr)
    return int(found.group(1)) if found else None


def peak_kib(argv, env):
    done = run_once(argv, env, ["/usr/bin/time", "-f", "peak %M"])
    found = re.findall(rb"peak (\d+)", done.stderr)
    return int(found[-1]) if found else None


def system_calls(argv, env, work):
    """(all calls, write calls, rt_sigaction calls) of one run; Nones
    without strace. The exec that starts the program counts as its first."""
    if not shutil.which("strace"):
        return None, None, None
    trace = os.path.join(work, "trace")
    run_once(argv, env, ["strace", "-f", "-o", trace])
    with open(trace) as f:
        calls = [m.group(1) for m in (re.match(r"(?:\d+ +)?(\w+)\(", line) for line in f) if m]
    return (len(calls), sum(1 for c in calls if c in ("write", "writev")),
            sum(1 for c in calls if c == "rt_sigaction"))


def ratio(value, base):
    return "%.2f" % (value / base) if value is not None and base else "-"


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--program", default="build/arcscope")
    parser.add_argument("--rounds", type=int, default=300)
    parser.add_argument("--locale", default="C.UTF-8")
    options = parser.parse_args()
    program = os.path.abspath(options.program)
    env = dict(os.environ, LC_ALL=options.locale)
    env.pop("ARCSCOPE_PRINTER", None)
    work = tempfile.mkdtemp(prefix="arcscope-startup-")
    os.chdir(work)
    try:
        programs = {"cat": [shutil.which("cat")], "arcscope": [program],
                    "floor": [build_floor(program, env, work)]}
        medians = wall(programs, env, options.rounds)
        counts = {name: instructions(argv, env) for name, argv in programs.items()}
        peaks = {name: peak_kib(argv, env) for name, argv in programs.items()}
        calls = {name: system_calls(argv, env, work) for name, argv in programs.items()}
    finally:
        os.chdir("/")
        shutil.rmtree(work, ignore_errors=True)

    print("piped run, %d rounds, LC_ALL=%s, %s" % (options.rounds, options.locale, program))
    print("%-9s %10s %6s %13s %6s %9s %6s %9s %7s %11s" %
          ("", "wall us", "x cat", "instructions", "x cat", "peak KiB", "x cat", "syscalls",
           "writes", "sigactions"))
    for name in programs:
        print("%-9s %10.0f %6s %13s %6s %9s %6s %9s %7s %11s" % (
            name, medians[name], ratio(medians[name], medians["cat"]), counts[name],
            ratio(counts[name], counts["cat"]), peaks[name], ratio(peaks[name], peaks["cat"]),
            *calls[name]))
    met = lambda ok: "met" if ok else "NOT met"
    print("wall %s x cat (target %.1f): %s" % (
        ratio(medians["arcscope"], medians["cat"]), TARGETS["wall"],
        met(medians["arcscope"] <= TARGETS["wall"] * medians["cat"])))
    if counts["arcscope"] and counts["cat"]:
        print("instructions %s x cat (target %.1f): %s" % (
            ratio(counts["arcscope"], counts["cat"]), TARGETS["instructions"],
            met(counts["arcscope"] <= TARGETS["instructions"] * counts["cat"])))
    if peaks["arcscope"]:
        print("peak memory %.2f MiB (target 1.5 MiB): %s" % (
            peaks["arcscope"] / 1024, met(peaks["arcscope"] <= PEAK_TARGET_KIB)))


if __name__ == "__main__":
    main()
