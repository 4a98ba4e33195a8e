#!/usr/bin/env python3
"""Whole runs of arcscope-table --sun-outage: the outage windows of the
default site in every format (its rows kept as a golden file), how the dish
size moves them, the positions above the horizon, and the refusals."""

import csv
import io
import json
import os
import shutil
import subprocess
import sys
import tempfile
from datetime import date, time, timedelta

from harness import check, run_tests

TABLE = os.environ.get("ARCSCOPE_TABLE", "build/arcscope-table")
HERE = os.path.dirname(os.path.abspath(__file__))
SITE = ["--site-dm", "43.02N,87.55W"]
COLUMNS = ["position", "name", "season", "first_day", "last_day", "peak_day", "peak_utc",
           "max_minutes"]
# A list of one position, written in the test's scratch directory.
SCRATCH = tempfile.mkdtemp(prefix="arcscope-sun-")
LIST_156E = os.path.join(SCRATCH, "156E.txt")
LIST_19_2E = os.path.join(SCRATCH, "19.2E.txt")
for position in ("156E", "19E", "19.2E"):
    with open(os.path.join(SCRATCH, position + ".txt"), "w") as f:
        f.write("%s Test %s\n" % (position, position))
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



def test_the_earth_model_of_the_figures():
    # --earth sphere is the default to the byte; on the ellipsoid the head
    # names it and its height, and Lisbon's window on 19.2E opens a day
    # later (on 2 March the Sun passes 1.2235 degrees from it there, beyond
    # the angle, 1.205 on the sphere).
    default = run(*SITE, "--sun-outage", "2027")
    check("--earth sphere: the default's bytes",
          run(*SITE, "--sun-outage", "2027", "--earth", "sphere").stdout == default.stdout)
    lisbon = ["--site", "38.72N,9.14W", "--sun-outage", "2027", "--daily", "-s", LIST_19_2E]
    first = {}
    for earth in ("sphere", "wgs84"):
        result = run(*lisbon, "--earth", earth, *(["--height", "100"] if earth == "wgs84" else []))
        check("Lisbon on the %s: status 0" % earth, result.returncode == 0, result.stderr)
        lines = result.stdout.decode().splitlines()
        named = "On the WGS84 ellipsoid: the site 100.0 m above it, the arc at 42164.17 km."
        check("Lisbon on the %s: the head names the Earth only off the sphere" % earth,
              (named in lines) == (earth == "wgs84"), lines[:3])
        first[earth] = next(line for line in lines if " march " in line).split()[4]
    check("Lisbon's first day on 19.2E", first == {"sphere": "2027-03-02", "wgs84": "2027-03-03"},
          first)
    as_json = json.loads(run(*lisbon, "--earth", "wgs84", "--format", "json").stdout)
    check("JSON's head names the Earth and the height",
          as_json["earth"] == "wgs84" and as_json["height_metres"] == 0, as_json)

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
        (["--sun-outage", "2027", "--timezone", "Mars/Olympus_Mons"], "--timezone"),
        (["--sun-outage", "2027", "--timezone", "../../etc/passwd"], "--timezone"),
        (["--timezone", "UTC"], "--timezone"),
        (["--daily"], "--daily"),
    ]
    for args, named in cases:
        result = run(*SITE, *args)
        check("%s: status 2 naming %s" % (args, named),
              result.returncode == 2 and result.stdout == b""
              and named.encode() in result.stderr.splitlines()[0], result)
    # A TZ that names no zone is refused too, rather than taken as UTC.
    result = run(*SITE, "--sun-outage", "2027", zone="Mars/Olympus_Mons")
    check("TZ naming no zone: status 2 naming TZ", result.returncode == 2
          and result.stdout == b"" and result.stderr.startswith(b"arcscope-table: TZ: "), result)


SYDNEY = ["--site", "33.87S,151.21E", "--sun-outage", "2027", "--format", "csv"]
DAILY_COLUMNS = ["position", "name", "season", "date", "start", "peak", "end", "minutes",
                 "closest_angle", "utc_offset"]


def minutes_of(clock):
    hours, minutes = clock.split(":")
    return int(hours) * 60 + int(minutes)


def local_of(day, clock, offset):
    """A UTC date and HH:MM moved by an offset such as +11:00, as
    (date, minutes of the day)."""
    sign = -1 if offset.startswith("-") else 1
    total = minutes_of(clock) + sign * minutes_of(offset[1:])
    return day + timedelta(days=total // 1440), total % 1440


def test_sydney_local_times_across_the_end_of_summer_time():
    # Sydney leaves AEDT (+11) for AEST (+10) at 03:00 on 4 April 2027, in
    # the middle of the March window of 156E: the local peak falls an hour
    # earlier from that day on, and every local time is its UTC time moved
    # by the day's offset.
    listed = ["-s", LIST_156E]
    utc = run(*SYDNEY, *listed, "--daily", "--timezone", "UTC")
    local = run(*SYDNEY, *listed, "--daily", "--timezone", "Australia/Sydney")
    fields, utc_days = csv_rows(utc)
    _, local_days = csv_rows(local)
    check("daily columns", fields == DAILY_COLUMNS, fields)
    march = [(u, l) for u, l in zip(utc_days, local_days) if u["season"] == "march"]
    offsets = [l["utc_offset"] for _, l in march]
    check("the offset turns from +11:00 to +10:00 in the window",
          "+11:00" in offsets and "+10:00" in offsets
          and offsets == sorted(offsets, reverse=True), offsets)
    for u, l in march:
        moved = local_of(date.fromisoformat(u["date"]), u["peak"], l["utc_offset"])
        check("%s: the local peak is the UTC one moved by %s" % (u["date"], l["utc_offset"]),
              moved == (date.fromisoformat(l["date"]), minutes_of(l["peak"]))
              and l["utc_offset"] == ("+11:00" if moved[0] < date(2027, 4, 4) else "+10:00"),
              (u, l))
    before = [minutes_of(l["peak"]) for _, l in march if l["utc_offset"] == "+11:00"]
    after = [minutes_of(l["peak"]) for _, l in march if l["utc_offset"] == "+10:00"]
    check("an hour earlier after the change", 55 <= min(before) - max(after) <= 62,
          (before, after))

    # The same zone from TZ when --timezone is not given, and in the text.
    _, from_environment = csv_rows(run(*SYDNEY, *listed, "--daily", zone="Australia/Sydney"))
    check("TZ gives the default zone", from_environment == local_days)
    text = run(*SYDNEY[:-2], *listed, "--timezone", "Australia/Sydney").stdout.decode()
    check("the text head names the zone and both offsets",
          "Australia/Sydney: AEDT (UTC+11:00) and AEST (UTC+10:00)" in text.replace("\n", " "),
          text)


def test_a_european_october_window_keeps_summer_time():
    # Berlin's summer time (CEST, +2) lasts to 31 October 2027, past its
    # September window; its March window, before 28 March, is in CET (+1).
    result = run("--site", "52.52N,13.40E", "--sun-outage", "2027", "--format", "csv",
                 "--timezone", "Europe/Berlin", "-s", LIST_156E.replace("156E", "19E"))
    fields, rows = csv_rows(result)
    check("the six columns at the end", fields == COLUMNS + [
        "start_utc", "end_utc", "peak_local", "start_local", "end_local", "utc_offset"], fields)
    for row in rows:
        offset = {"march": "+01:00", "september": "+02:00"}[row["season"]]
        day, minute = local_of(date.fromisoformat(row["peak_day"]), row["peak_utc"], offset)
        check("%s: %s and the local peak" % (row["season"], offset),
              row["utc_offset"] == offset
              and row["peak_local"] == "%sT%02d:%02d" % (day, minute // 60, minute % 60)
              and row["start_utc"] < row["peak_day"] + "T" + row["peak_utc"] < row["end_utc"]
              and row["start_local"] < row["peak_local"] < row["end_local"], row)
    check("two rows", len(rows) == 2, rows)
    text = run("--site", "52.52N,13.40E", "--sun-outage", "2027", "--timezone", "Europe/Berlin",
               "--daily", "-s", LIST_156E.replace("156E", "19E")).stdout.decode()
    lines = text.splitlines()
    check("daily text: the zone's two offsets, one line a day within 80 columns",
          "Europe/Berlin: CET (UTC+01:00) and CEST (UTC+02:00)" in text.replace("\n", " ")
          and any(line.split() == ["POS", "NAME", "SEASON", "DATE", "START", "PEAK", "END", "MIN",
                                   "ANGLE"] for line in lines)
          and sum(1 for line in lines if " 19.0E Test 19E " in " " + line) >= 8
          and all(len(line) <= 80 for line in lines), text)


def test_a_tz_naming_a_zone_file_by_its_path():
    # As containers set it: the file by its whole path, with or without ":".
    named = run(*SYDNEY, "--timezone", "Australia/Sydney")
    for tz in ("/usr/share/zoneinfo/Australia/Sydney", ":/usr/share/zoneinfo/Australia/Sydney"):
        result = run(*SYDNEY, zone=tz)
        check("TZ=%s: the zone's rows" % tz,
              result.returncode == 0 and result.stdout == named.stdout, result)
    result = run(*SYDNEY, zone="/etc/passwd")
    check("TZ naming a file that is no zone: refused", result.returncode == 2, result)


def test_every_day_against_the_season_rows():
    # One row a day: the days of a season run from its first day to its
    # last, the closest of them is its peak at its peak time, the longest
    # its max_minutes.
    result = run(*SITE, "--sun-outage", "2027", "--format", "csv", "--daily")
    fields, days = csv_rows(result)
    check("daily: status 0 and the columns", result.returncode == 0 and fields == DAILY_COLUMNS,
          result.stderr or fields)
    grouped = {}
    for day in days:
        grouped.setdefault((day["position"], day["name"], day["season"]), []).append(day)
    seasons = rows_of()
    check("a group of days for every season row",
          list(grouped) == [(r["position"], r["name"], r["season"]) for r in seasons])
    for row in seasons:
        group = grouped.get((row["position"], row["name"], row["season"]), [])
        dates = [date.fromisoformat(d["date"]) for d in group]
        first, last = date.fromisoformat(row["first_day"]), date.fromisoformat(row["last_day"])
        closest = min(group, key=lambda d: float(d["closest_angle"]))
        check("%s %s: the days, the peak and the longest" % (row["position"], row["season"]),
              dates == [first + timedelta(days=i) for i in range((last - first).days + 1)]
              and (closest["date"], closest["peak"]) == (row["peak_day"], row["peak_utc"])
              and max(float(d["minutes"]) for d in group) == float(row["max_minutes"])
              and all(float(d["closest_angle"]) < 1.22155 and d["utc_offset"] == "+00:00"
                      and d["start"] <= d["peak"] <= d["end"] for d in group),
              (row, group))


def test_no_progress_line_away_from_a_terminal():
    # A long run (a thousand positions, a small dish: more than a second)
    # with standard error on a pipe writes nothing there.
    listed = os.path.join(SCRATCH, "thousand.txt")
    with open(listed, "w") as f:
        f.writelines("%.1fW Sat %d\n" % (20 + i / 10, i) for i in range(1000))
    result = run(*SITE, "--sun-outage", "2027", "--dish", "0.13", "-s", listed, "--format", "csv")
    check("a long run: rows and an empty standard error",
          result.returncode == 0 and result.stdout.count(b"\n") > 1000 and result.stderr == b"",
          result.stderr)


def test_years_at_the_ends_of_the_range_are_taken():
    for year in ("1950", "2100"):
        result = run(*SITE, "--sun-outage", year, "--format", "csv")
        check("year %s" % year, result.returncode == 0 and (year + "-03-0").encode()
              in result.stdout, result.stderr)


if __name__ == "__main__":
    try:
        status = run_tests(globals())
    finally:
        shutil.rmtree(SCRATCH, ignore_errors=True)
    sys.exit(status)
