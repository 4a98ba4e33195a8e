#!/usr/bin/env python3
"""Whole runs of arcscope-chart: the page it draws, read back as XML and
checked against the rows it was drawn from, and the refusals of bad input."""

import os
import resource
import stat
import subprocess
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
                         "arcscope-chart: unrecognized option '--colour'\n"
                         "Try 'arcscope-chart --help' for more information.\n")
        run = run_chart(["--help"])
        self.assertEqual(run.returncode, 0)
        self.assertTrue(
            run.stdout.startswith(b"Usage: arcscope-chart [--title TEXT] [-o FILE] [-s LIST] [RESULTS]\n"))
        run = run_chart(["--version"])
        self.assertEqual((run.returncode, run.stdout), (0, b"arcscope-chart 1.0.0\n"))


NOBODY = ["setpriv", "--reuid=65534", "--regid=65534", "--clear-groups"]


def run_limited(args, cwd=None, stdin=b"", stdout=None, stderr=None, preexec=None):
    return subprocess.run([os.path.abspath(os.environ.get("ARCSCOPE_CHART",
                                                          "build/arcscope-chart"))] + args,
                          input=stdin, cwd=cwd, timeout=60, preexec_fn=preexec,
                          stdout=stdout if stdout is not None else subprocess.PIPE,
                          stderr=stderr if stderr is not None else subprocess.PIPE)


class HostileSurroundings(unittest.TestCase):

    def test_standard_output_named_as_the_output(self):
        # /dev/stdout into a pipe: the link in /proc names a pipe, not a path.
        run = run_limited(["-o", "/dev/stdout", "-"], stdin=SMALL_FILE)
        self.assertEqual(run.returncode, 0, run.stderr)
        self.assertEqual(run.stdout, run_limited(["-"], stdin=SMALL_FILE).stdout)

    def test_input_is_bounded(self):
        # /dev/zero never ends and has no line end; under a memory limit the
        # tool must still answer at once.
        limit = lambda: resource.setrlimit(resource.RLIMIT_AS, (256 << 20, 256 << 20))
        run = run_limited(["/dev/zero"], preexec=limit)
        self.assertEqual((run.returncode, run.stdout), (2, b""))
        self.assertEqual(run.stderr,
                         b"arcscope-chart: /dev/zero: line 1: longer than 255 characters\n")
        many = b" 62            200           10 \r\n" * 1000000
        run = run_limited(["-"], stdin=many)
        self.assertEqual((run.returncode, run.stdout), (2, b""))
        self.assertEqual(run.stderr,
                         b"arcscope-chart: standard input: line 5001: more than 5000 lines\n")

    def test_the_input_is_never_the_output(self):
        with tempfile.TemporaryDirectory() as tmp:
            with open(os.path.join(tmp, "SAT.DAT"), "wb") as f:
                f.write(SMALL_FILE)
            os.symlink("SAT.DAT", os.path.join(tmp, "link.svg"))
            for args in (["-o", "SAT.DAT"], ["-o", "link.svg"], ["-o", "./SAT.DAT", "-"]):
                with self.subTest(args=args):
                    stdin = open(os.path.join(tmp, "SAT.DAT"), "rb")
                    run = subprocess.run([os.path.abspath(os.environ.get(
                        "ARCSCOPE_CHART", "build/arcscope-chart"))] + args, stdin=stdin,
                        cwd=tmp, capture_output=True, timeout=60)
                    stdin.close()
                    self.assertEqual(run.returncode, 2, run.stderr)
                    self.assertIn(b"the output would overwrite the input", run.stderr)
                    with open(os.path.join(tmp, "SAT.DAT"), "rb") as f:
                        self.assertEqual(f.read(), SMALL_FILE)

    def test_help_and_usage_check_their_writes(self):
        with open("/dev/full", "wb") as full:
            for argument in ("--help", "--version"):
                run = run_limited([argument], stdout=full)
                self.assertEqual(run.returncode, 1)
                self.assertIn(b"standard output: No space left on device", run.stderr)
            run = run_limited(["--colour"], stderr=full)
            self.assertEqual(run.returncode, 1)
            run = run_limited(["-"], stdin=SMALL_FILE, stdout=full)
            self.assertEqual(run.returncode, 1)

    def test_output_replaced_whole_or_not_at_all(self):
        with tempfile.TemporaryDirectory() as tmp:
            out = os.path.join(tmp, "chart.svg")
            with open(out, "wb") as f:
                f.write(b"old chart")
            os.chmod(out, 0o640)
            # A file-size limit below the chart's size fails the write.
            limit = lambda: resource.setrlimit(resource.RLIMIT_FSIZE, (4096, 4096))
            run = run_limited(["-o", out, "-"], stdin=SMALL_FILE, preexec=limit)
            self.assertEqual(run.returncode, 1, run.stderr)
            self.assertIn(b"chart.svg: File too large", run.stderr)
            with open(out, "rb") as f:
                self.assertEqual(f.read(), b"old chart")
            self.assertEqual(os.listdir(tmp), ["chart.svg"])
            run = run_limited(["-o", out, "-"], stdin=SMALL_FILE)
            self.assertEqual(run.returncode, 0, run.stderr)
            with open(out, "rb") as f:
                self.assertTrue(f.read().startswith(b"<?xml"))
            self.assertEqual(stat.S_IMODE(os.stat(out).st_mode), 0o640)
            self.assertEqual(os.listdir(tmp), ["chart.svg"])
        # A device is written, never replaced.
        run = run_limited(["-o", "/dev/null", "-"], stdin=SMALL_FILE)
        self.assertEqual(run.returncode, 0, run.stderr)
        self.assertTrue(stat.S_ISCHR(os.stat("/dev/null").st_mode))

    @unittest.skipUnless(os.geteuid() == 0, "needs root to act as user nobody")
    def test_links_and_files_planted_in_a_shared_directory_are_refused(self):
        with tempfile.TemporaryDirectory() as tmp:
            os.chmod(tmp, 0o1777)
            victim = os.path.join(tmp, "victim")
            with open(victim, "wb") as f:
                f.write(b"theirs")
            os.chown(victim, 65534, 65534)
            subprocess.run(NOBODY + ["ln", "-s", victim, "link.svg"], cwd=tmp, check=True)
            subprocess.run(NOBODY + ["sh", "-c", "printf theirs > planted.svg"], cwd=tmp,
                           check=True)
            for name in ("link.svg", "planted.svg"):
                with self.subTest(output=name):
                    run = run_limited(["-o", name, "-"], cwd=tmp, stdin=SMALL_FILE)
                    self.assertEqual(run.returncode, 1, run.stderr)
                    reason = {"link.svg": b"a link in a shared directory that belongs to "
                                          b"someone else; not followed",
                              "planted.svg": b"Permission denied"}[name]
                    self.assertEqual(run.stderr,
                                     b"arcscope-chart: " + name.encode() + b": " + reason + b"\n")
            with open(victim, "rb") as f:
                self.assertEqual(f.read(), b"theirs")
            with open(os.path.join(tmp, "planted.svg"), "rb") as f:
                self.assertEqual(f.read(), b"theirs")
            self.assertTrue(os.path.islink(os.path.join(tmp, "link.svg")))
            # A link of one's own is followed, and its target replaced.
            with open(os.path.join(tmp, "mine.svg"), "wb") as f:
                f.write(b"old")
            os.symlink("mine.svg", os.path.join(tmp, "own-link.svg"))
            run = run_limited(["-o", "own-link.svg", "-"], cwd=tmp, stdin=SMALL_FILE)
            self.assertEqual(run.returncode, 0, run.stderr)
            self.assertTrue(os.path.islink(os.path.join(tmp, "own-link.svg")))
            with open(os.path.join(tmp, "mine.svg"), "rb") as f:
                self.assertTrue(f.read().startswith(b"<?xml"))


if __name__ == "__main__":
    unittest.main()
