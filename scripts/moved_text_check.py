#!/usr/bin/env python3
"""Checks that text moved between Markdown files is all still there, once.

    python3 scripts/moved_text_check.py OLD.md NEW.md...

OLD is cut into units: each sentence of its prose, each row of a table,
each line of a code block, each heading. A sentence or a row must be found
in the NEW files, whitespace aside, exactly as often as OLD holds it: one
found nowhere was lost, one found more often was copied instead of moved.
A line of a code block or a picture (which a new file may show again) and a
heading (whose level and case may change) must be found at least once. A
into docs/ may have lost its "docs/" (the file moved into docs/ beside it).
Units listed after --edited (one a line, in a file) are expected to have
been edited and are reported only if they are still there. Status 0 when
every unit is accounted for, 1 otherwise, with the units at fault.

(The old README was split this way: `git show SPLIT^:README.md > old.md`
and the README with the files under docs/ as NEW.)"""

import re
import sys


def normal(text):
    text = text.replace("](docs/", "](")
    return " ".join(text.split())


def units(markdown):
    found = []
    paragraph = []

    def end_paragraph():
        if paragraph:
            prose = normal(" ".join(paragraph))
            found.extend(("prose", s) for s in re.split(r"(?<=[.!?])\s+(?=\S)", prose) if s)
            paragraph.clear()

    for line in markdown.split("\n"):
        if not line.strip():
            end_paragraph()
        elif line.startswith("    ") and not paragraph and not line.lstrip().startswith("- "):
            found.append(("code", normal(line)))
        elif line.startswith("!["):
            end_paragraph()
            found.append(("code", normal(line)))
        elif line.startswith("|"):
            end_paragraph()
            found.append(("prose", normal(line)))
        elif line.startswith("#"):
            end_paragraph()
            found.append(("heading", normal(line.lstrip("#"))))
        else:
            paragraph.append(line)
    end_paragraph()
    return found


def main(arguments):
    edited = set()
    if len(arguments) > 2 and arguments[0] == "--edited":
        with open(arguments[1], encoding="utf-8") as listed:
            edited = {normal(line) for line in listed if line.strip()}
        arguments = arguments[2:]
    if len(arguments) < 2:
        print(__doc__.split("\n\n")[1].strip(), file=sys.stderr)
        return 2
    with open(arguments[0], encoding="utf-8") as old_file:
        old = old_file.read()
    new = {}
    for name in arguments[1:]:
        with open(name, encoding="utf-8") as new_file:
            new[name] = normal(new_file.read())
    old_text = normal(old)
    faults = 0
    listed = list(dict.fromkeys(units(old)))
    for kind, unit in listed:
        if unit in edited or len(unit) < 12 or set(unit) <= set("-| "):
            continue
        wanted = old_text.count(unit)
        if kind == "heading":
            where = {name: text.lower().count(unit.lower()) for name, text in new.items()
                     if unit.lower() in text.lower()}
        else:
            where = {name: text.count(unit) for name, text in new.items() if unit in text}
        total = sum(where.values())
        if total == 0 or kind == "prose" and total != wanted:
            faults += 1
            print("%s (%d in the old text, %s)" % (
                unit[:160], wanted,
                ", ".join("%d in %s" % (n, name) for name, n in where.items()) or "lost"))
    print("%d units of %s, %d at fault" % (len(listed), arguments[0], faults))
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
