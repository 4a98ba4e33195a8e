#!/usr/bin/env python3
"""The house's include rules, read from the sources.

The rooms stand in six wings, from the ground up: the system underneath
(src/system), the installer's figures (src/figures), the satellite lists
(src/lists), the old program (src/program), the companion tools (src/tools)
and the page (src/web). A room includes rooms of its own wing and of the
wings below it, never of a wing above. Only the programs' mains include the
Linux layer (src/system/linux_platform), and the interfaces
(src/system/platform) and the faults (src/system/faults, the ground floor)
include nothing of the project but each other. So no
room can come to depend on the Linux layer, or on a wing above, unnoticed."""

import os
import re

from harness import check, run_tests

SOURCE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..")
WINGS = ["system", "figures", "lists", "program", "tools", "web"]
MAINS = {"src/main.cpp", "src/chart_main.cpp", "src/table_main.cpp", "src/page_main.cpp",
         "src/completion_main.cpp"}
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.M)


def project_files():
    """Every C++ source and header under src/, tests/, fuzz/ and bench/,
    with the project's headers it includes."""
    for top in ("src", "tests", "fuzz", "bench"):
        for folder, _, names in os.walk(os.path.join(SOURCE, top)):
            for name in names:
                if name.endswith((".cpp", ".h", ".c")):
                    path = os.path.join(folder, name)
                    with open(path, encoding="utf-8") as f:
                        yield os.path.relpath(path, SOURCE), INCLUDE.findall(f.read())


def wing_of(path):
    """The wing a source path (src/WING/ROOM/...) or an include
    (WING/ROOM/...) names, or None."""
    parts = path.split("/")
    if parts[0] == "src":
        parts = parts[1:]
    return parts[0] if len(parts) > 2 and parts[0] in WINGS else None


def test_every_room_stands_in_a_wing():
    for path, included in project_files():
        if path.startswith("src/") and path not in MAINS:
            check(path + " stands in a wing", wing_of(path) is not None, path)
        stale = [name for name in included if "/" in name and wing_of(name) is None]
        check(path + " names each project header by its wing", not stale, stale)


def test_no_room_includes_a_wing_above():
    for path, included in project_files():
        own = wing_of(path)
        if own is None:
            continue
        above = [name for name in included
                 if wing_of(name) is not None and WINGS.index(wing_of(name)) > WINGS.index(own)]
        check(path + " includes no wing above " + own, not above, above)


def test_only_the_mains_include_the_linux_layer():
    for path, included in project_files():
        if path.startswith("src/system/linux_platform/") or path in MAINS:
            continue
        linux = [name for name in included if name.startswith("system/linux_platform/")]
        check(path + " includes no Linux layer header", not linux, linux)


def test_the_interfaces_stand_alone():
    for path, included in project_files():
        if path.startswith("src/system/platform/"):
            outside = [name for name in included if not name.startswith("system/platform/")]
            check(path + " includes only interfaces", not outside, outside)


def test_the_faults_are_the_ground_floor():
    for path, included in project_files():
        # Its tests may use the test support, as every room's do.
        if path.startswith("src/system/faults/") and not path.endswith("_test.cpp"):
            outside = [name for name in included if not name.startswith("system/faults/")]
            check(path + " includes only the faults", not outside, outside)


def test_the_rule_sees_the_sources():
    files = dict(project_files())
    check("the sources are found", "src/main.cpp" in files and len(files) > 100, len(files))
    check("a main is seen including the Linux layer",
          any(name.startswith("system/linux_platform/") for name in files.get("src/main.cpp", [])))
    check("a room is seen including a wing below",
          any(name.startswith("system/") for name in files.get("src/tools/table/table_options.cpp", [])))


if __name__ == "__main__":
    raise SystemExit(run_tests(globals()))
