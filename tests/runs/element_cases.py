#!/usr/bin/env python3
"""Whole runs with lists of orbital elements: the four formats of one set of
objects (tests/runs/elements: station-kept, drifting, inclined by 5 degrees,
an Alpha-5 number, a low orbit passed over) give one table; the positions,
look angles and daily boxes agree with Debian's python3-sgp4 (its own pure
Python SGP4 and its GMST 1982) and a site on the WGS 84 ellipsoid worked
here; the refusals and the bounds; the main program's report of the list."""

import csv
import io
import json
import math
import os
import re
import subprocess
import tempfile
import time

from harness import PROGRAM, check, run_tests
from list_cases import list_run, satdat

from sgp4.model import Satrec
from sgp4.propagation import gstime
from sgp4.api import jday

TABLE = os.path.abspath(os.environ.get("ARCSCOPE_TABLE", "build/arcscope-table"))
CHART = os.path.abspath(os.environ.get("ARCSCOPE_CHART", "build/arcscope-chart"))
ARCSCOPE = os.path.abspath(PROGRAM)
HERE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "elements")
FORMATS = ["tle", "csv", "xml", "json"]
AT = "2027-01-04T12:00"
SITES = [("48.1N,11.6E", 48.1, 11.6), ("33.9S,18.4E", -33.9, 18.4), ("40.7N,74.0W", 40.7, -74.0),
         ("0.0N,100.0E", 0.0, 100.0)]


def fixture(name):
    return os.path.join(HERE, name)


def table(*arguments):
    return subprocess.run([TABLE, *arguments], capture_output=True)


def csv_table(*arguments):
    run = table(*arguments, "--format", "csv")
    check("status 0 for " + " ".join(arguments), run.returncode == 0, run.stderr)
    return list(csv.DictReader(io.StringIO(run.stdout.decode(), newline="")))


def objects():
    """The fixture's objects by name, as python3-sgp4 reads their TLEs."""
    lines = open(fixture("objects.tle")).read().splitlines()
    return {lines[i]: Satrec.twoline2rv(lines[i + 1], lines[i + 2]) for i in range(0, len(lines), 3)}


def moment(text):
    date, clock = text.split("T")
    year, month, day = map(int, date.split("-"))
    hour, minute = map(int, clock.split(":")[:2])
    return jday(year, month, day, hour, minute, 0)


def site_km(latitude, longitude):
    a, f = 6378.137, 1 / 298.257223563
    e2 = f * (2 - f)
    phi, lam = math.radians(latitude), math.radians(longitude)
    n = a / math.sqrt(1 - e2 * math.sin(phi) ** 2)
    return (n * math.cos(phi) * math.cos(lam), n * math.cos(phi) * math.sin(lam),
            n * (1 - e2) * math.sin(phi))


def sight(sat, latitude, longitude, jd, fr):
    """The sub-satellite longitude, azimuth and elevation of python3-sgp4's
    position at the moment, in degrees."""
    error, r, _ = sat.sgp4(jd, fr)
    assert error == 0, error
    theta = gstime(jd + fr)
    x = math.cos(theta) * r[0] + math.sin(theta) * r[1]
    y = -math.sin(theta) * r[0] + math.cos(theta) * r[1]
    z = r[2]
    sx, sy, sz = site_km(latitude, longitude)
    d = (x - sx, y - sy, z - sz)
    phi, lam = math.radians(latitude), math.radians(longitude)
    east = -math.sin(lam) * d[0] + math.cos(lam) * d[1]
    north = (-math.sin(phi) * math.cos(lam) * d[0] - math.sin(phi) * math.sin(lam) * d[1]
             + math.cos(phi) * d[2])
    up = math.cos(phi) * math.cos(lam) * d[0] + math.cos(phi) * math.sin(lam) * d[1] + math.sin(phi) * d[2]
    azimuth = math.degrees(math.atan2(east, north)) % 360
    elevation = math.degrees(math.asin(up / math.sqrt(sum(c * c for c in d))))
    return math.degrees(math.atan2(y, x)), azimuth, elevation


def turn_apart(a, b):
    return abs((a - b + 180) % 360 - 180)


def test_the_four_formats_give_one_table_and_count_the_low_orbit():
    tables = {}
    for form in FORMATS:
        run = table("--site", "48.1N,11.6E", "-s", fixture("objects." + form), "--at", AT,
                    "--format", "csv")
        check(form + ": status 0", run.returncode == 0, run.stderr)
        check(form + ": the low orbit is passed over and counted",
              run.stderr == b"arcscope-table: " + fixture("objects." + form).encode() +
              b": 1 object passed over, not geostationary (mean motion outside 0.9 to 1.1"
              b" revolutions a day, or eccentricity above 0.1)\n", run.stderr)
        tables[form] = run.stdout
    check("CSV, XML and JSON as the TLEs", all(tables[f] == tables["tle"] for f in FORMATS),
          tables)
    rows = list(csv.DictReader(io.StringIO(tables["tle"].decode(), newline="")))
    check("east to west, the Alpha-5 object read",
          [r["name"] for r in rows] == ["SPACE OBJECT", "SKYNET 4C", "ASTRA 1KR", "GALAXY 15"], rows)
    check("the epoch and the inclination", rows[1]["epoch"] == "2027-01-04T00:00:00Z"
          and rows[1]["inclination"] == "5.01" and rows[1]["epoch_warning"] == "", rows[1])


def test_positions_and_look_angles_agree_with_python_sgp4():
    sats = objects()
    worst = [0.0, 0.0, 0.0]
    for at in [AT, "2027-01-20T03:30", "2026-12-28T23:10"]:
        jd, fr = moment(at)
        for argument, latitude, longitude in SITES:
            for row in csv_table("--site", argument, "-s", fixture("objects.tle"), "--at", at):
                lon, az, el = sight(sats[row["name"]], latitude, longitude, jd, fr)
                apart = [turn_apart(float(row["subsatellite_longitude"]), lon),
                         turn_apart(float(row["azimuth"]), az), abs(float(row["elevation"]) - el)]
                worst = [max(w, a) for w, a in zip(worst, apart)]
                check("position of the row within its tenths",
                      abs(int(round(lon * 10)) % 3600 - (int(round(float(row["subsatellite_longitude"]) * 10)) % 3600)) <= 1, row)
    print("worst apart (longitude, azimuth, elevation):", worst)
    check("sub-satellite longitude within 0.001 degrees", worst[0] <= 0.001, worst)
    check("azimuth and elevation within 0.01 degrees", worst[1] <= 0.01 and worst[2] <= 0.01, worst)


def test_the_daily_box_and_tracking():
    sats = objects()
    jd, fr = moment(AT)
    rows = {r["name"]: r for r in csv_table("--site", "48.1N,11.6E", "-s", fixture("objects.tle"),
                                            "--at", AT)}
    for name in ["SKYNET 4C", "ASTRA 1KR"]:
        samples = [sight(sats[name], 48.1, 11.6, jd, fr + k / 144) for k in range(145)]
        azimuths = [s[1] for s in samples]
        elevations = [s[2] for s in samples]
        check(name + ": the box's azimuth range",
              abs(float(rows[name]["azimuth_range"]) - (max(azimuths) - min(azimuths))) <= 0.01, rows[name])
        check(name + ": the box's elevation range",
              abs(float(rows[name]["elevation_range"]) - (max(elevations) - min(elevations))) <= 0.01, rows[name])
    check("the inclined object wanders about twice its inclination",
          9.5 < float(rows["SKYNET 4C"]["elevation_range"]) < 10.5, rows["SKYNET 4C"])
    check("a 0.9 m dish tracks the inclined object, not the station-kept one",
          rows["SKYNET 4C"]["tracking"] == "yes" and rows["ASTRA 1KR"]["tracking"] == "no", rows)
    # 0.35 degrees of beam: even the station-kept object's box of 0.07 by
    # 0.14 degrees is close, the drifting one's far beyond it.
    narrow = {r["name"]: r for r in csv_table("--site", "48.1N,11.6E", "-s", fixture("objects.tle"),
                                              "--at", AT, "--dish", "3", "--ghz", "20")}
    check("a narrow beam loses the drifting object",
          narrow["GALAXY 15"]["tracking"] == "yes" and narrow["ASTRA 1KR"]["tracking"] == "no", narrow)


def test_old_elements_are_said_so():
    later = ["--site", "48.1N,11.6E", "-s", fixture("objects.json"), "--at", "2027-02-10T00:00"]
    rows = csv_table(*later)
    check("every row warns", all(r["epoch_warning"] == "older than 30 days" for r in rows), rows)
    text = table(*later).stdout.decode()
    check("the text's head warns",
          "Warning: the elements of 4 objects are older than 30 days: SGP4 drifts." in text, text)
    check("and gives the moment", "Positions at 2027-02-10T00:00:00Z from orbital elements" in text, text)
    check("within 80 columns", max(len(line) for line in text.split("\n")) <= 80, text)
    fresh = table("--site", "48.1N,11.6E", "-s", fixture("objects.json"), "--at", AT).stdout.decode()
    check("fresh elements give no warning", "Warning" not in fresh, fresh)


def test_other_lists_are_unchanged_by_at():
    with tempfile.TemporaryDirectory() as directory:
        path = os.path.join(directory, "plain.txt")
        with open(path, "w") as out:
            out.write("19.2E Astra 1KR\n97W Galaxy 19\n")
        plain = table("--site", "48.1N,11.6E", "-s", path, "--date", "2027-01-04")
        at = table("--site", "48.1N,11.6E", "-s", path, "--date", "2027-01-04", "--at", AT)
    check("--at changes no byte of a plain list's table", plain.stdout == at.stdout and
          plain.returncode == 0 and b"subsatellite" not in plain.stdout, at.stdout)
    bad = table("--site", "48.1N,11.6E", "--at", "2027-13-01T00:00")
    check("a bad --at is a usage error naming it", bad.returncode == 2 and b"--at" in bad.stderr, bad.stderr)


def tle_lines():
    return open(fixture("objects.tle")).read().splitlines()


def with_checksum(line):
    line = line[:68]
    return line + str(sum(int(c) if c.isdigit() else (c == "-") for c in line) % 10)


def test_refusals():
    lines = tle_lines()
    astra = lines[0:3]
    csv_lines = open(fixture("objects.csv")).read().splitlines()
    messages = json.load(open(fixture("objects.json")))
    no_motion = [dict(messages[0])]
    del no_motion[0]["MEAN_MOTION"]
    cases = [
        ("tle", "\n".join([astra[0], astra[1], astra[2][:68] + "0"]) + "\n",
         b":3: checksum: column 69 should be 3, not '0'"),
        ("tle", "\n".join([astra[0], astra[1], with_checksum("2 29056" + astra[2][7:])]) + "\n",
         b":3: catalogue number '29056' is not the first line's '29055'"),
        ("tle", "\n".join([astra[0], with_checksum(astra[1][:2] + "I0001" + astra[1][7:]),
                          with_checksum(astra[2][:2] + "I0001" + astra[2][7:])]) + "\n",
         b":2: catalogue number 'I0001' is neither 5 digits nor Alpha-5"),
        ("tle", "\n".join([astra[0], astra[1], with_checksum(astra[2][:8] + "   x.512" + astra[2][16:])]) + "\n",
         b":3: inclination is not a number: 'x.512'"),
        ("tle", "\n".join(["N" * 101, astra[1], astra[2]]) + "\n", b":1: name longer than 100 characters"),
        ("tle", "\n".join([astra[0], astra[1]]) + "\n", b":2: a TLE's first line with no second line"),
        ("tle", "\n".join(lines[12:15]) + "\n", b": no geostationary object in the list"),
        ("tle", "\n".join([astra[0], astra[1], astra[2] + " " * 1000]) + "\n",
         b":3: line longer than 1000 characters"),
        ("csv", csv_lines[0] + "\n" + csv_lines[1].rsplit(",", 1)[0] + "\n",
         b":2: 16 fields where the header has 17"),
        ("csv", csv_lines[0] + "\n" + csv_lines[1].replace("2027-01-04T00:00:00.000000", "2027-01-04") + "\n",
         b":2: EPOCH is not a date and time such as 2026-12-01T06:00:00: '2027-01-04'"),
        ("csv", csv_lines[0] + "\n" + csv_lines[1].replace(",1.00271,", ",fast,") + "\n",
         b":2: MEAN_MOTION is not a number: 'fast'"),
        ("json", json.dumps(no_motion, indent=1), b":2: no MEAN_MOTION"),
        ("json", '[\n {"OBJECT_NAME": {"deep": 1}}\n]', b":2: an object or an array as a value"),
        ("json", '[\n {"OBJECT_NAME": "open\n', b":2: a line end inside a string"),
        ("json", json.dumps(messages) + " x", b":1: text after the array"),
        ("xml", '<?xml version="1.0"?>\n<!DOCTYPE ndm [<!ENTITY big "x">]>\n<ndm><omm/></ndm>\n',
         b":2: an entity declaration"),
        ("xml", open(fixture("objects.xml")).read().replace("<INCLINATION>0.0512", "<INCLINATION>200"),
         b":20: INCLINATION is not 0 to 180 degrees"),
    ]
    with tempfile.TemporaryDirectory() as directory:
        for number, (form, text, reason) in enumerate(cases):
            path = os.path.join(directory, "case%d.%s" % (number, form))
            with open(path, "w") as out:
                out.write(text)
            run = table("--site", "48.1N,11.6E", "-s", path, "--at", AT)
            check("refused as FILE:LINE: reason: " + reason.decode(),
                  run.returncode == 2 and run.stdout == b""
                  and run.stderr.startswith(b"arcscope-table: " + path.encode() + reason), run.stderr)


def test_names_and_bounds():
    astra = tle_lines()[0:3]
    with tempfile.TemporaryDirectory() as directory:
        path = os.path.join(directory, "named.tle")
        with open(path, "wb") as out:
            out.write(b"0 AS\x1b[2JTRA\n" + "\n".join(astra[1:]).encode() + b"\n")
        rows = csv_table("--site", "48.1N,11.6E", "-s", path, "--at", AT)
        check("a control code of a name is ?, the 0 before it dropped", rows[0]["name"] == "AS?[2JTRA", rows)
        many = os.path.join(directory, "many.tle")
        with open(many, "w") as out:
            out.write(("\n".join(astra[1:]) + "\n") * 5001)
        run = table("--site", "48.1N,11.6E", "-s", many, "--at", AT)
        check("5001 TLEs are refused", run.returncode == 2 and
              run.stderr.startswith(b"arcscope-table: " + many.encode() + b":10001: more than 5000 objects"),
              run.stderr)
        many_json = os.path.join(directory, "many.json")
        with open(many_json, "w") as out:
            json.dump([json.load(open(fixture("objects.json")))[0]] * 5001, out)
        run = table("--site", "48.1N,11.6E", "-s", many_json, "--at", AT)
        check("5001 JSON objects are refused", run.returncode == 2 and
              b"more than 5000 objects" in run.stderr, run.stderr)
        large = os.path.join(directory, "large.json")
        with open(large, "w") as out:
            out.write("[" + " " * (16 * 1024 * 1024) + "]")
        run = table("--site", "48.1N,11.6E", "-s", large, "--at", AT)
        check("a JSON file over 16 MiB is refused", run.returncode == 2 and
              run.stderr.startswith(b"arcscope-table: " + large.encode() + b": larger than 16 MiB"),
              run.stderr)


def test_the_program_reports_each_object_where_it_is_now():
    sats = objects()
    before = time.time()
    run = list_run("objects.tle", open(fixture("objects.tle"), "rb").read())
    after = time.time()
    try:
        wests = [row[0] for row in satdat(run)]
        errors = run.errors
    finally:
        run.close()
    check("the low orbit is counted on standard error",
          errors == b"arcscope: objects.tle: 1 object passed over, not geostationary (mean motion"
          b" outside 0.9 to 1.1 revolutions a day, or eccentricity above 0.1)\n", errors)
    expected = []
    for name in ["SPACE OBJECT", "SKYNET 4C", "ASTRA 1KR", "GALAXY 15"]:
        jd, fr = jday(*time.gmtime((before + after) / 2)[:6])
        expected.append(-sight(sats[name], 0, 0, jd, fr)[0])
    check("SAT.DAT gives each object's longitude at the run's moment, to its tenths",
          len(wests) == 4 and all(turn_apart(w, e) <= 0.06 for w, e in zip(sorted(wests), sorted(expected))),
          (wests, expected))


def test_the_chart_draws_the_day_of_each_wandering_object():
    run = list_run("objects.tle", open(fixture("objects.tle"), "rb").read())
    try:
        results = os.path.join(run.dir, "SAT.DAT")
        drawn = subprocess.run([CHART, results, "-s", fixture("objects.tle"), "--site",
                                "43.0333N,87.9167W"], capture_output=True)
        unsited = subprocess.run([CHART, results, "-s", fixture("objects.tle")], capture_output=True)
    finally:
        run.close()
    svg = drawn.stdout.decode()
    check("the chart is drawn", drawn.returncode == 0 and svg.startswith("<?xml"), drawn.stderr)
    loops = re.findall(r'<polyline class="daily-loop" points="([^"]*)"', svg)
    # The inclined and the drifting objects wander; the station-kept
    # object's box of a tenth of a degree and the Alpha-5 one's stay points.
    check("a loop for each wandering object", len(loops) == 2, loops)
    check("each loop of a day's samples", all(len(l.split()) == 145 for l in loops), loops)
    check("no loop without the site", unsited.returncode == 0 and b"daily-loop" not in unsited.stdout,
          unsited.stderr)


if __name__ == "__main__":
    run_tests(globals())
