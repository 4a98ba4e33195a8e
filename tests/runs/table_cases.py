#!/usr/bin/env python3
"""Whole runs of arcscope-table as a user meets them: each format read back
by Python's own csv and json, the built-in rows against arcscope's own
report and SAT.DAT for the same site, the refusals and failed writes."""

import csv
import datetime
import io
import json
import os
import re
import struct
import subprocess
import sys
import tempfile

from harness import PROGRAM, check, run_tests

TABLE = os.path.abspath(os.environ.get("ARCSCOPE_TABLE", "build/arcscope-table"))
ARCSCOPE = os.path.abspath(PROGRAM)
COLUMNS = ["position", "name", "band", "azimuth", "elevation", "compass_azimuth",
           "skew", "motor_angle", "usals_command", "visible"]
DATE = ["--date", "2027-03-01"]
NOBODY = ["setpriv", "--reuid=65534", "--regid=65534", "--clear-groups"]


def table(*arguments, **options):
    streams = {"stdout": subprocess.PIPE, "stderr": subprocess.PIPE}
    return subprocess.run([TABLE, *arguments], **{**streams, **options})


def report(latitude, longitude):
    """arcscope's screen rows (text fields) and SAT.DAT rows (numbers) and
    its B line, for answers typed as given."""
    with tempfile.TemporaryDirectory() as directory:
        answers = b"N\r\nSITE\r\n" + latitude + b"\r\n" + longitude + b"\r\n"
        run = subprocess.run([ARCSCOPE], input=answers, capture_output=True, cwd=directory)
        with open(os.path.join(directory, "SAT.DAT"), "rb") as results:
            lines = results.read().decode().split("\r\n")
    screen = run.stdout.decode("cp437")
    rows = re.findall(r"^\s+(\d+\.\d)\s+(%?-?\d+\.\d)\s+(%?-?\d+\.\d)\s", screen, re.M)
    b = re.search(r"THE DECLINATION ANGLE \(B\) = (\S+) DEGREES", screen).group(1)
    a = re.search(r"THE OFFSET ANGLE \(A\) = (\S+) DEGREES", screen).group(1)
    return rows, [[float(v) for v in line.split()] for line in lines if line], b, a


def csv_rows(*arguments):
    """The CSV rows as dictionaries."""
    run = table(*arguments, "--format", "csv", *DATE)
    check("csv exit " + " ".join(arguments), run.returncode == 0, run.stderr)
    records = list(csv.reader(io.StringIO(run.stdout.decode(), newline="")))
    check("csv header", records[0] == COLUMNS, records[0])
    return [dict(zip(COLUMNS, record)) for record in records[1:]]


def text_rows(*arguments):
    run = table(*arguments, *DATE)
    lines = run.stdout.decode().split("\n")
    rule = next(i for i, line in enumerate(lines) if line.startswith("------ "))
    return lines[:rule], [line.split() for line in lines[rule + 1:] if line]


def dm_single(degrees):
    """The degrees.minutes Single a decimal-degrees field is held as."""
    whole = int(degrees)
    return struct.unpack("f", struct.pack("f", whole + (degrees - whole) * 0.6))[0]


# The same site given to both programs: the table's site argument, and the
# latitude and longitude typed at arcscope (south and east negative).
AGREEMENT_SITES = [
    (["--site-dm", "43.02N,87.55W"], b"43.02", b"87.55"),   # the default site
    (["--site-dm", "33.52S,151.13E"], b"-33.52", b"-151.13"),
    (["--site-dm", "30N,100W"], b"30", b"100"),
    (["--site-dm", "64.08N,21.56W"], b"64.08", b"21.56"),
    (["--site-dm", "1.17N,103.51E"], b"1.17", b"-103.51"),
    (["--site", "43.0333N,87.9167W"],
     b"%.9g" % dm_single(43.0333), b"%.9g" % dm_single(87.9167)),
]


def test_built_in_rows_agree_with_the_report():
    for site, latitude, longitude in AGREEMENT_SITES:
        name = " ".join(site)
        screen, results, b, a = report(latitude, longitude)
        check(name + ": the report has 32 rows", len(screen) == 32 and len(results) == 32)
        rows = csv_rows(*site)
        head, text = text_rows(*site)
        check(name + ": 32 rows", len(rows) == 32 and len(text) >= 32, rows)
        for row, line, shown, numbers in zip(rows, text, screen, results):
            where = "%s %s" % (name, row["position"])
            # The report's one decimal, to the digit (its overflow marker aside).
            # Below the horizon the motor angle and the USALS command are left out.
            azimuth = -11 if line[-1] == "yes" else -5
            check(where + " text azimuth", line[azimuth] == shown[1].lstrip("%"), (line, shown))
            check(where + " text elevation", line[azimuth + 1] == shown[2].lstrip("%"),
                  (line, shown))
            check(where + " nothing to send below the horizon", line[-1] == "yes" or
                  row["motor_angle"] == row["usals_command"] == "", row)
            # Two decimals against SAT.DAT's seven digits.
            check(where + " azimuth", abs(float(row["azimuth"]) - numbers[1]) <= 0.0051,
                  (row, numbers))
            check(where + " elevation", abs(float(row["elevation"]) - numbers[2]) <= 0.0051,
                  (row, numbers))
            check(where + " position", row["position"] == "%.1fW" % numbers[0], row)
            check(where + " visible", row["visible"] == ("yes" if numbers[2] > 0 else "no"), row)
        check(name + " B and A", "B = %s " % b in head[1] and "A = %s " % a in head[1], head)


def test_csv_fields():
    rows = csv_rows("--site-dm", "43.02N,87.55W", "--magnetic-variation", "-4")
    two_places = re.compile(r"^-?\d+\.\d\d$")
    check("every row above the horizon", all(row["visible"] == "yes" for row in rows))
    for row in rows:
        for column in ("azimuth", "elevation", "compass_azimuth", "skew", "motor_angle"):
            check("two decimals " + column, two_places.match(row[column]), row)
        check("compass", abs((float(row["azimuth"]) + 4) % 360 - float(row["compass_azimuth"]))
              <= 0.011, row)
        check("skew range", -90 < float(row["skew"]) <= 90, row)
        check("usals", re.match(r"^E0 31 6E [DE][0-9A-F] [0-9A-F]{2}$", row["usals_command"]), row)
        check("usals direction", row["usals_command"][9] == ("D" if float(row["motor_angle"]) >= 0
                                                              else "E"), row)
    sbs2 = next(row for row in rows if row["name"] == "SBS 2")
    check("97W from the default site", sbs2["position"] == "97.0W"
          and sbs2["usals_command"] == "E0 31 6E D0 A3", sbs2)
    check("catalogue order", [row["name"] for row in rows][:3]
          == ["EAST LIMIT", "SPACENET 2", "SATCOM 2R"], rows[:3])


def test_json_matches_csv():
    site = ["--site", "33.87S,151.21E"]
    run = table(*site, "--format", "json", *DATE)
    check("json exit", run.returncode == 0, run.stderr)
    document = json.loads(run.stdout)
    check("json head keys", list(document) == [
        "latitude", "longitude", "mount_angle_b", "mount_angle_a", "magnetic_variation",
        "magnetic_variation_source", "rows"], list(document))
    check("json site", document["latitude"] == -33.87 and document["longitude"] == 151.21,
          document)
    check("json source", "World Magnetic Model 2025 on 2027-03-01" in
          document["magnetic_variation_source"], document)
    rows = csv_rows(*site)
    check("json rows", len(document["rows"]) == len(rows) == 32)
    for mine, theirs in zip(document["rows"], rows):
        check("json keys", list(mine) == COLUMNS, mine)
        as_text = {key: ("%.2f" % value if isinstance(value, float) else
                         {True: "yes", False: "no", None: ""}.get(value, value)
                         if not isinstance(value, str) else value)
                   for key, value in mine.items()}
        check("json row = csv row", as_text == theirs, (mine, theirs))
        check("json types", isinstance(mine["visible"], bool) and
              all(isinstance(mine[key], float) for key in ("azimuth", "elevation", "skew")) and
              (mine["motor_angle"] is None) == (mine["usals_command"] is None) == (not mine["visible"]),
              mine)
    check("json: some rows below the horizon", any(not row["visible"] for row in document["rows"]))
    # A motor south of the equator faces north: west is E, east is D.
    for row in rows:
        if row["visible"] == "no":
            continue
        check("southern nibble", row["usals_command"][9] == ("E" if float(row["motor_angle"]) > 0
                                                             else "D"), row)


def test_text_format():
    run = table("--site-dm", "43.02N,87.55W", *DATE)
    text = run.stdout.decode()
    lines = text.split("\n")
    check("text exit", run.returncode == 0, run.stderr)
    check("80 columns", all(len(line) <= 80 for line in lines),
          [line for line in lines if len(line) > 80])
    head = "\n".join(lines[:8])
    check("head: magnetic variation and its source",
          "Magnetic variation" in head and "World Magnetic Model 2025 on 2027-03-01" in head, head)
    check("head: never declination", "declination" not in text.lower(), head)
    check("head: site", "43.0333N 87.9167W" in head and "43.02N 87.55W" in head, head)
    check("head: conventions", "clockwise" in head and "west of the meridian" in head, head)
    given = table("--site-dm", "43.02N,87.55W", "--date", "2031-06-01",
                  "--magnetic-variation", "3.5W").stdout.decode()
    check("given variation", "Magnetic variation 3.50W: given with --magnetic-variation" in given,
          given[:400])


PLAIN_LIST = """# a plain list: position with its letter, the name, | band
19.2E   Astra 1N | KU
107.3W  Anik F1R
97W     Galaxy 19 | KU
S30W    Hispasat, 30W-6 | C/KU
"""


def test_listed_satellites():
    with tempfile.TemporaryDirectory() as directory:
        listed = os.path.join(directory, "list.txt")
        with open(listed, "w") as text:
            text.write(PLAIN_LIST)
        rows = csv_rows("--site-dm", "43.02N,87.55W", "--satellites", listed)
        check("listed order and positions", [row["position"] for row in rows]
              == ["19.2E", "30.0W", "97.0W", "107.3W"], rows)
        check("listed names and bands", [(row["name"], row["band"]) for row in rows]
              == [("Astra 1N", "KU"), ("Hispasat, 30W-6", "C/KU"), ("Galaxy 19", "KU"),
                  ("Anik F1R", "")], rows)
        built_in = {row["position"]: row for row in csv_rows("--site-dm", "43.02N,87.55W")}
        for row in rows:
            if row["position"] in built_in:
                same = {**built_in[row["position"]], "name": row["name"], "band": row["band"]}
                check("listed row = built-in row " + row["position"], row == same, (row, same))
        seen = csv_rows("--site-dm", "43.02N,87.55W", "--satellites", listed, "--visible")
        check("listed --visible", seen == [row for row in rows if row["visible"] == "yes"]
              and len(seen) == 3, seen)
        # From Sydney 177W stands east of the meridian, 180E next, 128E to the west.
        pacific = os.path.join(directory, "pacific.txt")
        with open(pacific, "w") as text:
            text.write("128E JCSAT\n180E INTELSAT 18\n177W NSS 9\n")
        rows = csv_rows("--site", "33.87S,151.21E", "--satellites", pacific)
        check("listed order from a Pacific site", [row["position"] for row in rows]
              == ["177.0W", "180.0E", "128.0E"], rows)


def test_csv_keeps_names_from_being_formulas():
    # Names and bands a spreadsheet would compute get a leading quote in CSV,
    # in the table and the sun outages; the figures (a negative elevation)
    # never do, and JSON and text keep the names as they are.
    names = [("=1+2", "+KU"), ('=HYPERLINK("http://x","y")', "@C"), ("-x", "-KA"),
             ("a=1", "K-U")]
    guarded = [("'" + name if name[0] in "=+-@\t" else name,
                "'" + band if band[0] in "=+-@\t" else band) for name, band in names]
    with tempfile.TemporaryDirectory() as directory:
        listed = os.path.join(directory, "list.txt")
        positions = ["97W", "101W", "19.2E", "30W"]
        with open(listed, "w") as text:
            text.write("".join("%s %s | %s\n" % (p, n, b) for p, (n, b) in zip(positions, names)))
        site = ["--site-dm", "43.02N,87.55W", "--satellites", listed]
        rows = {row["position"]: row for row in csv_rows(*site)}
        order = ["97.0W", "101.0W", "19.2E", "30.0W"]
        check("csv guards input text", [(rows[p]["name"], rows[p]["band"]) for p in order]
              == guarded, rows)
        check("csv keeps a negative elevation a number", rows["19.2E"]["elevation"][0] == "-"
              and float(rows["19.2E"]["elevation"]) < 0, rows["19.2E"])
        run = table(*site, "--format", "json", *DATE)
        document = {row["position"]: row for row in json.loads(run.stdout)["rows"]}
        check("json keeps the names", [(document[p]["name"], document[p]["band"]) for p in order]
              == names, document)
        run = table(*site, *DATE)
        check("text keeps the names", "97.0W =1+2" in run.stdout.decode(), run.stdout)
        outages = table(*site, "--sun-outage", "2027", "--format", "csv")
        names_out = {row["name"] for row in csv.DictReader(io.StringIO(outages.stdout.decode(),
                                                                        newline=""))}
        check("sun outages guard the names", outages.returncode == 0 and "'=1+2" in names_out
              and "=1+2" not in names_out, (names_out, outages.stderr))


def test_visible_only():
    every = csv_rows("--site-dm", "33.52S,151.13E")
    seen = csv_rows("--site-dm", "33.52S,151.13E", "--visible")
    check("visible rows", seen == [row for row in every if row["visible"] == "yes"]
          and 0 < len(seen) < 32, (len(seen), len(every)))


def test_visible_with_none_above():
    # From 85 degrees north the whole arc is below the horizon.
    site = ["--site", "85N,88W", "--visible", *DATE]
    note = b"no position is above the horizon at this site"
    text = table(*site)
    check("text: the head says so", text.returncode == 0 and text.stderr == b"" and
          b"\nNote: " + note + b".\n" in text.stdout and
          text.stdout.rstrip(b"\n").endswith(b" ---"), text.stdout + text.stderr)
    for form in ("csv", "json"):
        run = table(*site, "--format", form)
        check(form + ": standard error says so", run.returncode == 0 and
              run.stderr == b"arcscope-table: " + note + b"\n", run.stderr)
        if form == "csv":
            check("csv: the header alone", run.stdout == ",".join(COLUMNS).encode() + b"\r\n",
                  run.stdout)
        else:
            check("json: no rows", json.loads(run.stdout)["rows"] == [], run.stdout)
    check("no note with rows", table("--site", "43N,88W", "--visible", *DATE).stdout.count(
        b"Note:") == 0)


def test_variation_at_the_poles():
    # At exactly 90N or 90S no direction is north: no variation, no compass bearing.
    for pole in ("90N", "90S", "90.00S"):
        site = ["--site" if pole != "90.00S" else "--site-dm", pole + ",120W", *DATE]
        document = json.loads(table(*site, "--format", "json").stdout)
        check(pole + ": no variation", document["magnetic_variation"] is None and
              "geographic pole" in document["magnetic_variation_source"] and
              all(row["compass_azimuth"] is None for row in document["rows"]), document)
        text = table(*site).stdout.decode()
        check(pole + ": the head says so", "Magnetic variation: none at the geographic pole"
              in text, text[:400])
    near = json.loads(table("--site", "89.9999N,120W", *DATE, "--format", "json").stdout)
    check("a step from the pole", isinstance(near["magnetic_variation"], float) and
          all(isinstance(row["compass_azimuth"], float) for row in near["rows"]), near)


def test_model_validity_edges():
    for day in ("2025-01-01", "2030-01-01"):
        run = table("--site", "1N,1E", "--date", day, "--format", "json")
        check("model holds on " + day, run.returncode == 0 and json.loads(run.stdout)[
            "magnetic_variation_source"].startswith("World Magnetic Model 2025 on " + day),
            run.stderr)


def test_default_date_is_today():
    def today():
        return datetime.datetime.now(datetime.timezone.utc).date().isoformat()
    before = today()
    run = table("--site-dm", "43.02N,87.55W")
    days = {before, today()}  # a run across midnight may give either
    check("today", run.returncode == 0 and any(("on " + day).encode() in run.stdout
                                               for day in days), run.stdout[:300] + run.stderr)


REFUSALS = [
    ([], b"--site: the site is needed"),
    (["--site", "-33,8688, 151,2093"],
     b"--site: '-33,8688, 151,2093' is ambiguous: its commas may be decimal commas"),
    (["--site", "33\u00ba52'S 151\u00ba12'E"],
     "--site: '33\u00ba52'S 151\u00ba12'E': \u00ba is the masculine ordinal, not a degree sign"
     .encode()),
    (["--site", "33\u00b060'S 151\u00b012'E"], b"minutes and seconds are less than 60"),
    (["--site", "43.0333 87.9167 1"], b"--site: '43.0333 87.9167 1' is not a latitude and a"),
    (["--site", "-43.0333N,87.9167W"], b"--site: '-43.0333N' has both a sign and a hemisphere"),
    (["--site", "91N,0E"], b"--site: latitude '91N' is beyond 90 degrees"),
    (["--site-dm", "43.60N,87.55W"], b"--site-dm: latitude '43.60N': the minutes"),
    (["--site", "1N,1E", "--date", "2030-01-02"], b"--date: 2030-01-02 is outside"),
    (["--site", "1N,1E", "--date", "2024-12-31"], b"--date: 2024-12-31 is outside"),
    (["--site", "1N,1E", "--date", "2027-02-30"], b"--date: '2027-02-30' is not a day"),
    (["--site", "1N,1E", "--format", "xml"], b"--format: 'xml' is not one of"),
    (["--site", "1N,1E", "--magnetic-variation", "x"], b"--magnetic-variation: 'x'"),
    (["--site", "1N,1E", "--visible", "--visible"], b"--visible: given twice"),
    (["--site", "1N,1E", "--satellites", "no-such-list"], b"no-such-list"),
    (["--site", "1N,1E", "--bogus"], b"unrecognized option '--bogus'"),
]


# A site as a map or a phone gives it, and the table's own form of the same
# site: the whole output is the same, byte for byte.
PHONE_SITES = [
    (["--site", "33\u00b052'07.7\"S 151\u00b012'33.5\"E"],
     ["--site", "33.868805555555556S,151.20930555555556E"]),
    (["--site", "33\u00b052\u203207.7\u2033S 151\u00b012\u203233.5\u2033E"],
     ["--site", "33.868805555555556S,151.20930555555556E"]),
    (["--site", "51\u00b030'N 0\u00b007'W"], ["--site-dm", "51.30N,0.07W"]),
    (["--site", "51\u00b030.5'N 0\u00b007.6'W"], ["--site-dm", "51.305N,0.076W"]),
    (["--site", "(-33.8688, 151.2093)"], ["--site", "33.8688S,151.2093E"]),
    (["--site", "S33.8688 E151.2093"], ["--site", "33.8688S,151.2093E"]),
    (["--site", "geo:-33.8688,151.2093;u=35"], ["--site", "33.8688S,151.2093E"]),
    (["--site", "\u221233.8688, 151.2093"], ["--site", "33.8688S,151.2093E"]),
    (["--site", "-33,8688 151,2093"], ["--site", "33.8688S,151.2093E"]),
    (["--site", "N51.5074 W0.1278"], ["--site", "51.5074N,0.1278W"]),
    (["--site", "43.0333,-87.9167"], ["--site", "43.0333N,87.9167W"]),
]


def test_a_site_as_a_phone_copies_it():
    for site, same in PHONE_SITES:
        for form in ("text", "csv"):
            run = table(*site, "--format", form, *DATE)
            expected = table(*same, "--format", form, *DATE)
            check("%s (%s): as %s" % (site[1], form, " ".join(same)), run.returncode == 0 and
                  run.stdout == expected.stdout and expected.returncode == 0, run.stderr)


def test_refusals():
    with tempfile.TemporaryDirectory() as directory:
        out = os.path.join(directory, "table.txt")
        for arguments, message in REFUSALS:
            run = table(*arguments, *([] if "--date" in arguments else DATE), "-o", out,
                        cwd=directory)
            name = " ".join(arguments)
            check("refused: " + name, run.returncode == 2 and message in run.stderr
                  and run.stderr.startswith(b"arcscope-table: ") and run.stdout == b"",
                  run.stderr)
            check("nothing written: " + name, os.listdir(directory) == [], os.listdir(directory))


def test_output_file():
    with tempfile.TemporaryDirectory() as directory:
        out = os.path.join(directory, "table.json")
        with open(out, "w") as old:
            old.write("old table, much longer than nothing" * 200)
        site = ["--site-dm", "43.02N,87.55W", "--format", "json", *DATE]
        written = table(*site, "-o", out)
        check("-o exit", written.returncode == 0 and written.stdout == b"", written.stderr)
        with open(out, "rb") as new:
            check("-o whole", new.read() == table(*site).stdout)
        check("-o no temporary file", os.listdir(directory) == ["table.json"],
              os.listdir(directory))
        missing = table(*site, "-o", os.path.join(directory, "none", "t.json"))
        check("-o missing directory", missing.returncode == 1 and b"none/t.json: No such file"
              in missing.stderr, missing.stderr)
        full = table(*site, "-o", "/dev/full")
        check("-o full device", full.returncode == 1 and b"/dev/full: No space left on device"
              in full.stderr, full.stderr)
        with open("/dev/full", "wb") as device:
            stdout_full = table(*site, stdout=device)
        check("standard output full", stdout_full.returncode == 1
              and b"standard output: No space left" in stdout_full.stderr, stdout_full.stderr)
        # /dev/stdout into a pipe: the link in /proc names a pipe, not a path.
        piped = table(*site, "-o", "/dev/stdout")
        check("-o /dev/stdout into a pipe", piped.returncode == 0
              and piped.stdout == table(*site).stdout, piped.stderr)


def test_documented_example_is_a_real_run():
    page = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "docs",
                        "installer-table.md")
    with open(page) as text:
        after = text.read().split("(`--site-dm 43.02N,87.55W --date 2027-03-01`):\n\n", 1)[1]
    shown = after.split("\n\nThe columns", 1)[0] + "\n"
    example = "".join(line[4:] if line.strip() else "\n" for line in shown.splitlines(True))
    run = table("--site-dm", "43.02N,87.55W", *DATE)
    check("documented example", example == run.stdout.decode(), example[-300:])


def test_manual_page_is_clean():
    manual = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "docs",
                          "arcscope-table.1")
    shown = subprocess.run(["man", "--warnings", "-l", manual], stdout=subprocess.PIPE,
                           stderr=subprocess.PIPE, env={**os.environ, "MANWIDTH": "80"})
    check("man page", shown.returncode == 0 and shown.stderr == b""
          and b"usals_command" in shown.stdout, shown.stderr)


def test_planted_link_in_a_sticky_directory():
    """A link that someone else left in a sticky, world-writable directory
    is not followed, and the file it points at is left alone."""
    if os.geteuid() != 0:
        print("skipped: planting another user's link needs root")
        return
    with tempfile.TemporaryDirectory() as directory:
        shared = os.path.join(directory, "shared")
        os.mkdir(shared)
        os.chmod(shared, 0o1777)
        victim = os.path.join(directory, "victim")
        with open(victim, "w") as target:
            target.write("keep")
        link = os.path.join(shared, "table.txt")
        os.symlink(victim, link)
        os.lchown(link, 4242, 4242)
        run = table("--site-dm", "43.02N,87.55W", *DATE, "-o", link)
        check("planted link refused", run.returncode == 1 and b"not followed" in run.stderr,
              run.stderr)
        with open(victim) as target:
            check("planted link's target kept", target.read() == "keep")
        check("nothing left in the shared directory", os.listdir(shared) == ["table.txt"],
              os.listdir(shared))
        os.lchown(link, 0, 0)
        run = table("--site-dm", "43.02N,87.55W", *DATE, "-o", link)
        with open(victim) as target:
            check("own link followed", run.returncode == 0 and target.read().startswith(
                "INSTALLER'S TABLE"), run.stderr)


def test_planted_file_in_a_sticky_directory():
    """A file that another user left in a sticky, world-writable directory
    is refused, not replaced, and nothing is left beside it; one's own file
    there is replaced."""
    if os.geteuid() != 0:
        print("skipped: planting another user's file needs root")
        return
    with tempfile.TemporaryDirectory() as shared:
        os.chmod(shared, 0o1777)
        subprocess.run(NOBODY + ["sh", "-c", "printf theirs > table.txt"], cwd=shared,
                       check=True)
        planted = os.path.join(shared, "table.txt")
        run = table("--site-dm", "43.02N,87.55W", *DATE, "-o", planted)
        check("planted file refused", run.returncode == 1 and run.stderr ==
              b"arcscope-table: " + planted.encode() + b": Permission denied\n", run.stderr)
        with open(planted) as target:
            check("planted file kept", target.read() == "theirs")
        check("planted file still theirs", os.stat(planted).st_uid == 65534)
        check("nothing left beside the planted file", os.listdir(shared) == ["table.txt"],
              os.listdir(shared))
        own = os.path.join(shared, "own.txt")
        with open(own, "w") as target:
            target.write("old")
        run = table("--site-dm", "43.02N,87.55W", *DATE, "-o", own)
        with open(own) as target:
            check("own file in the shared directory replaced", run.returncode == 0 and
                  target.read().startswith("INSTALLER'S TABLE"), run.stderr)


def test_help_and_version():
    helped = table("--help")
    check("help", helped.returncode == 0 and helped.stdout.startswith(b"Usage: arcscope-table")
          and all(len(line) < 80 for line in helped.stdout.decode().split("\n")), helped.stdout)
    version = table("--version")
    check("version", version.returncode == 0 and re.match(rb"^arcscope-table \d+\.\d+\.\d+\nCopyright ",
                                                          version.stdout), version.stdout)


if __name__ == "__main__":
    if not os.path.exists(TABLE):
        print("no table program at", TABLE)
        sys.exit(1)
    sys.exit(run_tests(globals()))
