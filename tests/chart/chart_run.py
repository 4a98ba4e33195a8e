"""What the chart scripts share: running arcscope-chart, the results files
they chart, and reading the page back as XML. The checks and the tally are
the whole-run harness's, with the chart as the program under test."""

import os
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "runs"))
import harness  # noqa: E402

PROGRAM = os.path.abspath(os.environ.get("ARCSCOPE_CHART", "build/arcscope-chart"))
harness.PROGRAM = PROGRAM
GOLDEN = os.path.join(HERE, "..", "runs", "golden")
SVG = "{http://www.w3.org/2000/svg}"

# A small results file as the run writes it: CR LF, 14-column zones, and
# two positions below the horizon.
SMALL_FILE = (b" 62            200           10 \r\n"
              b" 80.5          230.25       -.5 \r\n"
              b" 100           250.5        -20 \r\n"
              b" 120           255           3.25 \r\n"
              b" 146           262.4         45 \r\n")


def golden(name):
    with open(os.path.join(GOLDEN, name + ".satdat"), "rb") as f:
        return f.read()


def run_chart(args, stdin=b"", cwd=None, **streams):
    if not streams:
        streams = {"capture_output": True}
    return subprocess.run([PROGRAM] + args, input=stdin, cwd=cwd, timeout=60, **streams)


def chart_in(files, args, stdin=b""):
    """Runs in a fresh directory holding `files` (name to bytes)."""
    with tempfile.TemporaryDirectory() as tmp:
        for name, text in files.items():
            with open(os.path.join(tmp, name), "wb") as f:
                f.write(text)
        return run_chart(args, stdin=stdin, cwd=tmp)


def rows_of(text):
    """The rows of a results file as the three number texts of each line."""
    return [line.split() for line in text.decode().splitlines()]


def parse(svg_bytes):
    return ET.fromstring(svg_bytes)


def positions(root):
    return [g for g in root.iter(SVG + "g") if "position" in g.get("class", "").split()]


def labels(root):
    return ["".join(g.find(SVG + "text").itertext()) for g in positions(root)]
