#!/usr/bin/env python3
"""Whole runs of the three programs (arcscope, arcscope-table, arcscope-chart)
with satellite lists written here: names in characters code page 437 lacks
and with control codes, which every output must carry as it should; lists
built to take the memory, each refused under a 64 MiB limit with nothing
touched; and the largest list within the bounds, read by all three under
that limit."""

import csv
import io
import json
import os
import shutil
import signal
import subprocess
import sys
import tempfile

from harness import PROGRAM, check, run_tests

ARCSCOPE = os.path.abspath(PROGRAM)
TABLE = os.path.abspath(os.environ.get("ARCSCOPE_TABLE", "build/arcscope-table"))
CHART = os.path.abspath(os.environ.get("ARCSCOPE_CHART", "build/arcscope-chart"))
ANSWERS = b"Y\r\nSITE 1\r\n0\r\n0\r\n"
SITE = ["--site-dm", "43.02N,87.55W"]
LIMIT = ["prlimit", "--as=%d" % (64 << 20)]
OLD = b"an earlier run\r\n"


class Place:
    """A scratch directory holding the list, an earlier SAT.DAT and an earlier
    output file of each companion."""

    def __init__(self, content, name="list.txt"):
        self.dir = tempfile.mkdtemp(prefix="arcscope-lists-")
        self.list = name
        self.write(name, content)
        for old in ("SAT.DAT", "old.csv", "old.svg"):
            self.write(old, OLD)
        # A results file for the chart to read before the list.
        self.write("one.dat", b" 97            193.2         39.5 \r\n")

    def write(self, name, content):
        with open(os.path.join(self.dir, name), "wb") as f:
            f.write(content)

    def read(self, name):
        path = os.path.join(self.dir, name)
        if not os.path.exists(path):
            return None
        with open(path, "rb") as f:
            return f.read()

    def run(self, program, *args, answers=b"", limit=()):
        environment = dict(os.environ)
        environment["ARCSCOPE_PRINTER"] = "|cat > printer.out"
        # A write past a file size limit fails with EFBIG rather than
        # ending the run by SIGXFSZ.
        return subprocess.run([*limit, program, *args], input=answers, cwd=self.dir,
                              env=environment, capture_output=True, timeout=120,
                              preexec_fn=lambda: signal.signal(signal.SIGXFSZ, signal.SIG_IGN))

    def report(self, limit=()):
        return self.run(ARCSCOPE, "-s", self.list, answers=ANSWERS, limit=limit)

    def table(self, *args, limit=()):
        # The magnetic variation of one day, so that runs compare.
        day = [] if "--sun-outage" in args else ["--date", "2027-03-01"]
        return self.run(TABLE, *SITE, "-s", self.list, *day, *args, limit=limit)

    def chart(self, *args, limit=()):
        return self.run(CHART, "-s", self.list, *args, limit=limit)

    def close(self):
        shutil.rmtree(self.dir, ignore_errors=True)


def csv_names(run):
    rows = list(csv.reader(io.StringIO(run.stdout.decode(), newline="")))
    return [(row[1], row[2]) for row in rows[1:]]


def outputs(content):
    """Every output of the three programs for the list `content`: the piped
    report, the printer's bytes, SAT.DAT, the table in its three formats,
    the sun outages and the chart."""
    place = Place(content)
    try:
        report = place.report()
        got = {"status": [report.returncode], "report": report.stdout,
               "printer": place.read("printer.out"), "results": place.read("SAT.DAT")}
        for form in ("text", "csv", "json"):
            run = place.table("--format", form)
            got["status"].append(run.returncode)
            got["table " + form] = run.stdout
        run = place.table("--sun-outage", "2027", "--format", "csv")
        got["status"].append(run.returncode)
        got["sun outages"] = run.stdout
        run = place.chart()
        got["status"].append(run.returncode)
        got["chart"] = run.stdout
        return got
    finally:
        place.close()


def test_names_keep_their_characters_in_the_companions_and_code_page_437_in_the_report():
    place = Place("97W Galaxy Łü★ | KU\n".encode())
    try:
        run = place.table("--format", "csv")
        check("csv name in UTF-8", run.returncode == 0 and
              csv_names(run) == [("Galaxy Łü★", "KU")], (run.stdout, run.stderr))
        run = place.table("--format", "json")
        document = json.loads(run.stdout)
        check("json name in UTF-8", [r["name"] for r in document["rows"]] == ["Galaxy Łü★"],
              run.stdout)
        run = place.table()
        check("text name in UTF-8", "97.0W Galaxy Łü★" in run.stdout.decode(), run.stdout)
        run = place.table("--sun-outage", "2027", "--format", "csv")
        check("sun outage name in UTF-8", "Galaxy Łü★" in run.stdout.decode(), run.stdout)
        run = place.report()
        # The report and the printer keep code page 437: what it lacks is "?".
        check("report name in code page 437", run.returncode == 0 and
              b" 97.0W " in run.stdout and b"Galaxy ?\x81?" in run.stdout, run.stdout[-700:])
        check("printer name in code page 437", b"Galaxy ?\x81?" in place.read("printer.out"))
        run = place.chart()
        check("chart label in UTF-8", run.returncode == 0 and
              "97°W · Galaxy Łü★ · KU" in run.stdout.decode(), run.stdout[-2000:])
    finally:
        place.close()


def test_control_codes_in_names_are_question_marks_in_every_output():
    # The glyphs of code page 437's control codes (☺←↑ are 1, 27, 24) are
    # ordinary characters in UTF-8 but "?" in the report; real control codes
    # are "?" everywhere. Each output is the one of a list written that way.
    hostile = outputs("97W ☺←↑ \x1b[2J\x07\x7f\u009b1m | K\x1bU\n".encode())
    for clean, kinds in [("97W ??? ?[2J???1m | K?U\n", ("report", "printer", "results")),
                         ("97W ☺←↑ ?[2J???1m | K?U\n",
                          ("table text", "table csv", "table json", "sun outages", "chart"))]:
        expected = outputs(clean.encode())
        check("control codes: every run completes", hostile["status"] == [0] * 6 and
              expected["status"] == [0] * 6, (hostile["status"], expected["status"]))
        for kind in kinds:
            check("control codes in the " + kind, hostile[kind] == expected[kind] and
                  hostile[kind], hostile[kind][-400:])


def entity_list():
    """The 8 MB satellites.xml that took gigabytes: an entity of 900
    characters used 90 times in the name of each of 8,900 lines, every line
    under 1000 characters."""
    lines = [b'<?xml version="1.0" encoding="UTF-8"?>',
             b'<!DOCTYPE satellites [ <!ENTITY nine "' + b"x" * 900 + b'"> ]>', b"<satellites>"]
    name = b"&nine;" * 90
    lines += [b'<sat name="%s" position="%d"/>' % (name, i % 1800) for i in range(8900)]
    return b"\n".join(lines + [b"</satellites>", b""])


def attribute_list():
    """A tag of 1.3 million attributes, 50 a line: 14 MB that expat would
    take 160 MB to hold."""
    lines = [b'<satellites><sat name="x" position="1"']
    lines += [b"".join(b' a%d=""' % (i * 50 + j) for j in range(50)) for i in range(26000)]
    return b"\n".join(lines + [b"/></satellites>", b""])


def test_lists_built_to_take_the_memory_are_refused_with_nothing_touched():
    cases = [
        ("entity.xml", entity_list(),
         b"entity.xml:2: an entity declaration: a list's names use only XML's own entities"),
        ("attributes.xml", attribute_list(),
         b"attributes.xml:1: the XML would take more than 16 MiB to read"),
        ("nested.xml", b"<satellites>" + b"<a>\n" * 400000, None),
        ("large.txt", (b"#" * 999 + b"\n") * 17000, b"large.txt: larger than 16 MiB"),
        ("declared.xml", b'<?xml version="1.0" encoding="UTF-8"?>\n<satellites>\n'
         b'<sat name="T\xc3\xbcrksat" position="420"/>\n<sat name="T\xfcrksat" position="1"/>\n'
         b"</satellites>\n",
         b"declared.xml:4: not UTF-8, though the file declares it (the bytes of a character "
         b"are broken)"),
    ]
    for name, content, message in cases:
        place = Place(content, name)
        try:
            runs = {
                b"arcscope": place.report(limit=LIMIT),
                b"arcscope-table": place.table("-o", "old.csv", limit=LIMIT),
                b"arcscope-chart": place.chart("-o", "old.svg", "one.dat", limit=LIMIT),
            }
            for program, run in runs.items():
                said = run.stderr
                told = (said == program + b": " + message + b"\n" if message else
                        said.startswith(program + b": " + name.encode() + b":") and
                        said.endswith(b": the XML would take more than 16 MiB to read\n"))
                check("%s refused by %s" % (name, program.decode()),
                      run.returncode == 2 and told and run.stdout == b"",
                      (run.returncode, said[-300:]))
            check(name + " touches nothing", place.read("SAT.DAT") == OLD and
                  place.read("old.csv") == OLD and place.read("old.svg") == OLD and
                  place.read("printer.out") is None)
        finally:
            place.close()


# 5000 satellites with names and bands of 100 four-byte characters: the
# largest such list.
WIDE = "\U0001F6F0" * 100
LARGEST = "".join("%d.%dW %s | %s\n" % (i % 180, i % 10, WIDE, WIDE)
                  for i in range(5000)).encode()


def test_the_largest_list_within_the_bounds_takes_less_than_64_mib():
    # The largest list, and a SAT.DAT of 5000 lines for the chart.
    wide = WIDE
    place = Place(LARGEST)
    try:
        run = place.report(limit=LIMIT)
        check("largest list: the report", run.returncode == 0, run.stderr)
        results = place.read("SAT.DAT")
        check("largest list: SAT.DAT has a line a satellite",
              results is not None and results.count(b"\r\n") == 5000)
        for form in ("text", "csv", "json"):
            run = place.table("--format", form, limit=LIMIT)
            check("largest list: the table as " + form, run.returncode == 0, run.stderr)
        run = place.table("--sun-outage", "2027", "--format", "json", limit=LIMIT)
        check("largest list: the sun outages", run.returncode == 0, run.stderr)
        run = place.chart(limit=LIMIT)
        # Each position's label stands in its title and its text.
        check("largest list: the chart of its SAT.DAT", run.returncode == 0 and
              run.stdout.decode().count(wide + " · " + wide) == 2 * 5000, run.stderr)
    finally:
        place.close()


def test_memory_that_cannot_be_had_is_said_and_nothing_is_written_half():
    place = Place(LARGEST)
    try:
        small = ["prlimit", "--as=%d" % (8 << 20)]
        names = sorted(os.listdir(place.dir))
        runs = {
            b"arcscope": place.report(limit=small),
            b"arcscope-table": place.table("-o", "old.csv", limit=small),
            b"arcscope-chart": place.chart("-o", "old.svg", "one.dat", limit=small),
        }
        for program, run in runs.items():
            check(program.decode() + " out of memory", run.returncode == 1 and
                  run.stderr == program + b": out of memory\n" and run.stdout == b"",
                  (run.returncode, run.stderr[-300:]))
        check("out of memory touches nothing", place.read("SAT.DAT") == OLD and
              place.read("old.csv") == OLD and place.read("old.svg") == OLD and
              sorted(os.listdir(place.dir)) == names, os.listdir(place.dir))

        # The list read, the run's address space is held where it stands at
        # the first question: the run's own copy of the list cannot be had.
        run = subprocess.Popen([ARCSCOPE, "-s", place.list], cwd=place.dir,
                               stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                               stderr=subprocess.PIPE)
        asked = b""
        while not asked.endswith(b"(Y/N)\r\n? "):
            piece = os.read(run.stdout.fileno(), 4096)
            if not piece:
                break
            asked += piece
        with open("/proc/%d/status" % run.pid) as f:
            size = next(int(line.split()[1]) for line in f if line.startswith("VmSize:"))
        subprocess.run(["prlimit", "--pid", str(run.pid), "--as=%d" % (size << 10)], check=True)
        screen, said = run.communicate(b"N\r\nSITE\r\n0\r\n0\r\n", timeout=60)
        head_end = b"-" * 64 + b"\r\n"
        check("out of memory in the run: the report", screen.endswith(
            head_end + b"\r\nOut of memory\r\n") and said == b"", (screen[-200:], said))
        check("out of memory in the run: status", run.returncode == 255, run.returncode)
        check("out of memory in the run: SAT.DAT empty", place.read("SAT.DAT") == b"")
    finally:
        place.close()


def test_refusals_show_the_input_they_quote_without_its_control_bytes():
    # Each message quotes a line, a field or a value of hostile input: an
    # escape sequence that would set the terminal's title and clear its
    # screen, a bell, a NUL, a byte that is no UTF-8, and a line long enough
    # to be cut. The message comes whole, with "?" for every such byte.
    escape = b"\x1b]0;PWNED\x07\x1b[2J"
    long_field = b"5" + escape + b"x" * 300
    place = Place(b"97" + escape + b"W x\n")
    try:
        place.write("esc.txt", b"0 5" + escape + b"\n")
        place.write("nul.txt", b"0 4\n1 5\x00\xff\n")
        place.write("long.txt", b"0 " + long_field + b"\n")
        place.write("esc.dat", b" 97  193.1852  39.51353 \r\n 1 2" + escape + b"\r\n")
        shown = b"?]0;PWNED??[2J"
        position = b"list.txt:1: position 97" + shown + b"W needs its hemisphere letter: 97.0W, 19.2E"
        cases = [
            (place.run(TABLE, *SITE, "--horizon", "esc.txt"), b"arcscope-table: esc.txt:1: '5" + shown +
             b"' is not a number of degrees"),
            (place.run(TABLE, *SITE, "--horizon", "nul.txt"),
             b"arcscope-table: nul.txt:2: '5??' is not a number of degrees"),
            (place.run(TABLE, *SITE, "--horizon", "long.txt"), b"arcscope-table: long.txt:1: '" +
             (b"5" + shown + b"x" * 300)[:100] + b"...' is not a number of degrees"),
            (place.table(), b"arcscope-table: " + position),
            (place.report(), b"arcscope: " + position),
            (place.chart("one.dat"), b"arcscope-chart: " + position),
            (place.run(CHART, "esc.dat"), b"arcscope-chart: esc.dat:2: '2" + shown +
             b"' is not a number"),
            (place.run(TABLE, "--site", "43N,88W" + escape.decode()),
             b"arcscope-table: --site: '43N,88W" + shown +
             b"' has a character that is not part of a latitude or a longitude"),
            (place.run(TABLE, "--bo" + escape.decode()),
             b"arcscope-table: unrecognized option '--bo" + shown + b"'"),
            (place.run(ARCSCOPE, "-s", "a" + escape.decode()),
             b"arcscope: a" + shown + b": No such file or directory"),
        ]
        for run, message in cases:
            said = run.stderr
            check("quoted whole: " + message.decode()[:40], run.returncode == 2 and
                  said.startswith(message) and said.endswith(b"\n") and
                  not any(byte in said for byte in b"\x1b\x07\x00\xff"), said)
    finally:
        place.close()


def test_a_plain_list_ends_its_lines_with_lf_cr_lf_or_a_cr_alone():
    # The same two satellites whatever the line ends, in the table and in
    # the program's SAT.DAT; a horizon file reads its lines alike.
    horizons = []
    for ends in (b"\r", b"\r\n", b"\n"):
        place = Place(b"97W A | KU" + ends + b"19.2E B" + ends)
        try:
            place.write("roof.txt", b"0 4" + ends + b"180 20" + ends)
            run = place.table("--format", "csv")
            check("two rows with %r" % ends, run.returncode == 0 and
                  csv_names(run) == [("B", ""), ("A", "KU")], (run.stdout, run.stderr))
            report = place.report()
            check("two results with %r" % ends, report.returncode == 0 and
                  place.read("SAT.DAT").count(b"\r\n") == 2, report.stderr)
            run = place.table("--horizon", "roof.txt", "--format", "json")
            check("a horizon file with %r" % ends, run.returncode == 0, run.stderr)
            horizons.append([r["horizon"] for r in json.loads(run.stdout or b"{}").get("rows", [])])
        finally:
            place.close()
    check("one horizon whatever the line ends", horizons[0] == horizons[1] == horizons[2] and
          len(horizons[0]) == 2, horizons)


def test_the_sun_outages_of_any_list_by_day_take_less_than_64_mib():
    # The widest rows: names and bands of 100 four-byte characters, a day a
    # row and the smallest dish's longest seasons, for 50 positions given
    # 100 times each and for 1,500 distinct ones, in every format. The
    # rows are written as they are found, so none of this is held whole.
    wide = "\U0001F6F0" * 100
    lists = {
        "50 repeated": "".join("%d.0W %s | %s\n" % (60 + i % 50, wide, wide) for i in range(5000)),
        "1,500 distinct": "".join("%.1fW %s | %s\n" % (10 + i / 10, wide, wide)
                                  for i in range(1500)),
    }
    outage = ("--sun-outage", "2027", "--daily", "--dish", "0.125")
    for label, content in lists.items():
        place = Place(content.encode())
        try:
            counts = {}
            for form in ("text", "csv", "json"):
                run = place.table(*outage, "--format", form, limit=LIMIT)
                check("%s by day as %s: status 0" % (label, form), run.returncode == 0,
                      run.stderr)
                text = run.stdout.decode()
                if run.returncode != 0:
                    counts[form] = 0
                elif form == "csv":
                    counts[form] = text.count("\r\n") - 1
                elif form == "json":
                    counts[form] = len(json.loads(text)["rows"])
                else:
                    counts[form] = text.count(wide[:13])
            check("%s by day: the same rows in every format, many to a position" % label,
                  len(set(counts.values())) == 1 and counts["csv"] > 50 * len(content.splitlines()),
                  counts)
        finally:
            place.close()


def test_a_sun_outage_table_that_cannot_be_written_whole_leaves_the_old_file():
    # A file size limit refuses the writes after the first megabyte: the
    # run fails, naming the file, and the old file stays as it was with no
    # temporary file beside it.
    content = "".join("%.1fW SAT %d\n" % (10 + i / 10, i) for i in range(1500))
    place = Place(content.encode())
    try:
        run = place.table("--sun-outage", "2027", "--daily", "--dish", "0.125", "-o", "old.csv",
                          limit=["prlimit", "--fsize=%d" % (1 << 20)])
        check("a refused write: a status and the file named",
              run.returncode != 0 and b"old.csv" in run.stderr, (run.returncode, run.stderr))
        check("a refused write: the old file whole, nothing beside it",
              place.read("old.csv") == OLD and sorted(os.listdir(place.dir)) ==
              sorted(["list.txt", "SAT.DAT", "old.csv", "old.svg", "one.dat"]),
              os.listdir(place.dir))
    finally:
        place.close()


if __name__ == "__main__":
    sys.exit(run_tests(globals()))
