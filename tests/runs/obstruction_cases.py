#!/usr/bin/env python3
"""Whole runs of what stands in the way: a horizon file in the planetarium's
polygonal form and as CSV through arcscope-table, obstacles, the stand-off
distance and the offset dish's tilt against hand-worked figures, every
refusal with its message, and the chart's skyline drawn by rsvg-convert."""

import csv
import io
import json
import math
import os
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

from harness import check, run_tests

TABLE = os.path.abspath(os.environ.get("ARCSCOPE_TABLE", "build/arcscope-table"))
CHART = os.path.abspath(os.environ.get("ARCSCOPE_CHART", "build/arcscope-chart"))
ARCSCOPE = os.path.abspath(os.environ.get("ARCSCOPE", "build/arcscope"))
SITE = ["--site-dm", "43.02N,87.55W", "--date", "2027-03-01"]
COLUMNS = ["position", "name", "band", "azimuth", "elevation", "compass_azimuth",
           "skew", "motor_angle", "usals_command", "visible"]

# A survey in the polygonal horizon form of the planetarium program
# Stellarium: azimuth and altitude in degrees, comments, any order, and
# 360 closing the circle.
SURVEY = (b"# horizon surveyed from the roof, 2027-03-01\n"
          b"# azimuth altitude\n"
          b"\n"
          b"360 4\n"
          b"180 20   # the neighbour's gable\n"
          b"0 4\n"
          b"90 8\n"
          b"270 25   # the poplars\n")


def survey_at(azimuth):
    """The survey's skyline, joined by straight lines in azimuth."""
    points = [(0, 4), (90, 8), (180, 20), (270, 25), (360, 4)]
    for (a, e), (b, f) in zip(points, points[1:]):
        if a <= azimuth <= b:
            return e + (f - e) * (azimuth - a) / (b - a)
    raise ValueError(azimuth)


def table(*arguments, cwd=None):
    return subprocess.run([TABLE, *SITE, *arguments], capture_output=True, cwd=cwd)


def csv_of(*arguments, cwd=None):
    run = table("--format", "csv", *arguments, cwd=cwd)
    check("csv exit " + " ".join(arguments), run.returncode == 0, run.stderr)
    records = list(csv.reader(io.StringIO(run.stdout.decode(), newline="")))
    return records[0], [dict(zip(records[0], record)) for record in records[1:]]


def test_a_planetarium_horizon_file():
    with tempfile.TemporaryDirectory() as directory:
        with open(os.path.join(directory, "roof.txt"), "wb") as survey:
            survey.write(SURVEY)
        header, rows = csv_of("--horizon", "roof.txt", cwd=directory)
        check("columns appended", header == COLUMNS + ["horizon", "clearance", "clear"], header)
        check("every row", len(rows) == 32, len(rows))
        half_beam = 70 * 0.299792458 / 12 / 0.9 / 2
        for row in rows:
            azimuth, elevation = float(row["azimuth"]), float(row["elevation"])
            where = row["position"]
            check(where + " horizon", abs(float(row["horizon"]) - survey_at(azimuth)) < 0.011,
                  row)
            clearance = elevation - survey_at(azimuth) - half_beam
            check(where + " clearance", abs(float(row["clearance"]) - clearance) < 0.011, row)
            check(where + " clear", row["clear"] == ("yes" if clearance > 0 else "no"), row)
        # The poplars hide the low west (134W at 236.69 and 22.44 under a
        # skyline of 23.15); --visible keeps the rows that clear them.
        blocked = [row["position"] for row in rows if row["clear"] == "no"]
        check("the low west is blocked", blocked == ["134.0W", "139.0W", "143.0W", "146.0W"],
              blocked)
        _, kept = csv_of("--horizon", "roof.txt", "--visible", cwd=directory)
        check("--visible keeps the clear rows",
              [row["position"] for row in kept] == [row["position"] for row in rows
                                                    if row["clear"] == "yes"], kept)
        # The same points as CSV with its header give the same table.
        with open(os.path.join(directory, "roof.csv"), "wb") as survey:
            survey.write(b"azimuth,elevation\r\n0,4\r\n90,8\r\n180,20\r\n270,25\r\n")
        as_csv = table("--horizon", "roof.csv", cwd=directory).stdout
        as_text = table("--horizon", "roof.txt", cwd=directory).stdout
        check("CSV reads alike", as_csv == as_text.replace(b"roof.txt", b"roof.csv"), as_csv)
        check("text columns", b"HORIZ  CLEAR OK" in as_text and b"USALS COMMAND" not in as_text, as_text)
        check("text lines fit", all(len(line) <= 80 for line in as_text.split(b"\n")), as_text)


def test_a_compass_survey_turned_by_the_variation():
    with tempfile.TemporaryDirectory() as directory:
        path = os.path.join(directory, "compass.txt")
        # A wall from compass 190 to 200, 30 high; 4 degrees W makes that
        # true 186 to 196.
        with open(path, "w") as survey:
            survey.write("0 0\n189.99 0\n190 30\n200 30\n200.01 0\n")
        _, rows = csv_of("--horizon-compass", path, "--magnetic-variation", "4W")
        for row in rows:
            inside = 186.05 < float(row["azimuth"]) < 195.95
            check(row["position"] + " turned", (float(row["horizon"]) == 30) == inside, row)
        check("the head names the turn",
              b"in compass bearings turned by 4.00W" in table("--horizon-compass", path,
                                                              "--magnetic-variation", "4W").stdout)


# The default site's 97W (SBS 2) stands at azimuth 193.19, elevation 39.51.
# A 10 m tree 8 m away at that bearing stands up to atan(10/8) = 51.34: the
# beam (half of 1.94 degrees) misses it by 12.80; the tree would have to be
# 10 / tan(38.54) = 12.55 m off. satsig's 22.6 degree reflector (1.2 m by
# 1.3 m) is set 39.51 - 22.62 = 16.89 back there.
def test_the_tree_and_the_offset_dish_by_hand():
    header, rows = csv_of("--obstacle", "193.19,8,10", "--obstacle-height", "10",
                          "--reflector", "1.2,1.3")
    check("every added column", header[-5:] == ["horizon", "clearance", "clear",
                                                 "clear_distance", "dish_tilt"], header)
    sbs2 = next(row for row in rows if row["name"] == "SBS 2")
    check("97W by hand", (sbs2["horizon"], sbs2["clearance"], sbs2["clear"],
                          sbs2["clear_distance"], sbs2["dish_tilt"])
          == ("51.34", "-12.80", "no", "12.55", "16.89"), sbs2)
    # A tree 1 m wide 8 m off covers 3.58 degrees either side: 95W at
    # 190.32 to 99W at 196.02 are behind it too, 93.5W at 188.15 is not.
    hidden = [row["position"] for row in rows if row["clear"] == "no"]
    check("the tree's width", hidden == ["95.0W", "96.0W", "97.0W", "99.0W", "99.0W"], hidden)
    # A larger dish has a narrower beam: 1.8 m at 12 GHz, half 0.49.
    _, wide = csv_of("--obstacle-height", "10", "--dish", "1.8")
    check("the dish's beam", next(r for r in wide if r["name"] == "SBS 2")["clear_distance"]
          == "%.2f" % (10 / math.tan(math.radians(39.51 - 70 * 0.299792458 / 12 / 1.8 / 2))),
          wide[13])
    document = json.loads(table("--format", "json", "--offset-angle", "22.6").stdout)
    check("json head", document["offset_angle"] == 22.6, document)
    check("json tilt", document["rows"][13]["dish_tilt"] == 16.91, document["rows"][13])
    masked = json.loads(table("--format", "json", "--obstacle", "193.19,8,10",
                              "--obstacle-height", "3").stdout)
    check("json clear", masked["rows"][13]["clear"] is False and masked["rows"][0]["clear"] is True,
          masked["rows"][13])
    check("json mask", masked["mask"] == "1 obstacle" and masked["half_beamwidth"] == 0.97, masked)
    southern = json.loads(subprocess.run([TABLE, "--site", "33.87S,151.21E", "--format", "json",
                                          "--magnetic-variation", "12.5", "--offset-angle", "20"],
                                         capture_output=True).stdout)
    hidden = [row for row in southern["rows"] if row["visible"] is False]
    check("no tilt below the horizon", hidden and all(row["dish_tilt"] is None for row in hidden),
          hidden[:1])


def test_visible_when_nothing_clears():
    with tempfile.TemporaryDirectory() as directory:
        with open(os.path.join(directory, "pit.txt"), "w") as survey:
            survey.write("0 80\n")
        text = table("--horizon", "pit.txt", "--visible", cwd=directory)
        check("the text says so", text.returncode == 0 and b"Note: no position's beam clears "
              b"the mask at this site.\n" in text.stdout and text.stdout.endswith(b"---\n"),
              text.stdout)
        as_csv = table("--horizon", "pit.txt", "--visible", "--format", "csv", cwd=directory)
        check("CSV tells standard error", as_csv.returncode == 0 and as_csv.stderr
              == b"arcscope-table: no position's beam clears the mask at this site\n"
              and as_csv.stdout.count(b"\r\n") == 1, as_csv)


def step_horizon(points, azimuth):
    """The step rule: the points in azimuth order, two at one azimuth in
    the file's order, the first joined to the smaller azimuths."""
    points = sorted(points, key=lambda point: point[0])
    for (a, e), (b, f) in zip(points, points[1:]):
        if a < azimuth < b:
            return e + (f - e) * (azimuth - a) / (b - a)
    raise ValueError(azimuth)


def test_a_step_takes_its_points_in_the_file_order():
    # One wall's edge at azimuth 150, its two points in both orders: the
    # same six points give two masks, each as the rule says.
    low, high = (150, 8), (150, 30)
    masks = []
    with tempfile.TemporaryDirectory() as directory:
        for name, step in (("up.txt", [low, high]), ("down.txt", [high, low])):
            # The other points out of order around the step's two.
            points = [(200, 30), (360, 2), step[0], (0, 2), step[1], (100, 8)]
            with open(os.path.join(directory, name), "w") as survey:
                survey.write("".join("%d %d\n" % point for point in points))
            _, rows = csv_of("--horizon", name, cwd=directory)
            masks.append({row["position"]: float(row["horizon"]) for row in rows})
            wrong = [(row["position"], row["horizon"]) for row in rows
                     if abs(float(row["horizon"]) - step_horizon(points, float(row["azimuth"])))
                     > 0.006]
            check("the step rule: " + name, rows and not wrong, wrong)
    # 62.0W stands at azimuth 144.4, below the step: 8 when the low point
    # comes first, on the slope up to 30 when the high one does.
    check("the two orders differ below the step", masks[0]["62.0W"] == 8.0
          and masks[1]["62.0W"] > 25, masks)


def test_below_the_horizon_is_never_clear():
    # From a cliff the skyline is below the level horizon: a position just
    # below the horizon clears that mask but is not in sight.
    with tempfile.TemporaryDirectory() as directory:
        for name, text in (("cliff.txt", "0 -10\n"), ("list.txt", "8W DOWN\n10W UP\n")):
            with open(os.path.join(directory, name), "w") as f:
                f.write(text)
        for extra in ([], ["--obstacle", "90,10,1"]):
            _, rows = csv_of("--horizon", "cliff.txt", "-s", "list.txt", *extra, cwd=directory)
            got = [(row["position"], float(row["elevation"]) < 0, row["clear"]) for row in rows]
            check("below the horizon, not clear " + " ".join(extra),
                  got == [("8.0W", True, "no"), ("10.0W", False, "yes")], got)
            _, rows = csv_of("--horizon", "cliff.txt", "-s", "list.txt", "--visible", *extra,
                             cwd=directory)
            check("--visible drops it " + " ".join(extra),
                  [row["position"] for row in rows] == ["10.0W"], rows)


def test_without_a_mask_nothing_changes():
    header, _ = csv_of()
    check("today's columns", header == COLUMNS, header)
    check("today's text", b"USALS COMMAND  VIS" in table().stdout)


def test_the_documented_survey_and_rows_are_a_real_run():
    page = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "docs",
                        "obstructions.md")
    with open(page) as text:
        section = text.read()
    survey = section.split("A survey\nfrom the roof:\n\n", 1)[1].split("\n\n", 1)[0]
    rows = section.split("some rows):\n\n", 1)[1].split("\n\n", 1)[0]
    with tempfile.TemporaryDirectory() as directory:
        with open(os.path.join(directory, "roof.txt"), "w") as f:
            f.write("".join(line[4:] + "\n" for line in survey.splitlines()))
        run = table("--horizon", "roof.txt", "--obstacle", "193,8,10", cwd=directory)
        lines = run.stdout.decode().splitlines()
        for line in rows.splitlines():
            check("documented row " + line.strip()[:6], line[4:] in lines, line)


def test_every_refusal():
    with tempfile.TemporaryDirectory() as directory:
        def survey(name, text):
            with open(os.path.join(directory, name), "wb") as f:
                f.write(text)
        survey("short.txt", b"# a survey\n0 4\n90\n")
        survey("words.txt", b"0 4\nnorth 5\n")
        survey("wide.txt", b"0 4\n400 5\n")
        survey("steep.txt", b"0 95\n")
        survey("empty.txt", b"# nothing yet\n\n")
        survey("long.txt", b"0 4\n" + b"#" * 1001 + b"\n")
        survey("many.txt", b"".join(b"%d 1\n" % (i % 360) for i in range(10001)))
        survey("huge.txt", b"#" * (4 * 1024 * 1024 + 1))
        os.mkdir(os.path.join(directory, "folder"))
        refusals = [
            (["--horizon", "short.txt"], b"short.txt:3: '90' is not AZIMUTH ELEVATION, two numbers"),
            (["--horizon", "words.txt"], b"words.txt:2: 'north' is not a number of degrees"),
            (["--horizon", "wide.txt"], b"wide.txt:2: azimuth 400 is outside 0 to 360 degrees"),
            (["--horizon", "steep.txt"], b"steep.txt:1: elevation 95 is outside -90 to 90 degrees"),
            (["--horizon", "empty.txt"], b"empty.txt: no point of the horizon in the file"),
            (["--horizon", "long.txt"], b"long.txt:2: a line of more than 1000 characters"),
            (["--horizon", "many.txt"], b"many.txt:10001: more than 10000 points"),
            (["--horizon", "huge.txt"], b"huge.txt: a horizon file of more than 4 MiB"),
            (["--horizon", "absent.txt"], b"absent.txt: No such file or directory"),
            (["--horizon", "folder"], b"folder: Is a directory"),
            (["--horizon", "a", "--horizon-compass", "b"], b"--horizon-compass: the horizon is"),
            (["--obstacle", "180,8"], b"--obstacle: '180,8' is not BEARING,DISTANCE,HEIGHT"),
            (["--obstacle", "180,-8,10"], b"--obstacle: '180,-8,10' needs a distance"),
            (["--obstacle-height", "-1"], b"--obstacle-height: '-1' must be more than 0"),
            (["--offset-angle", "95"], b"--offset-angle: '95' must be from 0 to less than 90"),
            (["--reflector", "1.3,1.2"], b"--reflector: '1.3,1.2': an offset reflector"),
            (["--offset-angle", "20", "--reflector", "1.2,1.3"], b"--reflector: the offset is"),
            (["--dish", "1.2"], b"--dish: only with --sun-outage, a mask or --obstacle-height"),
        ]
        out = os.path.join(directory, "table.txt")
        for arguments, message in refusals:
            name = " ".join(arguments)
            run = table(*arguments, "-o", out, cwd=directory)
            check("refused: " + name, run.returncode == 2 and message in run.stderr
                  and run.stderr.startswith(b"arcscope-table: ") and run.stdout == b"", run.stderr)
            check("nothing written: " + name, not os.path.exists(out))
        pole = subprocess.run([TABLE, "--site", "90N,0E", "--horizon-compass", "short.txt"],
                              capture_output=True, cwd=directory)
        check("no compass at the pole", pole.returncode == 2 and b"--horizon-compass: at the "
              b"geographic pole no compass bearing turns" in pole.stderr, pole.stderr)
        outage = subprocess.run([TABLE, "--site", "1N,2E", "--sun-outage", "2027", "--obstacle",
                                 "1,1,1"], capture_output=True)
        check("not with sun outages", outage.returncode == 2
              and b"--obstacle: not used with --sun-outage" in outage.stderr, outage.stderr)
        for tool in (TABLE, CHART):
            with open(os.path.join(directory, "roof.txt"), "wb") as f:
                f.write(SURVEY)
            over = subprocess.run([tool, *(SITE if tool == TABLE else ["-"]), "--horizon",
                                   "roof.txt", "-o", "roof.txt"], capture_output=True,
                                  cwd=directory, input=b" 97  193.1852  39.51353 \r\n")
            with open(os.path.join(directory, "roof.txt"), "rb") as f:
                kept = f.read() == SURVEY
            check("the survey is no output: " + os.path.basename(tool), over.returncode == 2
                  and b"roof.txt: the output would overwrite the input roof.txt" in over.stderr
                  and kept, over.stderr)
        chart = subprocess.run([CHART, "--horizon", "short.txt", "-"], capture_output=True,
                               cwd=directory, input=b" 97  193.1852  39.51353 \r\n")
        check("the chart refuses alike", chart.returncode == 2 and chart.stdout == b""
              and chart.stderr == b"arcscope-chart: short.txt:3: '90' is not AZIMUTH "
              b"ELEVATION, two numbers\n", chart.stderr)


def test_the_chart_draws_the_skyline():
    with tempfile.TemporaryDirectory() as directory:
        run = subprocess.run([ARCSCOPE], input=b"N\r\nSITE 1\r\n43.02\r\n87.55\r\n",
                             capture_output=True, cwd=directory)
        check("the run", run.returncode == 0, run.stderr)
        with open(os.path.join(directory, "roof.txt"), "wb") as survey:
            survey.write(SURVEY)
        plain = subprocess.run([CHART], capture_output=True, cwd=directory)
        chart = subprocess.run([CHART, "--horizon", "roof.txt", "--obstacle", "193.19,8,10"],
                               capture_output=True, cwd=directory)
        check("chart exit", chart.returncode == 0 and plain.returncode == 0, chart.stderr)
        check("no skyline without a mask", b"skyline" not in plain.stdout)
        root = ET.fromstring(chart.stdout)
        ns = {"svg": "http://www.w3.org/2000/svg"}
        check("a skyline", root.find(".//svg:g[@id='skyline']/svg:polygon", ns) is not None)
        blocked = [g.get("data-row") for g in root.iterfind(".//svg:g[@class='blocked']", ns)]
        # The tree hides 95W to 99W (rows 12 to 16), the poplars 134W to 146W.
        check("blocked rows", blocked == ["12", "13", "14", "15", "16", "29", "30", "31", "32"],
              blocked)
        check("a legend line", root.find(".//svg:g[@id='skyline-legend']", ns) is not None)
        # A wall from compass 190 to 200: 4 degrees W turns it to true 186 to
        # 196 (93.5W to 97W, rows 11 to 14), 4 E to true 194 to 204 (99W to
        # 104.5W, rows 15 to 18).
        with open(os.path.join(directory, "compass.txt"), "w") as survey:
            survey.write("0 0\n189.99 0\n190 60\n200 60\n200.01 0\n")
        for variation, expected in (("4W", ["11", "12", "13", "14"]),
                                    ("4E", ["15", "16", "17", "18"])):
            turned = subprocess.run([CHART, "--horizon-compass", "compass.txt",
                                     "--magnetic-variation", variation], capture_output=True,
                                    cwd=directory)
            rows = [g.get("data-row") for g in
                    ET.fromstring(turned.stdout).iterfind(".//svg:g[@class='blocked']", ns)]
            check("compass skyline " + variation, rows == expected
                  and b"COMPASS BEARING" not in turned.stdout, rows)
        # A level skyline at 39: 97W (row 14) at 39.51 is within half a
        # 0.9 m dish's beam of it, not of a 2.4 m dish's (0.36).
        with open(os.path.join(directory, "level.txt"), "w") as survey:
            survey.write("0 39\n")
        for dish, blocked in (([], True), (["--dish", "2.4"], False)):
            drawn = subprocess.run([CHART, "--horizon", "level.txt", *dish], capture_output=True,
                                   cwd=directory)
            rows = [g.get("data-row") for g in
                    ET.fromstring(drawn.stdout).iterfind(".//svg:g[@class='blocked']", ns)]
            check("the dish's beam " + " ".join(dish), ("14" in rows) == blocked, rows)
        renderer = shutil.which("rsvg-convert")
        check("rsvg-convert is there", renderer is not None)
        if renderer:
            svg = os.path.join(directory, "chart.svg")
            with open(svg, "wb") as f:
                f.write(chart.stdout)
            png = subprocess.run([renderer, "-w", "1123", svg], capture_output=True)
            check("it renders", png.returncode == 0 and png.stdout.startswith(b"\x89PNG"),
                  png.stderr)


if __name__ == "__main__":
    sys.exit(run_tests(globals()))
