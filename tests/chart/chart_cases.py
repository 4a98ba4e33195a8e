#!/usr/bin/env python3
"""Whole runs of arcscope-chart: the page it draws, read back as XML and
checked against the rows it was drawn from, and the refusals of bad input."""

import os
import resource
import stat
import subprocess
import sys
import tempfile

from chart_run import (PROGRAM, SMALL_FILE, SVG, chart_in, golden, labels, parse, positions,
                       rows_of, run_chart)
from harness import check, run_tests


def linear_fit(pairs):
    """The line through (value, page length) pairs: (slope, offset)."""
    (v0, p0), (v1, p1) = pairs[0], pairs[-1]
    slope = (p1 - p0) / (v1 - v0)
    return slope, p0 - slope * v0


def axis(root, cls, coordinate):
    pairs = [(float(line.get("data-value")), float(line.get(coordinate)))
             for line in root.iter(SVG + "line") if line.get("class") == cls]
    return pairs, linear_fit(pairs)


def chart(text, *args):
    """The chart of `text` as SAT.DAT in a fresh directory; a failed run is
    a failed check and gives None."""
    run = chart_in({"SAT.DAT": text}, list(args))
    good = run.returncode == 0 and run.stderr == b""
    check("chart of SAT.DAT " + " ".join(args), good, run.stderr)
    return run.stdout if good else None


def close(a, b, delta=0.011):
    return abs(a - b) <= delta


def positions_match_rows(name, text):
    """Every row drawn where the axes put it, hidden when below the horizon."""
    svg = chart(text)
    if svg is None:
        return None
    root = parse(svg)
    rows = rows_of(text)
    marks = positions(root)
    check(name + ": a position for each row", len(marks) == len(rows), (len(marks), len(rows)))
    azimuths, (ax, bx) = axis(root, "azimuth-mark", "x1")
    elevations, (ay, by) = axis(root, "elevation-mark", "y1")
    # The marks themselves lie on one straight scale each.
    check(name + ": azimuth marks on one scale",
          all(close(x, ax * value + bx) for value, x in azimuths))
    check(name + ": elevation marks on one scale",
          all(close(y, ay * value + by) for value, y in elevations))
    first, last = azimuths[0][0], azimuths[-1][0]
    for number, (row, mark) in enumerate(zip(rows, marks), start=1):
        where = "%s row %d" % (name, number)
        check(where + ": data", [mark.get("data-row"), mark.get("data-longitude"),
                                 mark.get("data-azimuth"), mark.get("data-elevation")] ==
              [str(number)] + row, mark.attrib)
        longitude, azimuth, elevation = map(float, row)
        # The window may show an azimuth as one of its other turns.
        while azimuth < first:
            azimuth += 360
        while azimuth > last:
            azimuth -= 360
        circle = mark.find(SVG + "circle")
        check(where + ": marker", close(float(circle.get("cx")), ax * azimuth + bx) and
              close(float(circle.get("cy")), ay * elevation + by), circle.attrib)
        hidden = elevation < 0
        label = "".join(mark.find(SVG + "text").itertext())
        check(where + ": hidden as below the horizon",
              ("hidden" in mark.get("class").split()) == hidden and
              (circle.get("stroke-dasharray") is not None) == hidden and
              label.endswith("(HIDDEN)") == hidden, label)
    return root


def test_small_file_positions_and_hidden_stretch():
    root = positions_match_rows("small file", SMALL_FILE)
    arcs = [(p.get("class"), p.get("stroke-dasharray") is not None)
            for p in root.iter(SVG + "polyline")]
    check("in view, hidden and in view again", arcs == [
        ("arc in-view", False), ("arc hidden", True), ("arc in-view", False)], arcs)
    # No catalogue names for rows that are not the catalogue's.
    check("labels of longitudes alone", labels(root) == [
        "62°W", "80.5°W (HIDDEN)", "100°W (HIDDEN)", "120°W", "146°W"], labels(root))
    footer = "".join(root.find(".//*[@id='footer']").itertext())
    check("footer", footer == "Source: SAT.DAT · 5 positions, 2 below the horizon", footer)


def test_golden_sites():
    for case in ("default_site", "southern_site", "thirty_east"):
        positions_match_rows(case, golden(case))


def test_catalogue_rows_are_named():
    shown = labels(parse(chart(golden("default_site"))))
    check("catalogue names", [shown[0], shown[19], shown[31]] == [
        "62°W · EAST LIMIT · US", "107.3°W · ANIK C1 · KU", "146°W · WEST LIMIT · US"], shown)


def test_a4_landscape_page_and_title():
    title = "DISH AZIMUTH & ELEVATION FOR: \"<SITE 1>\""
    root = parse(chart(SMALL_FILE, "--title", title))
    check("svg page", root.tag == SVG + "svg")
    check("A4 landscape", (root.get("width"), root.get("height"), root.get("viewBox")) ==
          ("297mm", "210mm", "0 0 297 210"), root.attrib)
    check("title escaped", root.find(".//*[@id='title']").text == title)
    check("no title line without --title",
          parse(chart(SMALL_FILE)).find(".//*[@id='title']") is None)


def test_the_axis_says_true_north():
    root = parse(chart(golden("default_site")))
    texts = ["".join(t.itertext()) for t in root.iter(SVG + "text")]
    check("true north on the axis", "AZIMUTH (DEGREES CLOCKWISE FROM TRUE NORTH)" in texts)
    check("no compass degrees", not any("COMPASS" in t for t in texts), texts)
    check("no compass scale without --compass", root.find(".//*[@id='compass-scale']") is None)


def test_a_given_variation_turns_every_bearing():
    # 3.9W: a compass reads 3.9 more than the true azimuth; a bearing that
    # rounds up to 360 is north.
    text = SMALL_FILE + b" 150           356.096       20 \r\n"
    root = parse(chart(text, "--compass", "--magnetic-variation", "3.9W"))
    bearings = [g.get("data-compass-bearing") for g in positions(root)]
    check("bearings", bearings == ["203.90", "234.15", "254.40", "258.90", "266.30", "0.00"],
          bearings)
    title = "".join(root.find(".//*[@id='compass-title']").itertext())
    check("the scale's title", title ==
          "COMPASS BEARING (DEGREES CLOCKWISE FROM MAGNETIC NORTH, VARIATION 3.9°W)", title)
    footer = "".join(root.find(".//*[@id='footer']").itertext())
    check("the footer", footer.endswith(
        "· magnetic variation 3.9°W: given with --magnetic-variation"), footer)
    # The plot makes room for the scale above it.
    frame = root.find(".//*[@id='frame']")
    check("the plot starts lower", float(frame.get("y")) == 46, frame.attrib)


def test_no_compass_bearing_at_a_geographic_pole():
    # At 90N no direction is north: the chart says so, as the table does,
    # and gives no bearing.
    root = parse(chart(SMALL_FILE, "--compass", "--site", "90N,0E", "--date", "2027-03-01"))
    title = "".join(root.find(".//*[@id='compass-title']").itertext())
    check("the scale says why it is empty", title == "NO COMPASS BEARING AT A GEOGRAPHIC POLE",
          title)
    check("no bearing marks", not [m for m in root.iter(SVG + "line")
                                   if m.get("class") == "bearing-mark"])
    check("no bearings", all(g.get("data-compass-bearing") is None for g in positions(root)))
    footer = "".join(root.find(".//*[@id='footer']").itertext())
    check("the footer", footer.endswith(
        "· magnetic variation: none at the geographic pole, where no direction is north"), footer)


def test_standard_input_and_output_file():
    from_file = chart(SMALL_FILE)
    piped = run_chart(["-"], stdin=SMALL_FILE)
    check("piped", piped.returncode == 0 and piped.stdout ==
          from_file.replace(b"Source: SAT.DAT", b"Source: standard input"), piped.stderr)
    with tempfile.TemporaryDirectory() as tmp:
        out = os.path.join(tmp, "chart.svg")
        run = run_chart(["-o", out, "-"], stdin=SMALL_FILE)
        check("-o is quiet", (run.returncode, run.stdout, run.stderr) == (0, b"", b""),
              run.stderr)
        with open(out, "rb") as f:
            check("-o writes the chart", f.read() == piped.stdout)


def refused(args, stdin=b"", files=None):
    """Runs with `files`, with and without -o; checks that nothing is
    written, and gives the message."""
    files = files or {}
    with tempfile.TemporaryDirectory() as tmp:
        for name, text in files.items():
            with open(os.path.join(tmp, name), "wb") as f:
                f.write(text)
        run = run_chart(args + ["-o", "chart.svg"], stdin=stdin, cwd=tmp)
        plain = run_chart(args, stdin=stdin, cwd=tmp)
        check("refused: %s" % args, (run.returncode, run.stdout, plain.returncode, plain.stdout)
              == (2, b"", 2, b"") and not os.path.exists(os.path.join(tmp, "chart.svg")) and
              plain.stderr == run.stderr, (run.stderr, plain.stderr))
        return run.stderr.decode()


def test_each_refusal_names_the_file_the_line_and_the_reason():
    bad_line = SMALL_FILE.replace(b" 100           250.5        -20 ", b" 100           250.5")
    cases = [
        ([], None, "arcscope-chart: SAT.DAT: No such file or directory\n"),
        (["old.dat"], {"SAT.DAT": SMALL_FILE},
         "arcscope-chart: old.dat: No such file or directory\n"),
        ([], {"SAT.DAT": b""}, "arcscope-chart: SAT.DAT: the file is empty\n"),
        ([], {"SAT.DAT": bad_line},
         "arcscope-chart: SAT.DAT:3: expected 3 numbers, found 2\n"),
        (["x.dat"], {"x.dat": b"62 144.5 33.9\n62 abc 1\n"},
         "arcscope-chart: x.dat:2: 'abc' is not a number\n"),
        ([], {"SAT.DAT": SMALL_FILE + b"\r\n"},
         "arcscope-chart: SAT.DAT:6: an empty line, not 3 numbers\n"),
        (["."], None, "arcscope-chart: .: Is a directory\n"),
        # Standard input is named as such.
        (["-"], None, "arcscope-chart: standard input: the file is empty\n"),
    ]
    for args, files, message in cases:
        got = refused(args, files=files)
        check("message " + message.strip(), got == message, got)
    got = refused(["-"], stdin=b"1 2 3\r\n4 5 6 7\r\n")
    check("standard input's line", got ==
          "arcscope-chart: standard input:2: expected 3 numbers, found 4\n", got)


def test_bad_command_line():
    got = refused(["--colour"])
    check("unknown option", got == "arcscope-chart: unrecognized option '--colour'\n"
          "Try 'arcscope-chart --help' for more information.\n", got)
    # The compass needs the site, or the variation itself; the model holds
    # for five years.
    for args, message in (
            (["--compass"], "--compass: the magnetic variation needs the site (--site "
                            "33.87S,151.21E or --site-dm 33.52S,151.12E) or --magnetic-variation "
                            "DEG"),
            (["--compass", "--site", "33.87S,151.21E", "--date", "2031-06-01"],
             "--date: 2031-06-01 is outside the World Magnetic Model 2025 (2025-01-01 to "
             "2030-01-01); give --magnetic-variation DEG"),
            (["--compass", "--magnetic-variation", "west"],
             "--magnetic-variation: 'west' is not a number of degrees (east positive, or with E "
             "or W)")):
        got = refused(args, files={"SAT.DAT": SMALL_FILE})
        check("refused " + " ".join(args), got == "arcscope-chart: " + message +
              "\nTry 'arcscope-chart --help' for more information.\n", got)
    run = run_chart(["--help"])
    check("--help", run.returncode == 0 and run.stdout.startswith(
        b"Usage: arcscope-chart [--title TEXT] [-o FILE] [-s LIST] [RESULTS]\n"), run.stdout)
    run = run_chart(["--version"])
    check("--version", run.returncode == 0 and run.stdout.startswith(b"arcscope-chart 1.0.0\n"
                                                                     b"Copyright "), run.stdout)


NOBODY = ["setpriv", "--reuid=65534", "--regid=65534", "--clear-groups"]


def limit(kind, size):
    return lambda: resource.setrlimit(kind, (size, size))


def test_standard_output_named_as_the_output():
    # /dev/stdout into a pipe: the link in /proc names a pipe, not a path.
    run = run_chart(["-o", "/dev/stdout", "-"], stdin=SMALL_FILE)
    check("-o /dev/stdout into a pipe", run.returncode == 0 and
          run.stdout == run_chart(["-"], stdin=SMALL_FILE).stdout, run.stderr)


def test_input_is_bounded():
    # /dev/zero never ends and has no line end; under a memory limit the
    # tool must still answer at once.
    run = run_chart(["/dev/zero"], capture_output=True,
                    preexec_fn=limit(resource.RLIMIT_AS, 256 << 20))
    check("/dev/zero", (run.returncode, run.stdout, run.stderr) ==
          (2, b"", b"arcscope-chart: /dev/zero:1: longer than 255 characters\n"),
          run.stderr)
    many = b" 62            200           10 \r\n" * 1000000
    run = run_chart(["-"], stdin=many)
    check("a million lines", (run.returncode, run.stdout, run.stderr) ==
          (2, b"", b"arcscope-chart: standard input:5001: more than 5000 lines\n"),
          run.stderr)


def test_the_input_is_never_the_output():
    with tempfile.TemporaryDirectory() as tmp:
        with open(os.path.join(tmp, "SAT.DAT"), "wb") as f:
            f.write(SMALL_FILE)
        os.symlink("SAT.DAT", os.path.join(tmp, "link.svg"))
        for args in (["-o", "SAT.DAT"], ["-o", "link.svg"], ["-o", "./SAT.DAT", "-"]):
            with open(os.path.join(tmp, "SAT.DAT"), "rb") as stdin:
                run = subprocess.run([PROGRAM] + args, stdin=stdin, cwd=tmp,
                                     capture_output=True, timeout=60)
            with open(os.path.join(tmp, "SAT.DAT"), "rb") as f:
                kept = f.read() == SMALL_FILE
            check("input kept: %s" % args, run.returncode == 2 and kept and
                  b"the output would overwrite the input" in run.stderr, run.stderr)


def test_help_and_usage_check_their_writes():
    with open("/dev/full", "wb") as full:
        for argument in ("--help", "--version"):
            run = run_chart([argument], stdout=full, stderr=subprocess.PIPE)
            check(argument + " to a full disk", run.returncode == 1 and
                  b"standard output: No space left on device" in run.stderr, run.stderr)
        run = run_chart(["--colour"], stdout=subprocess.PIPE, stderr=full)
        check("usage to a full disk", run.returncode == 1)
        run = run_chart(["-"], stdin=SMALL_FILE, stdout=full, stderr=subprocess.PIPE)
        check("chart to a full disk", run.returncode == 1, run.stderr)


def test_output_replaced_whole_or_not_at_all():
    with tempfile.TemporaryDirectory() as tmp:
        out = os.path.join(tmp, "chart.svg")
        with open(out, "wb") as f:
            f.write(b"old chart")
        os.chmod(out, 0o640)
        # A file-size limit below the chart's size fails the write.
        run = run_chart(["-o", out, "-"], stdin=SMALL_FILE, capture_output=True,
                        preexec_fn=limit(resource.RLIMIT_FSIZE, 4096))
        with open(out, "rb") as f:
            old = f.read()
        check("a failed write keeps the old chart", run.returncode == 1 and
              b"chart.svg: File too large" in run.stderr and old == b"old chart" and
              os.listdir(tmp) == ["chart.svg"], run.stderr)
        run = run_chart(["-o", out, "-"], stdin=SMALL_FILE)
        with open(out, "rb") as f:
            new = f.read()
        check("replaced, keeping its mode", run.returncode == 0 and new.startswith(b"<?xml") and
              stat.S_IMODE(os.stat(out).st_mode) == 0o640 and os.listdir(tmp) == ["chart.svg"],
              run.stderr)
    # A device is written, never replaced.
    run = run_chart(["-o", "/dev/null", "-"], stdin=SMALL_FILE)
    check("/dev/null written", run.returncode == 0 and
          stat.S_ISCHR(os.stat("/dev/null").st_mode), run.stderr)


def test_links_and_files_planted_in_a_shared_directory_are_refused():
    if os.geteuid() != 0:
        print("skip: needs root to act as user nobody")
        return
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
            run = run_chart(["-o", name, "-"], cwd=tmp, stdin=SMALL_FILE)
            reason = {"link.svg": b"a link in a shared directory that belongs to "
                                  b"someone else; not followed",
                      "planted.svg": b"Permission denied"}[name]
            check("planted " + name, run.returncode == 1 and run.stderr ==
                  b"arcscope-chart: " + name.encode() + b": " + reason + b"\n", run.stderr)
        with open(victim, "rb") as f:
            check("victim kept", f.read() == b"theirs")
        with open(os.path.join(tmp, "planted.svg"), "rb") as f:
            check("planted file kept", f.read() == b"theirs")
        check("link kept", os.path.islink(os.path.join(tmp, "link.svg")))
        # A link of one's own is followed, and its target replaced.
        with open(os.path.join(tmp, "mine.svg"), "wb") as f:
            f.write(b"old")
        os.symlink("mine.svg", os.path.join(tmp, "own-link.svg"))
        run = run_chart(["-o", "own-link.svg", "-"], cwd=tmp, stdin=SMALL_FILE)
        with open(os.path.join(tmp, "mine.svg"), "rb") as f:
            replaced = f.read().startswith(b"<?xml")
        check("own link followed", run.returncode == 0 and replaced and
              os.path.islink(os.path.join(tmp, "own-link.svg")), run.stderr)


if __name__ == "__main__":
    sys.exit(run_tests(globals()))
