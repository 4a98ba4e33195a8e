#!/usr/bin/env python3
"""The chart of a run made with a satellite list: arcscope --satellites writes
SAT.DAT, and arcscope-chart --satellites labels its rows from the same list."""

import os
import subprocess
import tempfile
import unittest

from chart_run import SVG, parse, run_chart

ARCSCOPE = os.environ.get("ARCSCOPE", "build/arcscope")
DOCS_XML = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "docs",
                        "satellites.xml")


def labels(svg):
    return ["".join(g.find(SVG + "text").itertext()) for g in parse(svg).iter(SVG + "g")
            if "position" in g.get("class", "").split()]


class ChartOfAListedRun(unittest.TestCase):

    def setUp(self):
        self.tmp = tempfile.TemporaryDirectory()
        self.dir = self.tmp.name
        with open(DOCS_XML, "rb") as f, open(os.path.join(self.dir, "satellites.xml"), "wb") as g:
            g.write(f.read())

    def tearDown(self):
        self.tmp.cleanup()

    def arcscope(self, *args):
        done = subprocess.run([os.path.abspath(ARCSCOPE), *args], input=b"N\r\nSITE 1\r\n0\r\n0\r\n",
                              cwd=self.dir, capture_output=True, timeout=60)
        self.assertEqual(done.returncode, 0, done.stderr)

    def test_rows_are_labelled_from_the_list(self):
        self.arcscope("--satellites", "satellites.xml")
        run = run_chart(["--satellites", "satellites.xml"], cwd=self.dir)
        self.assertEqual(run.returncode, 0, run.stderr)
        self.assertEqual(labels(run.stdout), [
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
        ])

    def test_visible_rows_keep_their_labels(self):
        self.arcscope("-s", "satellites.xml", "--visible")
        run = run_chart(["-s", "satellites.xml"], cwd=self.dir)
        self.assertEqual(run.returncode, 0, run.stderr)
        self.assertEqual(labels(run.stdout)[:2],
                         ["30°W · Hispasat 30W-6 · C/KU", "61.5°W · EchoStar 16 · KU"])

    def test_rows_the_list_has_not_show_their_longitude(self):
        self.arcscope()
        with open(os.path.join(self.dir, "few.txt"), "wb") as f:
            f.write(b"62W The east end | US\n")
        run = run_chart(["--satellites=few.txt"], cwd=self.dir)
        self.assertEqual(run.returncode, 0, run.stderr)
        shown = labels(run.stdout)
        self.assertEqual(shown[:2], ["62°W · The east end · US", "69°W"])

    def test_a_bad_list_is_refused(self):
        self.arcscope()
        with open(os.path.join(self.dir, "bad.txt"), "wb") as f:
            f.write(b"97W fine\n97 Galaxy\n")
        for name, message in (("bad.txt", b"bad.txt:2: position 97 needs its hemisphere letter: "
                                          b"97.0W, 19.2E"),
                              ("none.xml", b"none.xml: No such file or directory")):
            with self.subTest(name=name):
                run = run_chart(["-s", name, "-o", "chart.svg"], cwd=self.dir)
                self.assertEqual(run.returncode, 2)
                self.assertEqual(run.stderr, b"arcscope-chart: " + message + b"\n")
                self.assertFalse(os.path.exists(os.path.join(self.dir, "chart.svg")))


if __name__ == "__main__":
    unittest.main()
