#!/usr/bin/env python3
"""The one command-line grammar, run over the three programs: the same
cases give the same words, every usage error leaves everything as it was,
the forms of an option give the same output, and --help, --version and
-o - write where they should or say why they could not."""

import os
import subprocess
import sys
import tempfile

from harness import PROGRAM, check, run_tests

# The holder's line of the package's copyright file, which --version shows.
with open(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "docs",
                       "copyright"), encoding="utf-8") as copyright_file:
    COPYRIGHT_LINE = [line.strip() for line in copyright_file
                      if line.startswith(" Copyright 2") and "Kestrel" in line][0]

ARCSCOPE = os.path.abspath(PROGRAM)
TABLE = os.path.abspath(os.environ.get("ARCSCOPE_TABLE", "build/arcscope-table"))
CHART = os.path.abspath(os.environ.get("ARCSCOPE_CHART", "build/arcscope-chart"))
ANSWERS = b"N\r\nSITE 1\r\n43.02\r\n87.55\r\n"
LIST = b"97.0W Galaxy 19 | KU\n101.0W SES-1 | C\n61.5W EchoStar 16 | KU\n"
OLD = b"an earlier file\r\n"


class Place:
    """A directory with a satellite list, an earlier SAT.DAT (the chart's
    input) and each program's run: the name, the program and the arguments
    that make a complete run writing to a file of the directory."""

    def __init__(self):
        self.scratch = tempfile.TemporaryDirectory()
        self.path = self.scratch.name
        self.write("list.txt", LIST)
        subprocess.run([ARCSCOPE, "-s", "list.txt"], input=ANSWERS, cwd=self.path,
                       capture_output=True, check=True)
        self.results = self.read("SAT.DAT")
        self.programs = [
            ("arcscope", ARCSCOPE, []),
            ("arcscope-table", TABLE, ["--site", "43N,88W", "--date", "2027-03-01", "-o",
                                       "out.txt"]),
            ("arcscope-chart", CHART, ["-o", "out.txt"]),
        ]

    def write(self, name, content):
        with open(os.path.join(self.path, name), "wb") as f:
            f.write(content)

    def read(self, name):
        with open(os.path.join(self.path, name), "rb") as f:
            return f.read()

    def run(self, program, arguments, **streams):
        options = {"stdout": subprocess.PIPE, "stderr": subprocess.PIPE, **streams}
        return subprocess.run([program, *arguments], input=ANSWERS if "stdin" not in streams
                              else None, cwd=self.path, timeout=60, **options)

    def untouched(self):
        """Whether the directory holds what it held before any run."""
        return (sorted(os.listdir(self.path)) == ["SAT.DAT", "list.txt"] and
                self.read("SAT.DAT") == self.results)


# arguments after each program's own: the message after "PROG: ".
USAGE_ERRORS = [
    (["--bogus"], "unrecognized option '--bogus'"),
    (["--bogus=1"], "unrecognized option '--bogus=1'"),
    (["-x"], "invalid option -- 'x'"),
    (["-s"], "option requires an argument -- 's'"),
    (["--satellites"], "option '--satellites' requires an argument"),
    (["--sat"], "option '--satellites' requires an argument"),
    (["--satellites="], "--satellites: needs a file name"),
    (["-s", "list.txt", "--satellites=list.txt"], "--satellites: given twice"),
    (["--help=yes"], "option '--help' doesn't allow an argument"),
    (["--version=2"], "option '--version' doesn't allow an argument"),
    (["--", "--help", "two"], None),  # an operand too many: named per program below
]


def test_every_usage_error_has_one_wording_and_touches_nothing():
    place = Place()
    for name, program, own in place.programs:
        for arguments, message in USAGE_ERRORS:
            if message is None:
                message = "extra operand '%s'" % ("two" if name == "arcscope-chart" else "--help")
            run = place.run(program, own + arguments)
            label = "%s %s" % (name, " ".join(arguments))
            expected = "%s: %s\nTry '%s --help' for more information.\n" % (name, message, name)
            check(label + ": status 2", run.returncode == 2, run.returncode)
            check(label + ": message", run.stderr == expected.encode(), run.stderr)
            check(label + ": nothing written", run.stdout == b"" and place.untouched(),
                  (run.stdout[:200], os.listdir(place.path)))


def test_help_and_version_anywhere():
    place = Place()
    for name, program, own in place.programs:
        helped = place.run(program, own + ["--bogus", "-s", "list.txt", "--help"])
        check(name + " help anywhere", helped.returncode == 0 and
              helped.stdout.startswith(b"Usage: " + name.encode() + b" ") and
              helped.stderr == b"" and place.untouched(), helped.stdout[:100] + helped.stderr)
        # "--he" would be --height as well as --help for arcscope-table.
        for arguments in (["-h"], ["--hel"]):
            check(name + " help as " + arguments[0],
                  place.run(program, arguments).stdout == helped.stdout)
        version = place.run(program, own + ["--vers"])
        lines = version.stdout.decode().split("\n")
        check(name + " version", version.returncode == 0 and lines[0] == name + " 1.0.0"
              and len(lines) == 4 and lines[3] == "" and place.untouched(), version.stdout)
        check(name + " version: the copyright file's holder and licence",
              lines[1:2] == [COPYRIGHT_LINE] and "installed and used" in version.stdout.decode(),
              version.stdout)


def test_a_list_on_standard_input():
    """-s - reads the list from standard input in the companions, as from
    the file; the program reads its answers there, so it refuses it, and the
    chart refuses it beside a results file read from there too."""
    place = Place()
    for name, program, own in place.programs[1:]:
        own = own[:-2]  # without -o: the table or the chart on standard output
        from_file = place.run(program, own + ["-s", "list.txt"])
        piped = subprocess.run([program, *own, "-s", "-"], input=LIST, cwd=place.path,
                               capture_output=True, timeout=60)
        check(name + " -s - reads standard input", piped.returncode == 0 and piped.stdout ==
              from_file.stdout and b"Galaxy 19" in piped.stdout, piped.stderr)
        bad = subprocess.run([program, *own, "-s", "-"], input=b"97 Galaxy 19\n", cwd=place.path,
                             capture_output=True, timeout=60)
        check(name + " a list refused on standard input", bad.returncode == 2 and bad.stderr ==
              (name + ": standard input:1: position 97 needs its hemisphere letter: 97.0W, "
               "19.2E\n").encode(), bad.stderr)
    for name, program, arguments in (("arcscope", ARCSCOPE, ["-s", "-"]),
                                     ("arcscope-chart", CHART, ["-s", "-", "-"])):
        refused = place.run(program, arguments)
        check(name + " refuses -s - where standard input is taken", refused.returncode == 2 and
              refused.stderr.startswith((name + ": --satellites: '-' is standard input, which "
                                         "holds the ").encode()) and place.untouched(),
              refused.stderr)


def test_a_failed_help_or_version_is_told():
    place = Place()
    with open("/dev/full", "wb") as full:
        for name, program, _ in place.programs:
            for argument in ("--help", "--version"):
                run = place.run(program, [argument], stdout=full)
                check(name + " " + argument + " to a full disk", run.returncode == 1 and
                      run.stderr == name.encode() + b": standard output: No space left on device\n",
                      (run.returncode, run.stderr))


def test_every_form_of_satellites_gives_the_same_output():
    place = Place()
    forms = (["-s", "list.txt"], ["-slist.txt"], ["--satellites", "list.txt"],
             ["--satellites=list.txt"], ["--sat", "list.txt"], ["--satel=list.txt"])
    for name, program, own in place.programs:
        own = [word for word in own if word not in ("-o", "out.txt")]
        outputs = []
        for form in forms:
            run = place.run(program, own + form)
            check(name + " " + " ".join(form), run.returncode == 0, run.stderr)
            outputs.append(run.stdout)
        check(name + ": the forms agree", len(set(outputs)) == 1 and b"SES-1" in outputs[0],
              outputs[0][:300])
        # Options after an operand, and "--" before one that starts with "-".
        if name == "arcscope-chart":
            late = place.run(program, ["SAT.DAT", "-s", "list.txt"])
            check("chart: options after the results file", late.stdout == outputs[0])
            place.write("-odd.dat", place.results)
            odd = place.run(program, ["-s", "list.txt", "--", "-odd.dat"])
            os.remove(os.path.join(place.path, "-odd.dat"))
            check("chart: -- before a results file named -odd.dat", odd.returncode == 0 and
                  odd.stdout.replace(b"-odd.dat", b"SAT.DAT") == outputs[0], odd.stderr)


def test_dash_output_is_standard_output():
    place = Place()
    for name, program, own in place.programs[1:]:
        plain = [word for word in own if word not in ("-o", "out.txt")]
        expected = place.run(program, plain).stdout
        for form in (["-o", "-"], ["--output=-"], ["-o-"]):
            run = place.run(program, plain + form)
            check(name + " " + "".join(form), run.returncode == 0 and run.stdout == expected and
                  place.untouched(), (run.stderr, os.listdir(place.path)))


if __name__ == "__main__":
    for tool in (TABLE, CHART):
        if not os.path.exists(tool):
            print("no program at", tool)
            sys.exit(1)
    sys.exit(run_tests(globals()))
