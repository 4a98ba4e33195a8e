"""What the chart scripts share: running arcscope-chart, the results files
they chart, and reading the page back as XML."""

import os
import subprocess
import xml.etree.ElementTree as ET

PROGRAM = os.environ.get("ARCSCOPE_CHART", "build/arcscope-chart")
GOLDEN = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "runs", "golden")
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


def run_chart(args, stdin=b"", cwd=None):
    return subprocess.run([os.path.abspath(PROGRAM)] + args, input=stdin, capture_output=True,
                          cwd=cwd, timeout=60)


def rows_of(text):
    """The rows of a results file as the three number texts of each line."""
    return [line.split() for line in text.decode().splitlines()]


def parse(svg_bytes):
    return ET.fromstring(svg_bytes)
