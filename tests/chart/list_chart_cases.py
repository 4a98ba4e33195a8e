#!/usr/bin/env python3
"""The chart of a run made with a satellite list: arcscope --satellites writes
SAT.DAT, and arcscope-chart --satellites labels its rows from the same list."""

import os
import shutil
import subprocess
import sys
import tempfile

from chart_run import labels, parse, run_chart
from harness import check, run_tests

ARCSCOPE = os.path.abspath(os.environ.get("ARCSCOPE", "build/arcscope"))
DOCS_XML = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "docs",
                        "satellites.xml")


def listed_run(*args):
    """A fresh directory with the documented satellites.xml, and SAT.DAT of
    the default site written by arcscope with `args`."""
    directory = tempfile.mkdtemp()
    shutil.copy(DOCS_XML, os.path.join(directory, "satellites.xml"))
    done = subprocess.run([ARCSCOPE, *args], input=b"N\r\nSITE 1\r\n0\r\n0\r\n", cwd=directory,
                          capture_output=True, timeout=60)
    check("arcscope %s" % " ".join(args), done.returncode == 0, done.stderr)
    return directory


def chart_labels(directory, args):
    run = run_chart(args, cwd=directory)
    check("chart %s" % " ".join(args), run.returncode == 0, run.stderr)
    return labels(parse(run.stdout)) if run.returncode == 0 else []


def test_rows_are_labelled_from_the_list():
    directory = listed_run("--satellites", "satellites.xml")
    shown = chart_labels(directory, ["--satellites", "satellites.xml"])
    check("labels from the list", shown == [
        "42°E · Türksat 4A · KU (HIDDEN)",
        "19.2°E · Astra 1N/1P · KU/KA (HIDDEN)",
        "30°W · Hispasat 30W-6 · C/KU",
        "61.5°W · EchoStar 16 · KU",
        "97°W · Galaxy 19 · KU",
        "103°W · SES-3 & Star One C3 · C/KU",
        "107.3°W · Anik F1R/G1 · KU",
        # Two satellites at one position, in the list's order.
        "139°W · AMC 8 (139.0W) · C",
        "139°W · C-band AMC 8 · C",
    ], shown)
    shutil.rmtree(directory)


def test_visible_rows_keep_their_labels():
    directory = listed_run("-s", "satellites.xml", "--visible")
    shown = chart_labels(directory, ["-s", "satellites.xml"])
    check("visible rows", shown[:2] == ["30°W · Hispasat 30W-6 · C/KU",
                                        "61.5°W · EchoStar 16 · KU"], shown)
    shutil.rmtree(directory)


def test_rows_the_list_has_not_show_their_longitude():
    directory = listed_run()
    with open(os.path.join(directory, "few.txt"), "wb") as f:
        f.write(b"62W The east end | US\n")
    shown = chart_labels(directory, ["--satellites=few.txt"])
    check("unlisted rows", shown[:2] == ["62°W · The east end · US", "69°W"], shown)
    shutil.rmtree(directory)


def test_a_bad_list_is_refused():
    directory = listed_run()
    with open(os.path.join(directory, "bad.txt"), "wb") as f:
        f.write(b"97W fine\n97 Galaxy\n")
    for name, message in (("bad.txt", b"bad.txt:2: position 97 needs its hemisphere letter: "
                                      b"97.0W, 19.2E"),
                          ("none.xml", b"none.xml: No such file or directory")):
        run = run_chart(["-s", name, "-o", "chart.svg"], cwd=directory)
        check("refused " + name, run.returncode == 2 and
              run.stderr == b"arcscope-chart: " + message + b"\n" and
              not os.path.exists(os.path.join(directory, "chart.svg")), run.stderr)
    shutil.rmtree(directory)


if __name__ == "__main__":
    sys.exit(run_tests(globals()))
