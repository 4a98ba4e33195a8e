#!/usr/bin/env python3
"""Whole runs of arcscope with a satellite list (--satellites, -s) and with
--visible: the positions of a satellites.xml, a VDR sources.conf and a plain
list on the screen, the printer and in SAT.DAT, compared with the built-in
rows and with the pointing worked out here; and lists that are refused
before the first question."""

import math
import os
import sys

from harness import check, run_tests
from run_cases import (PRINTER_CLOSING, SCREEN_CLOSING, Run, answers, dialogue, lines_of,
                       printer_head, screen_head)

DOCS_XML = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "docs",
                        "satellites.xml")
SITE = [b"Y", b"SITE 1", b"0", b"0"]
SCREEN_HEAD = screen_head(b"SITE 1")
PRINTER_HEAD = printer_head(b"SITE 1")
EARTH_OVER_ARC = 0.15098293


def list_run(name, content, replies=SITE, extra=()):
    def setup(d):
        with open(os.path.join(d, name), "wb") as f:
            f.write(content)
    return Run(answers(*replies), setup=setup, args=["--satellites", name, *extra])


def split_report(run, replies=SITE):
    """The screen rows and printer rows between the heads and the closing lines."""
    talk = dialogue(replies)
    screen = lines_of(run.screen[len(talk):])
    printed = lines_of(run.printed) if run.printed is not None else []
    rows = screen[len(SCREEN_HEAD):-len(SCREEN_CLOSING)]
    prows = printed[len(PRINTER_HEAD):-(3 + len(PRINTER_CLOSING))]
    return talk, screen, printed, rows, prows


def satdat(run):
    return [[float(v) for v in line.split()] for line in lines_of(run.results)]


def zones_hold_three_numbers(run):
    """Each number starts its 14-column zone with its sign position."""
    def zoned(line):
        zones = [line[0:14], line[14:28], line[28:]]
        return all(z[:1] in (b" ", b"-") and z[1:2].isdigit() and
                   len(z.split()) == 1 and float(z) is not None for z in zones)
    return all(zoned(line) for line in lines_of(run.results))


def pointing(west, site_west=87.55 // 1 + (87.55 % 1) / 0.6, latitude=43 + 0.02 / 0.6):
    """Azimuth and elevation of the position `west` degrees west (east negative)."""
    dlr = math.radians(west - site_west)
    phi = math.radians(latitude)
    azimuth = math.degrees(math.atan(math.tan(dlr) / math.sin(phi)))
    # More than 90 degrees away the dish turns past east or west.
    if math.sin(phi) * math.cos(dlr) < 0:
        azimuth += 360 if azimuth < 0 else 0
    else:
        azimuth += 180
    q = math.sqrt(1 - math.cos(dlr) ** 2 * math.cos(phi) ** 2)
    p = math.cos(dlr) * math.cos(phi) - EARTH_OVER_ARC
    return azimuth, math.degrees(math.atan(p / q))


def builtin_rows():
    """The default site's built-in rows, by longitude: screen row, printer row and
    SAT.DAT line (the first row of a longitude that two rows share)."""
    run = Run(answers(*SITE))
    try:
        _, _, _, rows, prows = split_report(run)
        found = {}
        for row, prow, line in zip(rows, prows, lines_of(run.results)):
            found.setdefault(float(line.split()[0]), (row, prow, line))
        return found
    finally:
        run.close()


BUILTIN = builtin_rows()


def check_rows(case, run, expected):
    """expected: (longitude text, name on the screen, name on the printer, band, SAT.DAT
    longitude) for each row, in order."""
    talk, screen, printed, rows, prows = split_report(run)
    check(case + " exit", run.status == 0 and run.errors == b"", (run.status, run.errors))
    check(case + " dialogue", run.screen.startswith(talk), run.screen[:300])
    check(case + " screen head", screen[:len(SCREEN_HEAD)] == SCREEN_HEAD, screen[:14])
    check(case + " screen closing", screen[-len(SCREEN_CLOSING):] == SCREEN_CLOSING, screen[-6:])
    check(case + " printer head", printed[:len(PRINTER_HEAD)] == PRINTER_HEAD, printed[:14])
    check(case + " printer closing", printed[-5:] == [b"", b"", b""] + PRINTER_CLOSING,
          printed[-6:])
    check(case + " row count", len(rows) == len(prows) == len(expected), (rows, prows))
    lines = lines_of(run.results)
    check(case + " SAT.DAT count", len(lines) == len(expected), lines)
    check(case + " SAT.DAT zones", zones_hold_three_numbers(run), lines)
    for row, prow, line, (longitude, name, pname, band, west) in zip(rows, prows, lines, expected):
        what = "%s %s" % (case, longitude.decode())
        check(what + " longitude", row[:9] == prow[:9] == b"   " + longitude, (row, prow))
        # The name column starts at 39 (40 on the printer; two more after an
        # elevation of -10 or below), the band at 57.
        wide = 2 if b"%" in row else 0
        check(what + " name", row[38 + wide:56].rstrip() == name and
              prow[39 + wide:56].rstrip() == pname, (row, prow))
        check(what + " band", row[56:] == band + b"   " and prow[56:] == band + b"  ",
              (row, prow))
        values = [float(v) for v in line.split()]
        azimuth, elevation = pointing(west)
        check(what + " SAT.DAT", values[0] == west and abs(values[1] - azimuth) < 1e-3 and
              abs(values[2] - elevation) < 1e-3, (line, azimuth, elevation))
        if west in BUILTIN:
            brow, bprow, bline = BUILTIN[west]
            # The built-in row's digits to the last one: the same Single longitude.
            check(what + " as the built-in row", line == bline and row[9:38] == brow[9:38] and
                  prow[9:39] == bprow[9:39] and row[3:8] == brow[4:9], (row, brow, line, bline))


def test_satellites_xml():
    with open(DOCS_XML, "rb") as f:
        content = f.read()
    run = list_run("satellites.xml", content)
    try:
        check_rows("xml", run, [
            (b" 42.0E", b"T\x81rksat 4A", b"T\x81rksat 4", b"KU", -42.0),
            # An elevation of -10 or below takes two columns more, and so the name does not.
            (b" 19.2E", b"Astra 1N/1", b"Astra 1N/", b"KU/KA", -19.2),
            (b" 30.0W", b"Hispasat 30W", b"Hispasat 30", b"C/KU", 30.0),
            (b" 61.5W", b"EchoStar 16", b"EchoStar 16", b"KU", 61.5),
            (b" 97.0W", b"Galaxy 19", b"Galaxy 19", b"KU", 97.0),
            (b"103.0W", b"SES-3 & Star", b"SES-3 & Sta", b"C/KU", 103.0),
            (b"107.3W", b"Anik F1R/G1", b"Anik F1R/G1", b"KU", 107.3),
            (b"139.0W", b"AMC 8 (139.0", b"AMC 8 (139.", b"C", 139.0),
            # Shifted by a tenth in the file, placed at its own 139.0W after the first.
            (b"139.0W", b"C-band AMC 8", b"C-band AMC", b"C", 139.0),
        ])
    finally:
        run.close()


def test_sources_conf():
    content = (b"# VDR's sources\r\n"
               b"S107.3W Anik F1R/G1\r\n"
               b"S97W    Galaxy 19\r\n"
               b"C       DVB-C\r\n"
               b"T       DVB-T\r\n"
               b"S360E   any satellite\r\n"
               b"S13E    Eutelsat Hot Bird 13F/13G\r\n"
               b"S146W   Far West  # a comment\r\n")
    run = list_run("sources.conf", content)
    try:
        check_rows("sources.conf", run, [
            (b" 13.0E", b"Eutelsat H", b"Eutelsat", b"", -13.0),
            (b" 97.0W", b"Galaxy 19", b"Galaxy 19", b"", 97.0),
            (b"107.3W", b"Anik F1R/G1", b"Anik F1R/G1", b"", 107.3),
            (b"146.0W", b"Far West", b"Far West", b"", 146.0),
        ])
    finally:
        run.close()


def test_plain_list():
    # Shared positions keep the file's order; names in UTF-8 come out in code page 437.
    content = ("62W  EAST LIMIT | US\n"
               "S99W WESTAR 4 | C\n"
               "99.0w SBS 1 | KU\n"
               "\n"
               "   # the east\n"
               "28.2E Astra 2E/2F/2G, a long name | KU\n"
               "85W N\u00e9ilesat \u4e2d\n").encode()
    run = list_run("today.txt", content)
    try:
        check_rows("plain list", run, [
            (b" 28.2E", b"Astra 2E/2", b"Astra 2E/", b"KU", -28.2),
            (b" 62.0W", b"EAST LIMIT", b"EAST LIMIT", b"US", 62.0),
            (b" 85.0W", b"N\x82ilesat ?", b"N\x82ilesat ?", b"", 85.0),
            (b" 99.0W", b"WESTAR 4", b"WESTAR 4", b"C", 99.0),
            (b" 99.0W", b"SBS 1", b"SBS 1", b"KU", 99.0),
        ])
    finally:
        run.close()


def test_visible_with_either_catalogue():
    # From 10 degrees west the western end of the built-in arc is below the horizon.
    replies = [b"Y", b"SITE 1", b"0", b"10"]
    every = Run(answers(*replies))
    visible = Run(answers(*replies), args=["--visible"])
    try:
        _, _, _, rows, prows = split_report(every, replies)
        above = [i for i, v in enumerate(satdat(every)) if v[2] > 0]
        check("built-in: some hidden", 0 < len(above) < 32, above)
        _, _, _, vrows, vprows = split_report(visible, replies)
        check("built-in --visible screen", vrows == [rows[i] for i in above], vrows)
        check("built-in --visible printer", vprows == [prows[i] for i in above], vprows)
        check("built-in --visible SAT.DAT",
              lines_of(visible.results) == [lines_of(every.results)[i] for i in above],
              visible.results)
    finally:
        every.close()
        visible.close()
    # From 85 degrees north the whole arc is below the horizon: one line says so.
    replies = [b"Y", b"SITE 1", b"85", b"0"]
    with open(DOCS_XML, "rb") as f:
        content = f.read()
    for name, run in (("built-in", Run(answers(*replies), args=["--visible"])),
                      ("list", list_run("satellites.xml", content, replies, ["--visible"]))):
        try:
            _, _, _, rows, prows = split_report(run, replies)
            none = [b"NO POSITION IS ABOVE THE HORIZON AT THIS SITE."]
            check(name + " --visible with none above", run.status == 0 and rows == none and
                  prows == none and run.results == b"", (run.status, rows, prows))
        finally:
            run.close()
    run = list_run("satellites.xml", content, extra=["--visible"])
    try:
        _, _, _, rows, prows = split_report(run)
        check("list --visible", [r[:9] for r in rows] == [
            b"    30.0W", b"    61.5W", b"    97.0W", b"   103.0W", b"   107.3W", b"   139.0W",
            b"   139.0W"] and len(prows) == 7, rows)
        check("list --visible SAT.DAT", [v[0] for v in satdat(run)] ==
              [30, 61.5, 97, 103, 107.3, 139, 139], run.results)
    finally:
        run.close()


def test_order_along_the_arc_as_a_pacific_site_sees_it():
    # From Sydney 177W stands east of the meridian, 180E next, 128E to the west.
    replies = [b"Y", b"SYDNEY", b"-33.52", b"-151.13"]
    run = list_run("pacific.txt", b"128E JCSAT\n180E INTELSAT 18\n177W NSS 9\n", replies)
    try:
        _, _, _, rows, prows = split_report(run, replies)
        check("pacific screen order", [r[:9] for r in rows] ==
              [b"   177.0W", b"   180.0E", b"   128.0E"], rows)
        check("pacific printer order", [r[:9] for r in prows] == [r[:9] for r in rows], prows)
        check("pacific SAT.DAT order", [v[0] for v in satdat(run)] == [177, -180, -128],
              run.results)
    finally:
        run.close()


def test_bad_lists_are_refused_before_the_first_question():
    old = b"an earlier run\r\n"
    cases = [
        ("missing.xml", None, b"missing.xml: No such file or directory"),
        ("broken.xml", b"<satellites>\n<sat name=\"a\" position=\"1\">\n</satellites>\n",
         b"broken.xml:3: XML mismatched tag"),
        ("range.xml", b"<satellites>\n<sat name=\"a\" position=\"4000\"/>\n</satellites>\n",
         b"range.xml:2: position 4000 is out of range"),
        ("signed.txt", b"97W Galaxy 19\n-97 Galaxy 19\n",
         b"signed.txt:2: position -97 needs E or W, not a sign: 97.0W, 19.2E"),
        ("bare.txt", b"97 Galaxy 19\n", b"bare.txt:1: position 97 needs its hemisphere letter: "
         b"97.0W, 19.2E"),
        ("far.txt", b"# far\n190E x\n", b"far.txt:2: position 190E is beyond 180 degrees"),
        ("empty.conf", b"C DVB-C\nS360E any\n", b"empty.conf: no satellite in the list"),
        ("long.txt", b"97W " + b"x" * 1000 + b"\n", b"long.txt:1: line longer than 1000 characters"),
    ]

    def earlier(name, content):
        def setup(d):
            with open(os.path.join(d, "SAT.DAT"), "wb") as f:
                f.write(old)
            if content is not None:
                with open(os.path.join(d, name), "wb") as f:
                    f.write(content)
        return setup

    for name, content, message in cases:
        run = Run(answers(*SITE), setup=earlier(name, content), args=["-s", name])
        try:
            check(name + " refused", run.status == 2 and run.screen == b"" and
                  run.errors == b"arcscope: " + message + b"\n", (run.status, run.errors, run.screen))
            check(name + " nothing touched", run.results == old and run.printed is None)
        finally:
            run.close()
    # The list is the results file itself, by its name or through a link:
    # the run would replace it.
    plain = b"97W Galaxy 19 | KU\n"

    def list_is_results(name):
        def setup(d):
            with open(os.path.join(d, "SAT.DAT"), "wb") as f:
                f.write(plain)
            if name != "SAT.DAT":
                os.link(os.path.join(d, "SAT.DAT"), os.path.join(d, name))
        return setup

    for name in ("SAT.DAT", "list.txt"):
        run = Run(answers(*SITE), setup=list_is_results(name), args=["-s", name])
        try:
            check(name + " as the list refused", run.status == 2 and run.screen == b"" and
                  run.errors == b"arcscope: SAT.DAT: the output would overwrite the input " +
                  name.encode() + b"\n", (run.status, run.errors))
            check(name + " as the list kept", run.results == plain, run.results)
        finally:
            run.close()
    run = Run(answers(*SITE), args=["--visible", "-s"])
    try:
        check("-s without a file", run.status == 2 and run.screen == b"" and
              run.errors == b"arcscope: option requires an argument -- 's'\n"
              b"Try 'arcscope --help' for more information.\n", run.errors[-200:])
        check("-s without a file leaves SAT.DAT", run.results is None and run.printed is None)
    finally:
        run.close()


if __name__ == "__main__":
    sys.exit(run_tests(globals()))
