#!/usr/bin/env python3
"""The bash completions the build writes from the option tables, sourced in
bash and asked as bash asks them (COMP_WORDS, COMP_CWORD): options by a
prefix, the fixed words of --format, zones for --timezone (from the zone
database, or the files of a TZDIR without tzdata.zi), files where a file is
asked for and nothing for a value of free text, "--name=VALUE" as bash
breaks it at "=". And every option they offer is in the program's --help
and its manual page, so that none of the three drifts from the table."""

import os
import re
import subprocess
import sys
import tempfile

from harness import check, run_tests

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))
COMPLETIONS = os.path.abspath(os.environ.get("ARCSCOPE_COMPLETIONS", "build/completions"))
BUILD = os.path.dirname(os.path.abspath(COMPLETIONS))


def complete(program, words, cwd=None, **environment):
    """What bash's completion of `program` offers for the last of `words`
    (the words after the program's name, as bash splits them)."""
    script = ('source "$1"; shift; COMP_WORDS=("$@"); COMP_CWORD=$(($# - 1)); '
              'complete -p "$1" >/dev/null || exit 3; '
              '"$(complete -p "$1" | sed "s/.*-F \\([^ ]*\\) .*/\\1/")"; '
              'printf "%s\\n" "${COMPREPLY[@]}"')
    done = subprocess.run(["bash", "--norc", "--noprofile", "-c", script, "completion",
                           os.path.join(COMPLETIONS, program), program, *words],
                          capture_output=True, cwd=cwd, env=dict(os.environ, **environment))
    if done.returncode != 0 or done.stderr:
        return ["status %d: %s" % (done.returncode, done.stderr.decode())]
    return sorted(line for line in done.stdout.decode().split("\n") if line)


def test_options_values_zones_and_files():
    with tempfile.TemporaryDirectory() as work:
        os.mkdir(os.path.join(work, "docs"))
        for name in ("docs/satellites.xml", "docs/sources.conf", "SAT.DAT"):
            open(os.path.join(work, name), "w").close()
        cases = (
            ("arcscope-table", ["--for"], ["--format"]),
            ("arcscope-table", ["--ti"], ["--timezone"]),
            ("arcscope-table", ["--format", ""], ["csv", "json", "text"]),
            ("arcscope-table", ["--form", "j"], ["json"]),
            ("arcscope-table", ["--format", "=", "c"], ["csv"]),
            ("arcscope-table", ["--format="], ["csv", "json", "text"]),
            ("arcscope-table", ["--timezone", "Australia/Syd"], ["Australia/Sydney"]),
            ("arcscope-table", ["--timezone", "=", "Europe/Berl"], ["Europe/Berlin"]),
            ("arcscope-table", ["--timezone", "UT"], ["UTC"]),
            ("arcscope-table", ["-s", "docs/sa"], ["docs/satellites.xml"]),
            ("arcscope-table", ["--horizon", "SAT"], ["SAT.DAT"]),
            ("arcscope-table", ["--site", "43"], []),
            ("arcscope-table", ["--site", "43N,87W", "SA"], []),
            ("arcscope-chart", ["-o", "docs/so"], ["docs/sources.conf"]),
            ("arcscope-chart", ["--compass", "SA"], ["SAT.DAT"]),
            ("arcscope-chart", ["--timezone", "Australia/Syd"], ["Australia/Sydney"]),
            ("arcscope-chart", ["--", "SA"], ["SAT.DAT"]),
            ("arcscope", ["--"], ["--help", "--satellites", "--version", "--visible"]),
            ("arcscope", ["-"], ["--help", "--satellites", "--version", "--visible", "-h", "-s"]),
            ("arcscope", ["--satellites", "docs/sat"], ["docs/satellites.xml"]),
        )
        for program, words, wanted in cases:
            offered = complete(program, words, cwd=work)
            check("%s %s" % (program, " ".join(words)), offered == wanted, offered)
    with tempfile.TemporaryDirectory() as zones:
        os.makedirs(os.path.join(zones, "Mars"))
        for name in ("Mars/Olympus", "Mars/Hellas", "zone.tab"):
            open(os.path.join(zones, name), "w").close()
        offered = complete("arcscope-table", ["--timezone", "Mars/"], TZDIR=zones)
        check("the zone files of TZDIR", offered == ["Mars/Hellas", "Mars/Olympus"], offered)


def test_every_option_offered_is_in_the_help_and_the_manual_page():
    for program in ("arcscope", "arcscope-table", "arcscope-chart"):
        offered = complete(program, ["-"])
        check("%s offers its options" % program, "--version" in offered, offered)
        shown = subprocess.run([os.path.join(BUILD, program), "--help"],
                               capture_output=True).stdout.decode()
        with open(os.path.join(ROOT, "docs", program + ".1"), encoding="utf-8") as page:
            manual = page.read().replace("\\-", "-")
        for option in offered:
            check("%s --help shows %s" % (program, option),
                  re.search(r"(^|[^-\w])%s\b" % re.escape(option), shown), shown[:200])
            check("%s(1) shows %s" % (program, option),
                  re.search(r"(^|[^-\w])%s\b" % re.escape(option), manual), option)


if __name__ == "__main__":
    sys.exit(run_tests(globals()))
