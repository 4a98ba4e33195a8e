#!/usr/bin/env python3
"""Whole runs of arcscope-table --sun-bearings and --sun-at against an
independent reference: the Sun's place from astropy (Debian's
python3-astropy, its own ephemeris and frames), seen from the same point
of the same spherical Earth. The transit is checked to the second, the
Sun's azimuth and elevation to 0.01 degrees, over a table of sites: both
hemispheres, the tropics (where the Sun transits north of the zenith part
of the year, and a shadow points south in the north), high latitudes
where the Sun neither rises nor sets, and a day the clocks change."""

import csv
import io
import json
import math
import os
import re
import subprocess
import tempfile
import warnings
from datetime import datetime, timedelta, timezone

from harness import check, run_tests

TABLE = os.environ.get("ARCSCOPE_TABLE", "build/arcscope-table")
CHART = os.environ.get("ARCSCOPE_CHART", "build/arcscope-chart")
PROGRAM = os.environ.get("ARCSCOPE_PROGRAM", "build/arcscope")
EARTH_RADIUS_KM = 6378.137

warnings.simplefilter("ignore")
try:
    import numpy as np
    from astropy import units
    from astropy.coordinates import ITRS, get_sun
    from astropy.time import Time
    from astropy.utils import iers
    iers.conf.auto_download = False
except ImportError:  # pragma: no cover - scripts/dependencies.sh installs it
    np = None


# The whole arc, a position every 10 degrees, for the sites the built-in
# rows (62 to 146 degrees west) are not seen from.
ARC = os.path.join(tempfile.mkdtemp(prefix="arcscope-bearings-"), "arc.txt")
with open(ARC, "w") as arc:
    for tenths in range(-1800, 1800, 100):
        arc.write("%.1f%s Test %d\n" % (abs(tenths) / 10, "E" if tenths >= 0 else "W", tenths))


def run(*args, zone="UTC"):
    return subprocess.run([TABLE, *args], capture_output=True, timeout=60,
                          env=dict(os.environ, TZ=zone))


def sun_seen(latitude, east_longitude, instants):
    """East, north and up of the unit vector from the site (on the sphere of
    the Earth's equatorial radius) to the Sun's centre, at each instant."""
    times = Time(instants, scale="utc")
    sun = get_sun(times).transform_to(ITRS(obstime=times)).cartesian
    x, y, z = (c.to(units.km).value / EARTH_RADIUS_KM for c in (sun.x, sun.y, sun.z))
    phi, lam = math.radians(latitude), math.radians(east_longitude)
    d = np.array([x - math.cos(phi) * math.cos(lam), y - math.cos(phi) * math.sin(lam),
                  z - math.sin(phi)])
    d /= np.linalg.norm(d, axis=0)
    east = -math.sin(lam) * d[0] + math.cos(lam) * d[1]
    north = (-math.sin(phi) * math.cos(lam) * d[0] - math.sin(phi) * math.sin(lam) * d[1]
             + math.cos(phi) * d[2])
    up = math.cos(phi) * math.cos(lam) * d[0] + math.cos(phi) * math.sin(lam) * d[1] \
        + math.sin(phi) * d[2]
    return east, north, up


def azimuth_elevation(latitude, east_longitude, instant):
    e, n, u = (float(v[0]) for v in sun_seen(latitude, east_longitude, [instant]))
    return math.degrees(math.atan2(e, n)) % 360, math.degrees(math.asin(u))


def reference_transit(latitude, east_longitude, around):
    """The instant near `around` (UTC) when the Sun crosses the meridian
    from east to west, to a millisecond."""
    instants = [around + timedelta(seconds=s) for s in range(-1800, 1801, 10)]
    east = sun_seen(latitude, east_longitude, instants)[0]
    for i in range(len(instants) - 1):
        if east[i] > 0 >= east[i + 1]:
            share = east[i] / (east[i] - east[i + 1])
            return instants[i] + timedelta(seconds=10 * share)
    raise AssertionError("no transit near %s" % around)


def parse_local(text):
    return datetime.fromisoformat(text).astimezone(timezone.utc).replace(tzinfo=None)


# (site as --site takes it, latitude, east longitude, date, zone)
SITES = [
    ("43.0333N,87.9167W", 43.0333, -87.9167, "2027-03-05", "America/Chicago"),
    ("33.8688S,151.2093E", -33.8688, 151.2093, "2027-01-15", "Australia/Sydney"),
    # Singapore and Darwin: the Sun passes north of the zenith in June.
    ("1.3521N,103.8198E", 1.3521, 103.8198, "2027-06-21", "Asia/Singapore"),
    ("12.4634S,130.8456E", -12.4634, 130.8456, "2027-12-21", "Australia/Darwin"),
    # The day the clocks go forward in Berlin; Kathmandu's +05:45.
    ("52.52N,13.405E", 52.52, 13.405, "2027-03-28", "Europe/Berlin"),
    ("27.7172N,85.324E", 27.7172, 85.324, "2027-09-23", "Asia/Kathmandu"),
]


def bearings(site, day, zone):
    result = run("--site", site, "-s", ARC, "--sun-bearings", day, "--timezone", zone,
                 "--format", "json")
    check("the run of %s %s succeeds" % (site, day), result.returncode == 0, result.stderr)
    return json.loads(result.stdout)


def test_the_transit_and_the_sun_in_line_against_the_reference():
    if np is None:
        check("python3-astropy is installed", False)
        return
    for site, latitude, longitude, day, zone in SITES:
        table = bearings(site, day, zone)
        head = table["head"] if "head" in table else table
        transit = parse_local(head["sun_transit"])
        expected = reference_transit(latitude, longitude, transit)
        check("%s: the transit to the second (%s against %s)" % (site, transit, expected),
              abs((transit - expected).total_seconds()) <= 1.0)
        _, elevation = azimuth_elevation(latitude, longitude, expected)
        check("%s: the Sun's elevation at transit" % site,
              abs(head["sun_transit_elevation"] - elevation) <= 0.01,
              (head["sun_transit_elevation"], elevation))
        rows = table["rows"]
        check("%s: rows for the positions in view" % site, len(rows) > 0)
        for row in rows:
            for column in ("sun_in_line", "shadow_in_line"):
                if row[column] is None:
                    continue
                azimuth, elevation = azimuth_elevation(latitude, longitude,
                                                       parse_local(row[column]))
                target = row["azimuth"] if column == "sun_in_line" else (row["azimuth"] + 180) % 360
                off = (azimuth - target + 180) % 360 - 180
                # Given to the second: the Sun moves by up to 0.005 degrees
                # of azimuth in half a second away from the zenith.
                check("%s %s: the Sun's azimuth at %s" % (site, row["position"], column),
                      abs(off) <= 0.015, (azimuth, target))
                check("%s %s: the Sun's elevation at %s" % (site, row["position"], column),
                      abs(elevation - row[column + "_elevation"]) <= 0.01,
                      (elevation, row[column + "_elevation"]))


def test_the_tropics_transit_north_and_a_shadow_points_south():
    # Singapore in June: the Sun transits north of the zenith.
    head = bearings("1.3521N,103.8198E", "2027-06-21", "Asia/Singapore")
    transit = parse_local(head["sun_transit"])
    azimuth, _ = azimuth_elevation(1.3521, 103.8198, transit)
    check("at Singapore in June the Sun transits in the north", azimuth < 1 or azimuth > 359,
          azimuth)
    # Mumbai in June, north of the equator: with the Sun in the north a
    # shadow points south, along the bearing of the arc's positions there.
    head = bearings("19.076N,72.8777E", "2027-06-21", "Asia/Kolkata")
    south = [row for row in head["rows"] if 150 < row["azimuth"] < 210]
    check("positions stand in the south", len(south) > 0)
    check("a shadow points along the southern positions' bearings",
          all(row["shadow_in_line"] is not None for row in south), south)


def test_high_latitudes_without_sunrise_or_sunset():
    for site, day, up in (("78.2232N,15.6267E", "2027-06-21", True),
                          ("78.2232N,15.6267E", "2027-12-21", False),
                          ("69.6492N,18.9553E", "2027-06-21", True)):
        result = run("--site", site, "--sun-bearings", day, "--timezone", "Arctic/Longyearbyen")
        text = result.stdout.decode()
        check("%s %s: no sunrise nor sunset" % (site, day), "Sunrise" not in text, text)
        check("%s %s: says why" % (site, day),
              ("does not set" if up else "does not rise") in text, text)
        head = bearings(site, day, "Arctic/Longyearbyen")
        check("%s %s: sunrise and sunset null in JSON" % (site, day),
              head["sunrise"] is None and head["sunset"] is None)


def test_a_day_the_clocks_change_has_its_own_offsets():
    # Berlin's clocks go forward at 02:00 on 2027-03-28: the Sun's transit
    # comes an hour later on the clock than the day before, less the day's
    # drift of a few seconds.
    before = bearings("52.52N,13.405E", "2027-03-27", "Europe/Berlin")
    after = bearings("52.52N,13.405E", "2027-03-28", "Europe/Berlin")
    check("the day before on the winter offset", before["sun_transit"].endswith("+01:00"),
          before["sun_transit"])
    check("the day of the change on the summer offset", after["sun_transit"].endswith("+02:00"),
          after["sun_transit"])
    clock = [datetime.fromisoformat(h["sun_transit"]).replace(tzinfo=None)
             for h in (before, after)]
    gap = (clock[1] - clock[0] - timedelta(days=1)).total_seconds()
    check("the clock's transit an hour later", abs(gap - 3600) < 30, gap)


def test_the_text_csv_and_the_marks():
    result = run("--site", "43.0333N,87.9167W", "--sun-bearings", "2027-03-05",
                 "--timezone", "America/Chicago")
    text = result.stdout.decode()
    check("the text's lines fit 80 columns", all(len(line) <= 80 for line in text.splitlines()))
    check("the head gives the transit to the second",
          "Sun's transit 12:03:07, elevation 41.03.\n"
          "At the transit a plumb line's shadow lies true north-south.\n" in text, text)
    result = run("--site", "43.0333N,87.9167W", "--sun-bearings", "2027-03-05",
                 "--timezone", "America/Chicago", "--format", "csv")
    rows = list(csv.DictReader(io.StringIO(result.stdout.decode())))
    check("CSV appends the columns", list(rows[0])[-6:] == [
        "sun_in_line", "sun_in_line_elevation", "sun_in_line_usable", "shadow_in_line",
        "shadow_in_line_elevation", "shadow_in_line_usable"], list(rows[0]))
    # Low in the west at the end of the arc, the Sun below 5 degrees is marked, not dropped.
    result = run("--site", "43.0333N,87.9167W", "--sun-bearings", "2027-06-21",
                 "--timezone", "America/Chicago", "--format", "json")
    table = json.loads(result.stdout)
    marked = [row for row in table["rows"] for c in ("sun_in_line", "shadow_in_line")
              if row[c] is not None and not row[c + "_usable"]]
    check("moments of a low or high Sun are kept and marked", len(marked) > 0)
    check("each marked moment is below 5 or above 75 degrees",
          all(not 5 <= row["sun_in_line_elevation"] <= 75 or not 5 <= (row[
              "shadow_in_line_elevation"] or 30) <= 75 for row in marked))


def test_the_sun_at_a_moment():
    if np is None:
        return
    result = run("--site", "51.4769N,0.0005W", "--sun-at", "2027-02-11T12:00",
                 "--timezone", "Europe/London", "--format", "json")
    check("--sun-at runs", result.returncode == 0, result.stderr)
    row = json.loads(result.stdout)["rows"][0]
    azimuth, elevation = azimuth_elevation(51.4769, -0.0005, datetime(2027, 2, 11, 12))
    check("the Sun's azimuth", abs(row["sun_azimuth"] - azimuth) <= 0.01, (row, azimuth))
    check("the Sun's elevation", abs(row["sun_elevation"] - elevation) <= 0.01, (row, elevation))
    check("the shadow's bearing is opposite",
          abs(row["shadow_bearing"] - (azimuth + 180) % 360) <= 0.01, row)
    night = run("--site", "51.4769N,0.0005W", "--sun-at", "2027-02-11T23:00",
                "--timezone", "Europe/London")
    check("at night: no shadow", b"casts no shadow" in night.stdout, night.stdout)


def test_the_chart_marks_the_tables_times():
    scratch = tempfile.mkdtemp(prefix="arcscope-bearings-chart-")
    subprocess.run([PROGRAM], input=b"N\nSITE 1\n43.02\n87.55\n", cwd=scratch,
                   capture_output=True, timeout=60, check=True)
    for day in ("2027-03-05", "2027-06-21"):
        chart = subprocess.run([CHART, "--site-dm", "43.02N,87.55W", "--sun-bearings", day,
                                "--timezone", "America/Chicago", "SAT.DAT"], cwd=scratch,
                               capture_output=True, timeout=60)
        check("the chart of %s is drawn" % day, chart.returncode == 0, chart.stderr)
        svg = chart.stdout.decode()
        marks = re.findall(r'class="sun-bearing" data-row="(\d+)" data-sun-in-line="([^"]*)" '
                           r'data-shadow-in-line="([^"]*)"', svg)
        table = json.loads(run("--site-dm", "43.02N,87.55W", "--sun-bearings", day,
                               "--timezone", "America/Chicago", "--format", "json").stdout)
        clock = lambda text: text[11:19] if text else ""
        expected = [(str(i + 1), clock(row["sun_in_line"]), clock(row["shadow_in_line"]))
                    for i, row in enumerate(table["rows"])
                    if row["sun_in_line"] or row["shadow_in_line"]]
        # The chart reads the azimuths back from SAT.DAT, as written there:
        # a moment may move by a second.
        seconds = lambda text: sum(int(p) * f for p, f in zip(text.split(":"), (3600, 60, 1))) \
            if text else None
        close = lambda a, b: (a is None) == (b is None) and (a is None or abs(a - b) <= 1)
        check("%s: the chart's times are the table's" % day,
              len(marks) == len(expected) and all(
                  m[0] == e[0] and close(seconds(m[1]), seconds(e[1]))
                  and close(seconds(m[2]), seconds(e[2])) for m, e in zip(marks, expected)),
              (marks[:3], expected[:3]))
        transit = re.search(r'class="sun-transit" data-time="([^"]*)"', svg)
        check("%s: the transit is marked" % day,
              transit and transit.group(1) == clock(table["sun_transit"]), svg[-2000:])
    plain = subprocess.run([CHART, "SAT.DAT"], cwd=scratch, capture_output=True, timeout=60)
    check("without --sun-bearings no mark", b"sun-bearing" not in plain.stdout)
    refused = subprocess.run([CHART, "--sun-bearings", "2027-03-05", "SAT.DAT"], cwd=scratch,
                             capture_output=True, timeout=60)
    check("--sun-bearings needs the site", refused.returncode == 2 and
          b"--sun-bearings: the Sun's bearings need the site" in refused.stderr, refused.stderr)


def test_on_the_ellipsoid_against_astropys_own_horizon():
    """The Sun's bearings as an almanac gives them for a place a map or a GPS
    names: against astropy's own AltAz frame (no refraction) from its
    geodetic location, the transit to the second and the Sun's azimuth and
    elevation to 0.01 degree, at Greenwich and Sydney. The horizon is square
    to the latitude given on either Earth; the site's point moves the Sun
    only by its parallax, under 0.0001 degree, so the sphere gives the same
    moments (--earth wgs84 here, as an operator would ask)."""
    if np is None:
        return
    from astropy.coordinates import AltAz, EarthLocation
    for site, latitude, longitude, height, day, zone in (
            ("51.4769N,0.0005W", 51.4769, -0.0005, 45, "2027-02-11", "Europe/London"),
            ("33.8568S,151.2153E", -33.8568, 151.2153, 20, "2027-12-21", "Australia/Sydney")):
        result = run("--site", site, "--earth", "wgs84", "--height", str(height), "--sun-bearings",
                     day, "--timezone", zone, "--format", "json", "-s", ARC)
        check("%s on the ellipsoid runs" % site, result.returncode == 0, result.stderr)
        table = json.loads(result.stdout)
        place = EarthLocation.from_geodetic(longitude * units.deg, latitude * units.deg,
                                            height * units.m)
        transit = parse_local(table["sun_transit"])

        def seen(instant):
            frame = AltAz(obstime=Time(instant, scale="utc"), location=place, pressure=0)
            sun = get_sun(Time(instant, scale="utc")).transform_to(frame)
            return sun.az.deg, sun.alt.deg

        before, after = seen(transit - timedelta(seconds=1)), seen(transit + timedelta(seconds=1))
        crosses = lambda az: (az - 180) if latitude > 0 else ((az + 180) % 360 - 180)
        check("%s: the Sun crosses the meridian within a second of the transit" % site,
              crosses(before[0]) * crosses(after[0]) <= 0, (before, after))
        check("%s: the elevation at transit" % site,
              abs(seen(transit)[1] - table["sun_transit_elevation"]) <= 0.01,
              (seen(transit), table["sun_transit_elevation"]))
        for row in table["rows"][:12]:
            if row["sun_in_line"] is None:
                continue
            azimuth, elevation = seen(parse_local(row["sun_in_line"]))
            check("%s %s: the Sun on its bearing, astropy's azimuth" % (site, row["position"]),
                  abs((azimuth - row["azimuth"] + 180) % 360 - 180) <= 0.015,
                  (azimuth, row["azimuth"]))
            check("%s %s: and elevation" % (site, row["position"]),
                  abs(elevation - row["sun_in_line_elevation"]) <= 0.01,
                  (elevation, row["sun_in_line_elevation"]))


def test_the_refusals():
    for args, message in (
            (["--sun-bearings", "2027-02-30"], b"--sun-bearings"),
            (["--sun-at", "2027-02-11T25:00"], b"--sun-at"),
            (["--sun-at", "2027-02-11"], b"is not a date and time"),
            (["--sun-bearings", "2027-03-05", "--sun-outage", "2027"], b"not with --sun-outage"),
    ):
        result = run("--site", "43N,88W", *args)
        check("%s is refused" % args, result.returncode == 2 and message in result.stderr,
              result.stderr)


if __name__ == "__main__":
    raise SystemExit(run_tests(globals()))
