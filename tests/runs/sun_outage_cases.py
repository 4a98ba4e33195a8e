#!/usr/bin/env python3
"""Whole runs of arcscope-table --sun-outage: the outage windows of the
default site in every format (its rows kept as a golden file), how the dish
size moves them, the positions above the horizon, and the refusals."""

import csv
import io
import json
import os
import subprocess
import sys
import tempfile
from datetime import date, time

from harness import check, run_tests

TABLE = os.environ.get("ARCSCOPE_TABLE", "build/arcscope-table")
HERE = os.path.dirname(os.path.abspath(__file__))
SITE = ["--site-dm", "43.02N,87.55W"]
COLUMNS = ["position", "name", "season", "first_day", "last_day", "peak_day", "peak_utc",
           "max_minutes"]
SEASONS = {"march": (date(2027, 2, 20), date(2027, 3, 31)),
           "september": (date(2027, 9, 20), date(2027, 10, 31))}


def run(*args, zone="UTC"):
    """The table's run; its default zone is the TZ environment's."""
    return subprocess.run([TABLE, *args], capture_output=True, timeout=120,
                          env=dict(os.environ, TZ=zone))


def west(position):
    """A position such as 97.0W as degrees west."""
    value = float(position[:-1])
    return value if position.endswith("W") else -value


def csv_rows(result):
    reader = csv.DictReader(io.StringIO(result.stdout.decode()))
    return reader.fieldnames, list(reader)


_rows = {}


def rows_of(*args):
    """The CSV rows of the default site in 2027 with the arguments, the
    first eight columns only."""
    if args not in _rows:
        result = run(*SITE, "--sun-outage", "2027", "--format", "csv",
                     *args)
        fields, rows = csv_rows(result)
        check("csv of %s: status 0 and the columns" % (args,),
              result.returncode == 0 and fields[:8] == COLUMNS, result.stderr or fields)
        _rows[args] = [{k: r[k] for k in COLUMNS} for r in rows]
    return _rows[args]


def by_season(rows):
    """{(position, name): {season: row}}: two names may share a position."""
    table = {}
    for row in rows:
        table.setdefault((row["position"], row["name"]), {})[row["season"]] = row
    return table


def peak_minutes(row):
    hours, minutes = row["peak_utc"].split(":")
    return int(hours) * 60 + int(minutes)


def visible_positions(*site):
    installer = run(*site, "--format", "csv", "--magnetic-variation", "0")
    _, rows = csv_rows(installer)
    return [(r["position"], r["name"]) for r in rows if r["visible"] == "yes"]


def test_the_default_site_gives_its_known_rows():
    with open(os.path.join(HERE, "golden", "default_site_outages_2027.csv"), newline="") as f:
        known = list(csv.DictReader(f))
    rows = rows_of()
    check("the default site's 64 rows as kept", rows == known,
          [(a, b) for a, b in zip(rows, known) if a != b][:3] or len(rows))


def test_every_visible_position_has_a_march_and_a_september_window():
    rows = rows_of()
    seasons = by_season(rows)
    check("the visible positions in order", list(seasons) == visible_positions(*SITE))
    in_order = [r["season"] for r in rows] == ["march", "september"] * (len(rows) // 2)
    check("march then september for each", in_order, [r["season"] for r in rows][:4])
    for position, windows in seasons.items():
        for season, (earliest, latest) in SEASONS.items():
            row = windows.get(season)
            if row is None:
                check("%s has a %s window" % (position, season), False)
                continue
            first, last, peak = (date.fromisoformat(row[k])
                                 for k in ("first_day", "last_day", "peak_day"))
            minutes = float(row["max_minutes"])
            time.fromisoformat(row["peak_utc"])
            check("%s %s: days around the equinox, 5 to 12 minutes" % (position, season),
                  earliest <= first <= peak <= last <= latest
                  and 3 <= (last - first).days + 1 <= 9 and 5.0 <= minutes <= 12.0
                  and row["max_minutes"] == "%.1f" % minutes, row)


def test_peak_times_move_with_the_satellites_longitude():
    # The Sun crosses the arc from east to west at 15 degrees an hour; a
    # satellite farther west has its outage later, by about 4 minutes a
    # degree seen from the site (more at the ends of the arc).
    seasons = by_season(rows_of())
    for season in SEASONS:
        peaks = sorted((west(p), peak_minutes(s[season])) for (p, _), s in seasons.items())
        later = all(m1 > m0 for (w0, m0), (w1, m1) in zip(peaks, peaks[1:]) if w1 > w0)
        (w0, m0), (w1, m1) = peaks[0], peaks[-1]
        check("%s: later to the west, 3 to 5.5 minutes a degree" % season,
              later and 3.0 < (m1 - m0) / (w1 - w0) < 5.5, peaks)


def test_a_smaller_dish_has_longer_outages_and_a_larger_one_shorter():
    usual = by_season(rows_of())
    small = by_season(rows_of("--dish", "0.45"))
    large = by_season(rows_of("--dish", "1.8", "--ghz", "12"))
    for position, seasons in usual.items():
        for season, row in seasons.items():
            s, l = small[position][season], large[position][season]
            check("%s %s: the dish moves the minutes and days, not the peak" % (position, season),
                  float(s["max_minutes"]) > float(row["max_minutes"]) > float(l["max_minutes"])
                  and s["first_day"] <= row["first_day"] and s["last_day"] >= row["last_day"]
                  and s["peak_day"] == row["peak_day"], (s, row, l))


def test_only_the_positions_above_the_horizon_get_rows():
    # From 40N 10E the western half of the built-in arc is out of sight.
    site = ["--site", "40N,10E"]
    result = run(*site, "--sun-outage", "2027", "--format", "csv")
    _, rows = csv_rows(result)
    visible = visible_positions(*site)
    check("40N 10E: some positions", result.returncode == 0 and 0 < len(visible) < 32, visible)
    check("40N 10E: the visible ones", list(by_season(rows)) == visible)


def test_json_carries_the_same_rows_and_the_head():
    result = run(*SITE, "--sun-outage", "2027", "--format", "json")
    document = json.loads(result.stdout)
    head = {k: document[k] for k in ("year", "dish_metres", "gigahertz", "outage_angle")}
    check("json head", result.returncode == 0 and head == {
        "year": 2027, "dish_metres": 0.9, "gigahertz": 12, "outage_angle": 1.22}
        and (document["latitude"], document["longitude"]) == (43.0333, -87.9167), document)
    rows = [{k: str(r[k]) for k in COLUMNS} for r in document["rows"]]
    check("json rows are the csv rows", list(document["rows"][0])[:8] == COLUMNS
          and rows == rows_of())


def test_text_names_the_site_the_dish_the_angle_and_the_method():
    result = run(*SITE, "--sun-outage", "2027")
    text = result.stdout.decode()
    head = text.split("\n\n")[0]
    for words in ("SUN OUTAGES 2027 FOR 43.0333N 87.9167W", "Dish 0.9 m at 12 GHz",
                  "Outage angle 1.22 degrees", "ERFA",
                  "the windows around the March and September equinoxes"):
        check("text head: " + words, result.returncode == 0 and words in head, head)
    check("text within 80 columns", all(len(line) <= 80 for line in text.splitlines()))
    lines = [line for line in text.splitlines() if " march " in line]
    check("text has the march rows", len(lines) == 32, len(lines))


def test_output_file():
    with tempfile.TemporaryDirectory() as tmp:
        path = os.path.join(tmp, "outages.csv")
        result = run(*SITE, "--sun-outage", "2027", "--format", "csv",
                     "-o", path)
        with open(path, newline="") as f:
            rows = [{k: r[k] for k in COLUMNS} for r in csv.DictReader(f)]
        check("-o writes the table and nothing to stdout",
              result.returncode == 0 and result.stdout == b"" and rows == rows_of(), result)


def test_bad_arguments_exit_2_naming_the_option():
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
        result = run(*SITE, *args)
        check("%s: status 2 naming %s" % (args, named),
              result.returncode == 2 and result.stdout == b""
              and named.encode() in result.stderr.splitlines()[0], result)


def test_years_at_the_ends_of_the_range_are_taken():
    for year in ("1950", "2100"):
        result = run(*SITE, "--sun-outage", year, "--format", "csv")
        check("year %s" % year, result.returncode == 0 and (year + "-03-0").encode()
              in result.stdout, result.stderr)


if __name__ == "__main__":
    sys.exit(run_tests(globals()))
