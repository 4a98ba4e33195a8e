#!/usr/bin/env python3
"""Whole runs of arcscope-table --sun-outage with zones that cannot be read
and TZ values that are not zones: each is refused with its reason and
status 2, never shown as UTC under the zone's name; a zone file is read
once, an interrupted call made again; and the forms of TZ that are taken
give the zone's own rows."""

import os
import shutil
import subprocess
import sys
import tempfile
import time

from harness import check, run_tests

TABLE = os.environ.get("ARCSCOPE_TABLE", "build/arcscope-table")
ZONES = "/usr/share/zoneinfo"
BERLIN = os.path.join(ZONES, "Europe", "Berlin")
SCRATCH = tempfile.mkdtemp(prefix="arcscope-zones-")
# One position seen from Berlin: its March peak is 10:54 UTC, 11:54 CET.
LIST = os.path.join(SCRATCH, "19E.txt")
with open(LIST, "w") as f:
    f.write("19E Test 19E\n")
OUTAGES = ["--site", "52.52N,13.40E", "--sun-outage", "2027", "-s", LIST, "--format", "csv"]


def run(*args, tz=None, tzdir=None, prefix=(), timeout=60):
    """The table's run with TZ (unset where None) and TZDIR as given."""
    env = {k: v for k, v in os.environ.items() if k not in ("TZ", "TZDIR")}
    if tz is not None:
        env["TZ"] = tz
    if tzdir is not None:
        env["TZDIR"] = tzdir
    try:
        return subprocess.run([*prefix, TABLE, *args], capture_output=True, timeout=timeout,
                              env=env)
    except subprocess.TimeoutExpired as expired:
        return subprocess.CompletedProcess(expired.cmd, "timed out", b"", b"")


def refused(result, *words):
    """Status 2, nothing on standard output, every word in the message's
    first line, and no UTC anywhere."""
    first = result.stderr.split(b"\n")[0]
    return (result.returncode == 2 and result.stdout == b""
            and all(w.encode() in first for w in words) and b"UTC+00:00" not in result.stderr)


BERLIN_ROWS = run(*OUTAGES, "--timezone", "Europe/Berlin").stdout


def test_berlin_as_a_reference():
    march = BERLIN_ROWS.split(b"\r\n")[1].split(b",")
    check("Berlin's march peak at 11:54 +01:00",
          march[6] == b"10:54" and march[10] == b"2027-03-01T11:54" and march[13] == b"+01:00",
          BERLIN_ROWS)


def test_a_zone_file_cut_short_is_refused_not_utc():
    zones = os.path.join(SCRATCH, "zi")
    os.makedirs(zones, exist_ok=True)
    with open(BERLIN, "rb") as whole, open(os.path.join(zones, "Trunc"), "wb") as cut:
        cut.write(whole.read(100))
    for result, named in ((run(*OUTAGES, "--timezone", "Trunc", tzdir=zones), "--timezone"),
                          (run(*OUTAGES[:-2], tz="Trunc", tzdir=zones), "TZ")):
        check("%s Trunc: refused as cut short" % named,
              refused(result, named, "'Trunc'", "cut short"), result)
    # TZDIR is honoured for a whole zone too.
    shutil.copy(BERLIN, os.path.join(zones, "Whole"))
    whole = run(*OUTAGES, "--timezone", "Whole", tzdir=zones)
    check("TZDIR's own zone", whole.returncode == 0 and whole.stdout == BERLIN_ROWS, whole)


def strace_works():
    return shutil.which("strace") and subprocess.run(
        ["strace", "-o", "/dev/null", "true"], capture_output=True).returncode == 0


def test_system_call_faults_on_the_zone_file():
    if not strace_works():
        print("strace cannot run here: the injected faults are left out")
        return
    log = os.path.join(SCRATCH, "trace.log")

    def traced(*injections):
        command = ["strace", "-o", log, "-P", BERLIN]
        for injection in injections:
            command += ["-e", "inject=" + injection]
        return run(*OUTAGES, "--timezone", "Europe/Berlin", prefix=command)

    # A read that fails is a refusal with the reason, never UTC.
    result = traced("read:error=EIO")
    check("EIO on the read: refused", refused(result, "--timezone", "Input/output error"), result)
    # An interrupted open, look or read is made again: the zone's own rows,
    # the file opened for good once.
    for injection in ("openat:error=EINTR:when=1", "newfstatat:error=EINTR:when=1",
                      "read:error=EINTR:when=1", "openat:error=EINTR:when=1..3"):
        result = traced(injection)
        with open(log) as f:
            opens = [line for line in f if line.startswith("openat(") and "= 3" in line]
        check("%s: made again, the zone's rows" % injection,
              result.returncode == 0 and result.stdout == BERLIN_ROWS and len(opens) == 1,
              (result, opens))


def test_a_fifo_as_tz_is_refused_at_once():
    fifo = os.path.join(SCRATCH, "fifo")
    os.mkfifo(fifo)
    start = time.monotonic()
    result = run(*OUTAGES, tz=":" + fifo, timeout=5)
    check("TZ=:FIFO: refused within a second",
          refused(result, "TZ", "FIFO") and time.monotonic() - start < 1.0, result)
    result = run(*OUTAGES, "--timezone", os.path.relpath(fifo, ZONES), timeout=5)
    check("--timezone naming a FIFO by ..: refused", refused(result, "--timezone", ".."), result)


def test_tz_rules_and_abbreviations_outside_the_grammar():
    cases = [
        ("EST5EDT,M13.2.0,M11.1.0", "the month 13 is not 1 to 12"),
        ("EST5EDT,M3.6.0,M11.1.0", "the week 6 is not 1 to 5"),
        ("EST5EDT,M3.2.7,M11.1.0", "the day of the week 7 is not 0 to 6"),
        ("EST5EDT,J366,M11.1.0", "the Julian day 366 is not 1 to 365"),
        ("EST25EDT,M3.2.0,M11.1.0", "the hour of the offset 25 is not 0 to 24"),
        ("<A\x1b[2JB>5", "abbreviation 'A?[2JB'"),
        ("<%s>5" % ("A" * 100), "is not 3 to 6 characters"),
        ("%s5" % ("A" * 100), "is not 3 to 6 characters"),
        ("AB5", "the abbreviation 'AB'"),
    ]
    for tz, reason in cases:
        result = run(*OUTAGES, tz=tz)
        check("TZ=%r: refused, %s" % (tz[:20], reason),
              refused(result, "TZ", reason) and b"\x1b" not in result.stderr
              and len(result.stderr.split(b"\n")[0]) < 400, result)
    # The same rule within the grammar gives New York's rows.
    new_york = run(*OUTAGES, "--timezone", "America/New_York")
    rule = run(*OUTAGES, tz="EST5EDT,M3.2.0,M11.1.0")
    check("a TZ rule: New York's rows", rule.returncode == 0 and rule.stdout == new_york.stdout,
          rule)


def test_right_zones_are_refused_naming_the_plain_zone():
    for result, named in ((run(*OUTAGES, "--timezone", "right/Europe/Berlin"), "--timezone"),
                          (run(*OUTAGES, tz="right/Europe/Berlin"), "TZ"),
                          (run(*OUTAGES, tz=":" + ZONES + "/right/Europe/Berlin"), "TZ")):
        check("%s right/Europe/Berlin: refused, naming Europe/Berlin" % named,
              refused(result, named, "leap seconds", "give 'Europe/Berlin'"), result)
    # posix/ zones are the plain ones, named so.
    posix = run(*OUTAGES[:-2], "--format", "json", "--timezone", "posix/Europe/Berlin")
    plain = run(*OUTAGES[:-2], "--format", "json", "--timezone", "Europe/Berlin")
    check("posix/Europe/Berlin is Europe/Berlin", posix.returncode == 0
          and posix.stdout == plain.stdout and b'"Europe/Berlin"' in posix.stdout, posix)


def test_names_that_climb_out_of_the_database_are_refused():
    for name in ("../../../etc/localtime", "Europe/../../../etc/localtime"):
        for result, named in ((run(*OUTAGES, "--timezone", name), "--timezone"),
                              (run(*OUTAGES, tz=name), "TZ")):
            check("%s %s: refused" % (named, name),
                  refused(result, named, "climbs out of the zone database"), result)


def test_the_forms_of_tz_that_are_taken():
    for tz in ("Europe/Berlin", ":Europe/Berlin", BERLIN, ":" + BERLIN,
               "CET-1CEST,M3.5.0,M10.5.0/3"):
        result = run(*OUTAGES, tz=tz)
        check("TZ=%s: Berlin's rows" % tz, result.returncode == 0
              and result.stdout == BERLIN_ROWS, result)
    # Unset and empty are the system's zone alike.
    unset, empty = run(*OUTAGES), run(*OUTAGES, tz="")
    check("TZ unset and empty: the system's zone", unset.returncode == 0
          and unset.stdout == empty.stdout, (unset, empty))


if __name__ == "__main__":
    try:
        status = run_tests(globals())
    finally:
        shutil.rmtree(SCRATCH, ignore_errors=True)
    sys.exit(status)
