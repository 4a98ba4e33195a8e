#!/usr/bin/env python3
"""The chart of a run made with a satellite list: arcscope --satellites writes
SAT.DAT, and arcscope-chart --satellites labels its rows from the same list."""

import csv
import io
import json
import os
import shutil
import subprocess
import sys
import tempfile

from chart_run import SVG, labels, parse, run_chart
from harness import check, run_tests

ARCSCOPE = os.path.abspath(os.environ.get("ARCSCOPE", "build/arcscope"))
TABLE = os.path.abspath(os.environ.get("ARCSCOPE_TABLE", "build/arcscope-table"))
DOCS_XML = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "docs",
                        "satellites.xml")


def listed_run(*args):
    """A fresh directory with the documented satellites.xml, and SAT.DAT of
    the default site written by arcscope with `args`."""
    directory = tempfile.mkdtemp()
    shutil.copy(DOCS_XML, os.path.join(directory, "satellites.xml"))
    done = subprocess.run([ARCSCOPE, *args], input=b"N\r\nSITE 1\r\n0\r\n0\r\n", cwd=directory,
                          capture_output=True, timeout=60)
    check("arcscope %s" % " ".join(args), done.returncode == 0, done.stderr)
    return directory


def chart_labels(directory, args):
    run = run_chart(args, cwd=directory)
    check("chart %s" % " ".join(args), run.returncode == 0, run.stderr)
    return labels(parse(run.stdout)) if run.returncode == 0 else []


def test_rows_are_labelled_from_the_list():
    directory = listed_run("--satellites", "satellites.xml")
    shown = chart_labels(directory, ["--satellites", "satellites.xml"])
    check("labels from the list", shown == [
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
    ], shown)
    shutil.rmtree(directory)


def test_visible_rows_keep_their_labels():
    directory = listed_run("-s", "satellites.xml", "--visible")
    shown = chart_labels(directory, ["-s", "satellites.xml"])
    check("visible rows", shown[:2] == ["30°W · Hispasat 30W-6 · C/KU",
                                        "61.5°W · EchoStar 16 · KU"], shown)
    shutil.rmtree(directory)


def test_rows_the_list_has_not_show_their_longitude():
    directory = listed_run()
    with open(os.path.join(directory, "few.txt"), "wb") as f:
        f.write(b"62W The east end | US\n")
    shown = chart_labels(directory, ["--satellites=few.txt"])
    check("unlisted rows", shown[:2] == ["62°W · The east end · US", "69°W"], shown)
    shutil.rmtree(directory)


def test_a_bad_list_is_refused():
    directory = listed_run()
    with open(os.path.join(directory, "bad.txt"), "wb") as f:
        f.write(b"97W fine\n97 Galaxy\n")
    for name, message in (("bad.txt", b"bad.txt:2: position 97 needs its hemisphere letter: "
                                      b"97.0W, 19.2E"),
                          ("none.xml", b"none.xml: No such file or directory")):
        run = run_chart(["-s", name, "-o", "chart.svg"], cwd=directory)
        check("refused " + name, run.returncode == 2 and
              run.stderr == b"arcscope-chart: " + message + b"\n" and
              not os.path.exists(os.path.join(directory, "chart.svg")), run.stderr)
    shutil.rmtree(directory)


def globe_list():
    """A plain list of positions every 2.5 degrees round the whole globe."""
    lines = []
    for tenths in range(-1800, 1800, 25):
        east = tenths / 10
        lines.append("%.1f%s S%d | KU" % (abs(east), "E" if east >= 0 else "W", tenths))
    return ("\n".join(lines) + "\n").encode()


def chart_of_site(latitude, longitude, name):
    """The chart of the globe list from a site (degrees.minutes, west
    positive), as XML, with the page's SAT.DAT."""
    directory = tempfile.mkdtemp()
    with open(os.path.join(directory, "globe.txt"), "wb") as f:
        f.write(globe_list())
    answers = b"N\r\n" + name + b"\r\n" + latitude + b"\r\n" + longitude + b"\r\n"
    done = subprocess.run([ARCSCOPE, "-s", "globe.txt"], input=answers, cwd=directory,
                          capture_output=True, timeout=60)
    check("arcscope at " + name.decode(), done.returncode == 0, done.stderr)
    run = run_chart(["-s", "globe.txt"], cwd=directory)
    check("chart at " + name.decode(), run.returncode == 0, run.stderr)
    shutil.rmtree(directory)
    return parse(run.stdout)


def test_a_list_round_the_globe_keeps_the_positions_in_view_off_the_edges():
    # From Lisbon the arc in view runs round south, from Sydney round north;
    # the list's hidden positions fill the rest of the circle, so the
    # window is the whole circle and only its cut decides what is torn.
    for name, latitude, longitude, cut in ((b"LISBON", b"38.43", b"9.08", "0°"),
                                           (b"SYDNEY", b"-33.52", b"-151.12", "180°")):
        root = chart_of_site(latitude, longitude, name)
        marks = [(float(m.get("data-value")), float(m.get("x1"))) for m in root.iter(SVG + "line")
                 if m.get("class") == "azimuth-mark"]
        figures = [t.text for t in root.iter(SVG + "text") if t.text and t.text.endswith("°")]
        where = name.decode()
        check(where + ": the whole circle", marks[-1][0] - marks[0][0] == 360, marks[:1])
        check(where + ": cut at " + cut, figures.count(cut) == 2, figures)
        left, right = marks[0][1], marks[-1][1]
        per_degree = (right - left) / 360
        in_view = [float(g.find(SVG + "circle").get("cx")) for g in root.iter(SVG + "g")
                   if g.get("class") == "position"]
        check(where + ": in view", len(in_view) > 40, len(in_view))
        near = [x for x in in_view if min(x - left, right - x) < 45 * per_degree]
        check(where + ": no position in view within 45 degrees of an edge", not near, near)


def test_no_line_runs_through_a_hidden_label():
    root = chart_of_site(b"38.43", b"9.08", b"LISBON")
    mask = root.find(".//%smask[@id='hidden-label-clearings']" % SVG)
    check("the clearings' mask", mask is not None)
    if mask is None:
        return
    # The lines across the plot keep out of the clearings; the fills and
    # the markers do not.
    masked = sorted(e.get("id") for e in root.iter() if e.get("mask") ==
                    "url(#hidden-label-clearings)")
    check("gridlines, horizon, arc and hidden leaders masked",
          masked == ["arc", "grid", "hidden-leaders", "horizon"], masked)
    holes = [(float(r.get("x")), float(r.get("y")), float(r.get("width")),
              float(r.get("height"))) for r in mask if r.get("fill") == "#000"]
    hidden = [g.find(SVG + "text") for g in root.iter(SVG + "g")
              if g.get("class") == "position hidden"]
    check("hidden labels", len(hidden) > 40 and len(holes) == len(hidden),
          (len(hidden), len(holes)))
    # Every hidden label's line (its anchor, before the rotation) lies in a
    # clearing, the capitals' width either side.
    bare = []
    for label in hidden:
        centre = float(label.get("x")) - 0.365 * 2.6
        y = float(label.get("y"))
        if not any(x <= centre - 1.3 and centre + 1.3 <= x + w and yt <= y <= yt + h + 0.01
                   for x, yt, w, h in holes):
            bare.append("".join(label.itertext()))
    check("every hidden label cleared", not bare, bare)
    # Their leaders are drawn with the lines, not in the positions.
    check("no leader among the hidden positions", not [
        g for g in root.iter(SVG + "g") if g.get("class") == "position hidden" and
        g.find(SVG + "line") is not None])


def test_compass_bearings_agree_with_the_table():
    # Sydney, where a compass reads about 12.8 degrees less than the true
    # azimuth: the chart's bearings are the table's COMPASS column.
    directory = tempfile.mkdtemp()
    answers = b"N\r\nSYDNEY\r\n-33.52\r\n-151.12\r\n"
    done = subprocess.run([ARCSCOPE], input=answers, cwd=directory, capture_output=True,
                          timeout=60)
    check("arcscope at Sydney", done.returncode == 0, done.stderr)
    where = ["--site-dm", "33.52S,151.12E", "--date", "2027-03-01"]
    table = subprocess.run([TABLE, *where, "--format", "json"], capture_output=True, timeout=60)
    check("table at Sydney", table.returncode == 0, table.stderr)
    document = json.loads(table.stdout)
    run = run_chart(["--compass", *where], cwd=directory)
    check("chart --compass", run.returncode == 0, run.stderr)
    shutil.rmtree(directory)
    root = parse(run.stdout)
    bearings = [float(g.get("data-compass-bearing")) for g in root.iter(SVG + "g")
                if "position" in g.get("class", "").split()]
    compass = [row["compass_azimuth"] for row in document["rows"]]
    check("a bearing for each row", len(bearings) == len(compass) == 32, (bearings, compass))
    apart = [(b, c) for b, c in zip(bearings, compass) if min(abs(b - c), 360 - abs(b - c)) > 0.011]
    check("the table's compass azimuths", not apart, apart)
    variation = document["magnetic_variation"]
    title = root.find(".//*[@id='compass-title']")
    check("the scale names the variation", title is not None and "VARIATION %.1f°E" % variation in
          "".join(title.itertext()), variation)
    footer = "".join(root.find(".//*[@id='footer']").itertext())
    check("the footer names the model and the day",
          footer.endswith(" · magnetic variation %.1f°E: World Magnetic Model 2025 on 2027-03-01, "
                          "at sea level" % variation), footer)
    # Every bearing mark stands where its bearing's true azimuth is.
    true_marks = [(float(m.get("data-value")), float(m.get("x1"))) for m in root.iter(SVG + "line")
                  if m.get("class") == "azimuth-mark"]
    (v0, x0), (v1, x1) = true_marks[0], true_marks[-1]
    wrong = [m.get("data-value") for m in root.iter(SVG + "line")
             if m.get("class") == "bearing-mark" and
             abs(x0 + (float(m.get("data-value")) + variation - v0) * (x1 - x0) / (v1 - v0) -
                 float(m.get("x1"))) > 0.05]
    check("bearing marks at their true azimuths", not wrong, wrong)


if __name__ == "__main__":
    sys.exit(run_tests(globals()))
