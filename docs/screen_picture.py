#!/usr/bin/env python3
"""Turns the text of a terminal screen into a PNG picture, as drawn in an
80-column terminal: light grey on black in DejaVu Sans Mono, through an SVG
that rsvg-convert (Debian's librsvg2-bin) renders.

docs/report-80-columns.png was made from a real run under tmux, answers
typed at the keyboard:

    tmux new-session -d -s pic -x 80 -y 62 -c SCRATCH \\
        "env -i TERM=xterm-256color LANG=C.UTF-8 PATH=/usr/bin:/bin PS1='$ ' bash --norc -i"
    tmux send-keys -t pic build/arcscope Enter     # then N, SITE 1, 43.02, 87.55
    tmux capture-pane -t pic -p > screen.txt
    docs/screen_picture.py screen.txt docs/report-80-columns.png

Usage: docs/screen_picture.py SCREEN.txt OUT.png [COLUMNS]"""

import html
import subprocess
import sys

FONT_SIZE = 14
CELL_WIDTH = 8.43  # DejaVu Sans Mono advances 0.602 em
CELL_HEIGHT = 17
MARGIN = 12


def svg_of(lines, columns):
    width = MARGIN * 2 + columns * CELL_WIDTH
    height = MARGIN * 2 + len(lines) * CELL_HEIGHT
    parts = ['<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d">' % (width, height),
             '<rect width="100%" height="100%" fill="#101010"/>',
             '<g font-family="DejaVu Sans Mono" font-size="%d" fill="#d0d0d0" '
             'xml:space="preserve">' % FONT_SIZE]
    for row, line in enumerate(lines):
        y = MARGIN + row * CELL_HEIGHT + FONT_SIZE - 2
        parts.append('<text x="%d" y="%d">%s</text>' % (MARGIN, y, html.escape(line)))
    parts.append("</g></svg>")
    return "\n".join(parts)


def main():
    source, target = sys.argv[1], sys.argv[2]
    columns = int(sys.argv[3]) if len(sys.argv) > 3 else 80
    with open(source, encoding="utf-8") as f:
        lines = f.read().rstrip("\n").split("\n")
    svg = svg_of([line[:columns] for line in lines], columns)
    subprocess.run(["rsvg-convert", "--format=png", "--output", target], input=svg.encode(),
                   check=True)


if __name__ == "__main__":
    main()
