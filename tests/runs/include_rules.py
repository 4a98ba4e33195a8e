#!/usr/bin/env python3
"""The rooms' include rules, read from the sources: only the programs' mains
include the Linux layer (src/linux_platform), and the interfaces
(src/platform) include nothing of the project but each other. So no room
above can come to depend on the Linux layer unnoticed."""

import os
import re

from harness import check, run_tests

SOURCE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..")
MAINS = {"src/main.cpp", "src/chart_main.cpp", "src/table_main.cpp"}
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


def test_only_the_mains_include_the_linux_layer():
    for path, included in project_files():
        if path.startswith("src/linux_platform/") or path in MAINS:
            continue
        linux = [name for name in included if name.startswith("linux_platform/")]
        check(path + " includes no Linux layer header", not linux, linux)


def test_the_interfaces_stand_alone():
    for path, included in project_files():
        if path.startswith("src/platform/"):
            outside = [name for name in included if not name.startswith("platform/")]
            check(path + " includes only interfaces", not outside, outside)


def test_the_rule_sees_the_sources():
    files = dict(project_files())
    check("the sources are found", "src/main.cpp" in files and len(files) > 100, len(files))
    check("a main is seen including the Linux layer",
          any(name.startswith("linux_platform/") for name in files.get("src/main.cpp", [])))


if __name__ == "__main__":
    raise SystemExit(run_tests(globals()))
