#!/usr/bin/env python3
"""Whole runs of arcscope-chart: the page it draws, read back as XML and
checked against the rows it was drawn from, and the refusals of bad input."""

import os
import tempfile
import unittest

from chart_run import SMALL_FILE, SVG, golden, parse, rows_of, run_chart


def positions(root):
    return [g for g in root.iter(SVG + "g") if "position" in g.get("class", "").split()]


def linear_fit(pairs):
    """The line through (value, page length) pairs: (slope, offset)."""
    (v0, p0), (v1, p1) = pairs[0], pairs[-1]
    slope = (p1 - p0) / (v1 - v0)
    return slope, p0 - slope * v0


def axis(root, cls, coordinate):
    pairs = [(float(line.get("data-value")), float(line.get(coordinate)))
             for line in root.iter(SVG + "line") if line.get("class") == cls]
    return pairs, linear_fit(pairs)


class ChartOfAFile(unittest.TestCase):

    def chart(self, text, *args):
        with tempfile.TemporaryDirectory() as tmp:
            with open(os.path.join(tmp, "SAT.DAT"), "wb") as f:
                f.write(text)
            run = run_chart(list(args), cwd=tmp)
        self.assertEqual(run.returncode, 0, run.stderr)
        self.assertEqual(run.stderr, b"")
        return run.stdout

    def check_positions_match_rows(self, text):
        root = parse(self.chart(text))
        rows = rows_of(text)
        marks = positions(root)
        self.assertEqual(len(marks), len(rows))
        azimuths, (ax, bx) = axis(root, "azimuth-mark", "x1")
        elevations, (ay, by) = axis(root, "elevation-mark", "y1")
        # The marks themselves lie on one straight scale each.
        for value, x in azimuths:
            self.assertAlmostEqual(x, ax * value + bx, delta=0.011)
        for value, y in elevations:
            self.assertAlmostEqual(y, ay * value + by, delta=0.011)
        first, last = azimuths[0][0], azimuths[-1][0]
        for number, (row, mark) in enumerate(zip(rows, marks), start=1):
            with self.subTest(row=number):
                self.assertEqual(mark.get("data-row"), str(number))
                self.assertEqual([mark.get("data-longitude"), mark.get("data-azimuth"),
                                  mark.get("data-elevation")], row)
                longitude, azimuth, elevation = map(float, row)
                # The window may show an azimuth as one of its other turns.
                while azimuth < first:
                    azimuth += 360
                while azimuth > last:
                    azimuth -= 360
                circle = mark.find(SVG + "circle")
                self.assertAlmostEqual(float(circle.get("cx")), ax * azimuth + bx, delta=0.011)
                self.assertAlmostEqual(float(circle.get("cy")), ay * elevation + by, delta=0.011)
                hidden = elevation < 0
                self.assertEqual("hidden" in mark.get("class").split(), hidden)
                self.assertEqual(circle.get("stroke-dasharray") is not None, hidden)
                label = "".join(mark.find(SVG + "text").itertext())
                self.assertEqual(label.endswith("(HIDDEN)"), hidden)
        return root

    def test_small_file_positions_and_hidden_stretch(self):
        root = self.check_positions_match_rows(SMALL_FILE)
        arcs = [(p.get("class"), p.get("stroke-dasharray") is not None)
                for p in root.iter(SVG + "polyline")]
        self.assertEqual(arcs, [("arc in-view", False), ("arc hidden", True),
                                ("arc in-view", False)])
        # No catalogue names for rows that are not the catalogue's.
        labels = ["".join(m.find(SVG + "text").itertext()) for m in positions(root)]
        self.assertEqual(labels,
                         ["62°W", "80.5°W (HIDDEN)", "100°W (HIDDEN)", "120°W", "146°W"])
        footer = "".join(root.find(".//*[@id='footer']").itertext())
        self.assertEqual(footer, "Source: SAT.DAT · 5 positions, 2 below the horizon")

    def test_golden_sites(self):
        for case in ("default_site", "southern_site", "thirty_east"):
            with self.subTest(case=case):
                self.check_positions_match_rows(golden(case))

    def test_catalogue_rows_are_named(self):
        root = parse(self.chart(golden("default_site")))
        labels = ["".join(m.find(SVG + "text").itertext()) for m in positions(root)]
        self.assertEqual(labels[0], "62°W · EAST LIMIT · US")
        self.assertEqual(labels[19], "107.3°W · ANIK C1 · KU")
        self.assertEqual(labels[31], "146°W · WEST LIMIT · US")

    def test_a4_landscape_page_and_title(self):
        title = "DISH AZIMUTH & ELEVATION FOR: \"<SITE 1>\""
        root = parse(self.chart(SMALL_FILE, "--title", title))
        self.assertEqual(root.tag, SVG + "svg")
        self.assertEqual((root.get("width"), root.get("height"), root.get("viewBox")),
                         ("297mm", "210mm", "0 0 297 210"))
        self.assertEqual(root.find(".//*[@id='title']").text, title)
        self.assertIsNone(parse(self.chart(SMALL_FILE)).find(".//*[@id='title']"))

    def test_standard_input_and_output_file(self):
        from_file = self.chart(SMALL_FILE)
        piped = run_chart(["-"], stdin=SMALL_FILE)
        self.assertEqual(piped.returncode, 0, piped.stderr)
        self.assertEqual(piped.stdout,
                         from_file.replace(b"Source: SAT.DAT", b"Source: standard input"))
        with tempfile.TemporaryDirectory() as tmp:
            out = os.path.join(tmp, "chart.svg")
            run = run_chart(["-o", out, "-"], stdin=SMALL_FILE)
            self.assertEqual((run.returncode, run.stdout, run.stderr), (0, b"", b""))
            with open(out, "rb") as f:
                self.assertEqual(f.read(), piped.stdout)


class BadInput(unittest.TestCase):

    def refused(self, args, stdin=b"", files=None):
        """Runs in a fresh directory holding `files`; checks the refusal."""
        with tempfile.TemporaryDirectory() as tmp:
            for name, text in (files or {}).items():
                with open(os.path.join(tmp, name), "wb") as f:
                    f.write(text)
            run = run_chart(args + ["-o", "chart.svg"], stdin=stdin, cwd=tmp)
            self.assertEqual(run.returncode, 2)
            self.assertEqual(run.stdout, b"")
            self.assertFalse(os.path.exists(os.path.join(tmp, "chart.svg")))
            plain = run_chart(args, stdin=stdin, cwd=tmp)
            self.assertEqual((plain.returncode, plain.stdout), (2, b""))
            self.assertEqual(plain.stderr, run.stderr)
            return run.stderr.decode()

    def test_each_refusal_names_the_file_the_line_and_the_reason(self):
        bad_line = SMALL_FILE.replace(b" 100           250.5        -20 ",
                                      b" 100           250.5")
        cases = [
            ([], None, "arcscope-chart: SAT.DAT: No such file or directory\n"),
            (["old.dat"], {"SAT.DAT": SMALL_FILE},
             "arcscope-chart: old.dat: No such file or directory\n"),
            ([], {"SAT.DAT": b""}, "arcscope-chart: SAT.DAT: the file is empty\n"),
            ([], {"SAT.DAT": bad_line},
             "arcscope-chart: SAT.DAT: line 3: expected 3 numbers, found 2\n"),
            (["x.dat"], {"x.dat": b"62 144.5 33.9\n62 abc 1\n"},
             "arcscope-chart: x.dat: line 2: \"abc\" is not a number\n"),
            ([], {"SAT.DAT": SMALL_FILE + b"\r\n"},
             "arcscope-chart: SAT.DAT: line 6: an empty line, not 3 numbers\n"),
            (["."], None, "arcscope-chart: .: Is a directory\n"),
        ]
        for args, files, message in cases:
            with self.subTest(message=message):
                self.assertEqual(self.refused(args, files=files), message)

    def test_standard_input_is_named_as_such(self):
        self.assertEqual(self.refused(["-"]), "arcscope-chart: standard input: the file is empty\n")
        self.assertEqual(self.refused(["-"], stdin=b"1 2 3\r\n4 5 6 7\r\n"),
                         "arcscope-chart: standard input: line 2: expected 3 numbers, found 4\n")

    def test_bad_command_line(self):
        self.assertEqual(self.refused(["--colour"]),
                         "arcscope-chart: unknown option --colour\nTry 'arcscope-chart --help'.\n")
        run = run_chart(["--help"])
        self.assertEqual(run.returncode, 0)
        self.assertTrue(
            run.stdout.startswith(b"Usage: arcscope-chart [--title TEXT] [-o FILE] [-s LIST] [RESULTS]\n"))


if __name__ == "__main__":
    unittest.main()
