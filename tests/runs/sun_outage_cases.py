#!/usr/bin/env python3
"""Whole runs of arcscope-table --sun-outage: the outage windows of the
default site in every format, how the dish size moves them, and the
refusals."""

import csv
import io
import json
import os
import subprocess
import tempfile
import unittest
from datetime import date, time

TABLE = os.environ.get("ARCSCOPE_TABLE", "build/arcscope-table")
SITE = ["--site-dm", "43.02N,87.55W"]
COLUMNS = ["position", "name", "season", "first_day", "last_day", "peak_day", "peak_utc",
           "max_minutes"]


def run(*args):
    return subprocess.run([TABLE, *args], capture_output=True, timeout=120)


def west(position):
    """A position such as 97.0W as degrees west."""
    value = float(position[:-1])
    return value if position.endswith("W") else -value


def rows_of(*args):
    result = run(*SITE, "--sun-outage", "2027", "--format", "csv", *args)
    assert result.returncode == 0, result.stderr
    reader = csv.DictReader(io.StringIO(result.stdout.decode()))
    assert reader.fieldnames == COLUMNS, reader.fieldnames
    return list(reader)


def by_season(rows):
    """{(position, name): {season: row}}: two names may share a position."""
    table = {}
    for row in rows:
        key = (row["position"], row["name"])
        table.setdefault(key, {})
        assert row["season"] not in table[key], row
        table[key][row["season"]] = row
    return table


def peak_minutes(row):
    hours, minutes = row["peak_utc"].split(":")
    return int(hours) * 60 + int(minutes)


class DefaultSite(unittest.TestCase):

    @classmethod
    def setUpClass(cls):
        cls.rows = rows_of()
        cls.seasons = by_season(cls.rows)
        installer = run(*SITE, "--format", "csv", "--magnetic-variation", "0")
        assert installer.returncode == 0, installer.stderr
        cls.visible = [(r["position"], r["name"])
                       for r in csv.DictReader(io.StringIO(installer.stdout.decode()))
                       if r["visible"] == "yes"]

    def test_every_visible_position_has_one_spring_and_one_autumn_window(self):
        self.assertEqual(list(self.seasons), self.visible)
        for position, seasons in self.seasons.items():
            with self.subTest(position=position):
                self.assertEqual(sorted(seasons), ["autumn", "spring"])
                self.assertEqual([r["season"] for r in self.rows
                                  if (r["position"], r["name"]) == position], ["spring", "autumn"])

    def test_windows_fall_around_the_equinoxes_and_last_a_few_days(self):
        for position, seasons in self.seasons.items():
            for season, (earliest, latest) in {
                    "spring": (date(2027, 2, 20), date(2027, 3, 31)),
                    "autumn": (date(2027, 9, 20), date(2027, 10, 31))}.items():
                with self.subTest(position=position, season=season):
                    row = seasons[season]
                    first, last, peak = (date.fromisoformat(row[k])
                                         for k in ("first_day", "last_day", "peak_day"))
                    self.assertTrue(earliest <= first <= peak <= last <= latest, row)
                    self.assertTrue(3 <= (last - first).days + 1 <= 9, row)
                    time.fromisoformat(row["peak_utc"])
                    minutes = float(row["max_minutes"])
                    self.assertTrue(5.0 <= minutes <= 12.0, row)
                    self.assertEqual(row["max_minutes"], "%.1f" % minutes)

    def test_peak_times_move_with_the_satellites_longitude(self):
        # The Sun crosses the arc from east to west at 15 degrees an hour; a
        # satellite farther west has its outage later, by about 4 minutes a
        # degree seen from the site (more at the ends of the arc).
        for season in ("spring", "autumn"):
            peaks = [(west(p), peak_minutes(s[season])) for (p, _), s in self.seasons.items()]
            peaks.sort()
            for (w0, m0), (w1, m1) in zip(peaks, peaks[1:]):
                if w1 > w0:
                    self.assertGreater(m1, m0, (season, w0, w1))
            (w0, m0), (w1, m1) = peaks[0], peaks[-1]
            self.assertTrue(3.0 < (m1 - m0) / (w1 - w0) < 5.5, peaks)

    def test_a_smaller_dish_has_longer_outages_and_a_larger_one_shorter(self):
        small = by_season(rows_of("--dish", "0.45"))
        large = by_season(rows_of("--dish", "1.8", "--ghz", "12"))
        for position, seasons in self.seasons.items():
            for season, row in seasons.items():
                with self.subTest(position=position, season=season):
                    s, l = small[position][season], large[position][season]
                    self.assertGreater(float(s["max_minutes"]), float(row["max_minutes"]))
                    self.assertLess(float(l["max_minutes"]), float(row["max_minutes"]))
                    self.assertLessEqual(s["first_day"], row["first_day"])
                    self.assertGreaterEqual(s["last_day"], row["last_day"])
                    self.assertEqual(s["peak_day"], row["peak_day"])


class Horizon(unittest.TestCase):

    def test_only_the_positions_above_the_horizon_get_rows(self):
        # From 40N 10E the western half of the built-in arc is out of sight.
        site = ["--site", "40N,10E"]
        result = run(*site, "--sun-outage", "2027", "--format", "csv")
        self.assertEqual(result.returncode, 0, result.stderr)
        rows = list(csv.DictReader(io.StringIO(result.stdout.decode())))
        installer = run(*site, "--format", "csv", "--magnetic-variation", "0")
        visible = [(r["position"], r["name"])
                   for r in csv.DictReader(io.StringIO(installer.stdout.decode()))
                   if r["visible"] == "yes"]
        self.assertTrue(0 < len(visible) < 32, visible)
        self.assertEqual(list(by_season(rows)), visible)


class Formats(unittest.TestCase):

    def test_json_carries_the_same_rows_and_the_head(self):
        csv_rows = rows_of()
        result = run(*SITE, "--sun-outage", "2027", "--format", "json")
        self.assertEqual(result.returncode, 0, result.stderr)
        document = json.loads(result.stdout)
        self.assertEqual({k: document[k] for k in ("year", "dish_metres", "gigahertz",
                                                   "outage_angle")},
                         {"year": 2027, "dish_metres": 0.9, "gigahertz": 12, "outage_angle": 1.22})
        self.assertEqual((document["latitude"], document["longitude"]), (43.0333, -87.9167))
        rows = document["rows"]
        self.assertEqual([list(r) for r in rows][0], COLUMNS)
        self.assertEqual([{k: str(v) for k, v in r.items()} for r in rows], csv_rows)

    def test_text_names_the_site_the_dish_the_angle_and_the_method(self):
        result = run(*SITE, "--sun-outage", "2027")
        self.assertEqual(result.returncode, 0, result.stderr)
        text = result.stdout.decode()
        head = text.split("\n\n")[0]
        self.assertIn("SUN OUTAGES 2027 FOR 43.0333N 87.9167W", head)
        self.assertIn("Dish 0.9 m at 12 GHz", head)
        self.assertIn("Outage angle 1.22 degrees", head)
        self.assertIn("ephemeris", head)
        for line in text.splitlines():
            self.assertLessEqual(len(line), 80, line)
        self.assertEqual(sum(1 for line in text.splitlines() if "spring" in line),
                         sum(1 for r in csv_rows_cache() if r["season"] == "spring"))

    def test_output_file(self):
        with tempfile.TemporaryDirectory() as tmp:
            path = os.path.join(tmp, "outages.csv")
            result = run(*SITE, "--sun-outage", "2027", "--format", "csv", "-o", path)
            self.assertEqual(result.returncode, 0, result.stderr)
            self.assertEqual(result.stdout, b"")
            with open(path, newline="") as f:
                self.assertEqual(list(csv.DictReader(f)), csv_rows_cache())


_cache = []


def csv_rows_cache():
    if not _cache:
        _cache.append(rows_of())
    return _cache[0]


class Refusals(unittest.TestCase):

    def test_bad_arguments_exit_2_naming_the_option(self):
        cases = [
            (["--sun-outage", "1949"], "--sun-outage"),
            (["--sun-outage", "2101"], "--sun-outage"),
            (["--sun-outage", "2027.5"], "--sun-outage"),
            (["--sun-outage", ""], "--sun-outage"),
            (["--sun-outage", "2027", "--dish", "0"], "--dish"),
            (["--sun-outage", "2027", "--dish", "-1"], "--dish"),
            (["--sun-outage", "2027", "--dish", "big"], "--dish"),
            (["--sun-outage", "2027", "--ghz", "0"], "--ghz"),
            (["--sun-outage", "2027", "--ghz", "nan"], "--ghz"),
            (["--sun-outage", "2027", "--dish", "0.05", "--ghz", "1"], "--dish"),
            (["--dish", "0.9"], "--dish"),
            (["--ghz", "11.7"], "--ghz"),
            (["--sun-outage", "2027", "--date", "2027-03-01"], "--date"),
            (["--sun-outage", "2027", "--magnetic-variation", "3W"], "--magnetic-variation"),
        ]
        for args, named in cases:
            with self.subTest(args=args):
                result = run(*SITE, *args)
                self.assertEqual(result.returncode, 2, result)
                self.assertEqual(result.stdout, b"")
                self.assertIn(named.encode(), result.stderr.splitlines()[0])

    def test_years_at_the_ends_of_the_range_are_taken(self):
        for year in ("1950", "2100"):
            with self.subTest(year=year):
                result = run(*SITE, "--sun-outage", year, "--format", "csv")
                self.assertEqual(result.returncode, 0, result.stderr)
                self.assertIn((year + "-03-0").encode(), result.stdout)


if __name__ == "__main__":
    unittest.main(verbosity=2)
