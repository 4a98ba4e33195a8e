#!/usr/bin/env python3
"""The chart of the default site drawn by a real SVG renderer, rsvg-convert
(Debian's librsvg2-bin, which .ci/run installs): it must give a PNG of an A4
landscape page with something drawn on it."""

import os
import shutil
import struct
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET
import zlib

from chart_run import SVG, golden, run_chart
from harness import check, run_tests


def png_chunks(data):
    at = 8
    while at < len(data):
        length, kind = struct.unpack(">I4s", data[at:at + 8])
        yield kind, data[at + 8:at + 8 + length]
        at += 12 + length


def paeth(a, b, c):
    p = a + b - c
    pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
    return a if pa <= pb and pa <= pc else b if pb <= pc else c


def png_rows(width, height, bpp, packed):
    """The pixel rows of a non-interlaced 8-bit PNG, with its filters undone."""
    stride = width * bpp
    rows, previous, at = [], bytearray(stride), 0
    for _ in range(height):
        kind, line = packed[at], bytearray(packed[at + 1:at + 1 + stride])
        at += 1 + stride
        for i in range(stride):
            left = line[i - bpp] if i >= bpp else 0
            up = previous[i]
            corner = previous[i - bpp] if i >= bpp else 0
            guess = (0, left, up, (left + up) // 2, paeth(left, up, corner))[kind]
            line[i] = (line[i] + guess) & 255
        rows.append(line)
        previous = line
    return rows


def grey_at(rows, bpp):
    def grey(x_mm, y_mm):
        x, y = round(x_mm * 96 / 25.4), round(y_mm * 96 / 25.4)
        return sum(rows[y][x * bpp:x * bpp + 3]) // 3
    return grey


def render(svg_bytes):
    """The page rendered by rsvg-convert at 96 dots an inch: its size and a
    function giving the grey (0 to 255) at a point in millimetres; None
    when it cannot be rendered."""
    renderer = shutil.which("rsvg-convert")
    check("rsvg-convert is there (apt-get install librsvg2-bin)", renderer is not None)
    if renderer is None:
        return None
    with tempfile.TemporaryDirectory() as tmp:
        svg = os.path.join(tmp, "chart.svg")
        png = os.path.join(tmp, "chart.png")
        with open(svg, "wb") as f:
            f.write(svg_bytes)
        run = subprocess.run([renderer, "--dpi-x", "96", "--dpi-y", "96", "--background-color",
                              "white", "-o", png, svg], capture_output=True, timeout=120)
        check("rendered without a word", run.returncode == 0 and run.stderr == b"", run.stderr)
        if run.returncode != 0:
            return None
        with open(png, "rb") as f:
            data = f.read()
    check("a PNG", data[:8] == b"\x89PNG\r\n\x1a\n")
    chunks = list(png_chunks(data))
    width, height, depth, colour, _, _, interlace = struct.unpack(">IIBBBBB", chunks[0][1])
    check("8 bits, not interlaced", (chunks[0][0], depth, interlace) == (b"IHDR", 8, 0))
    bpp = {2: 3, 6: 4}[colour]
    rows = png_rows(width, height, bpp,
                    zlib.decompress(b"".join(body for kind, body in chunks if kind == b"IDAT")))
    return (width, height), grey_at(rows, bpp)


def test_rsvg_convert_draws_the_page():
    chart = run_chart(["-", "--title", "DISH AZIMUTH & ELEVATION FOR: SITE 1"],
                      stdin=golden("default_site"))
    check("chart", chart.returncode == 0, chart.stderr)
    rendered = render(chart.stdout)
    if rendered is None:
        return
    size, grey = rendered
    # 297 mm by 210 mm at 96 dots an inch.
    check("A4 landscape at 96 dpi", size == (1123, 794), size)
    # Every marker is drawn where the SVG puts it; the sky at the zenith
    # above the arc is empty.
    circles = [c for c in ET.fromstring(chart.stdout).iter(SVG + "circle")
               if c.get("class") == "marker"]
    check("32 markers", len(circles) == 32, len(circles))
    dark = [(c.get("cx"), c.get("cy")) for c in circles
            if grey(float(c.get("cx")), float(c.get("cy"))) >= 64]
    check("every marker drawn", not dark, dark)
    check("empty sky at the zenith", grey(150, 40.5) == 255, grey(150, 40.5))


def test_the_horizon_stops_at_a_hidden_label():
    # The hidden position's label runs up across the horizon: inside its
    # clearing the renderer draws no black of the horizon line, only the
    # label's grey, while the line is black beside it.
    chart = run_chart(["-"], stdin=b"62 200 10\r\n100 230 -5\r\n146 260 30\r\n")
    check("chart", chart.returncode == 0, chart.stderr)
    rendered = render(chart.stdout)
    if rendered is None:
        return
    grey = rendered[1]
    root = ET.fromstring(chart.stdout)
    horizon = float(root.find(".//*[@id='horizon']").get("y1"))
    holes = [r for r in root.iter(SVG + "rect") if r.get("fill") == "#000"]
    check("one clearing", len(holes) == 1, len(holes))
    if len(holes) != 1:
        return
    left = float(holes[0].get("x"))
    right = left + float(holes[0].get("width"))
    inside = [grey(left + 0.3 + k * 0.2, horizon) for k in range(int((right - left - 0.6) / 0.2))]
    check("no black in the clearing", min(inside) > 100, inside)
    check("black beside it", grey(left - 3, horizon) < 90 and grey(right + 3, horizon) < 90,
          (grey(left - 3, horizon), grey(right + 3, horizon)))


def band_ink(grey, top, bottom):
    """How many points of the band across the plot, every half millimetre
    each way, are darker than mid grey."""
    return sum(1 for x in range(56, 570) for y in range(int(top * 2), int(bottom * 2))
               if grey(x / 2, y / 2) < 128)


def test_the_compass_scale_is_drawn_above_the_plot():
    # The band between the axis titles and the plot is empty on the default
    # chart; with --compass the bearings' marks and figures fill it.
    plain = render(run_chart(["-"], stdin=golden("southern_site")).stdout)
    compass = run_chart(["--compass", "--magnetic-variation", "12.8E", "-"],
                        stdin=golden("southern_site"))
    check("chart --compass", compass.returncode == 0, compass.stderr)
    with_scale = render(compass.stdout)
    if plain is None or with_scale is None:
        return
    check("nothing in the band without --compass", band_ink(plain[1], 39, 46) == 0)
    check("the bearings in the band with --compass", band_ink(with_scale[1], 39, 46) > 100,
          band_ink(with_scale[1], 39, 46))


if __name__ == "__main__":
    sys.exit(run_tests(globals()))
