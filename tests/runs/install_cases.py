#!/usr/bin/env python3
"""The program as it is installed: `make install` with PREFIX and DESTDIR,
whole runs of the installed program against the golden files, the manual
page as groff and man render it.

ARCSCOPE names the built program, ARCSCOPE_BUILD its build directory."""

import os
import shutil
import subprocess
import sys
import tempfile

from harness import check, run_tests

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))
MANUAL = os.path.join(ROOT, "docs", "arcscope.1")


def quiet_environment(**extra):
    # Under `make test` the environment carries the outer make's job server,
    # whose descriptors the inner make would not have.
    env = {k: v for k, v in os.environ.items() if k not in ("MAKEFLAGS", "MFLAGS", "MAKELEVEL")}
    env.update(extra)
    return env


def installed_files(stage):
    found = []
    for folder, _, names in os.walk(stage):
        found += [os.path.relpath(os.path.join(folder, n), stage) for n in names]
    return sorted(found)


def test_make_install_puts_program_and_manual_under_destdir_and_prefix():
    stage = tempfile.mkdtemp(prefix="arcscope-stage-")
    try:
        done = subprocess.run(
            ["make", "-s", "-C", ROOT, "install", "BUILD=" + os.environ["ARCSCOPE_BUILD"],
             "PREFIX=/opt/arcscope", "DESTDIR=" + stage],
            env=quiet_environment(), stdout=subprocess.PIPE, stderr=subprocess.STDOUT, timeout=600)
        check("make install", done.returncode == 0, done.stdout)
        files = installed_files(stage)
        check("installed files", files == ["opt/arcscope/bin/arcscope",
                                           "opt/arcscope/bin/arcscope-chart",
                                           "opt/arcscope/bin/arcscope-table",
                                           "opt/arcscope/share/arcscope/arcscope.html",
                                           "opt/arcscope/share/bash-completion/completions/arcscope",
                                           "opt/arcscope/share/bash-completion/completions/"
                                           "arcscope-chart",
                                           "opt/arcscope/share/bash-completion/completions/"
                                           "arcscope-table",
                                           "opt/arcscope/share/doc/arcscope/changelog.gz",
                                           "opt/arcscope/share/doc/arcscope/copyright",
                                           "opt/arcscope/share/man/man1/arcscope-chart.1.gz",
                                           "opt/arcscope/share/man/man1/arcscope-table.1.gz",
                                           "opt/arcscope/share/man/man1/arcscope.1.gz"], files)
        program = os.path.join(stage, "opt/arcscope/bin/arcscope")
        if os.path.exists(program):
            check("program executable", os.access(program, os.X_OK))
            # The installed (stripped) program writes the same bytes as the built one.
            runs = subprocess.run([sys.executable, os.path.join(HERE, "golden_cases.py")],
                                  env=quiet_environment(ARCSCOPE=program), stdout=subprocess.PIPE,
                                  stderr=subprocess.STDOUT, timeout=300)
            check("installed program's golden runs", runs.returncode == 0, runs.stdout)
    finally:
        shutil.rmtree(stage, ignore_errors=True)


def test_manual_page_renders_without_warnings():
    done = subprocess.run(["groff", "-t", "-man", "-ww", "-z", MANUAL],
                          stdout=subprocess.PIPE, stderr=subprocess.PIPE)
    check("groff", done.returncode == 0 and done.stderr == b"", done.stderr)
    if shutil.which("man"):
        shown = subprocess.run(["man", "--warnings", "-l", MANUAL], env=quiet_environment(
            MANWIDTH="80", MAN_KEEP_FORMATTING="", LC_ALL="C.UTF-8"),
            stdout=subprocess.PIPE, stderr=subprocess.PIPE)
        check("man -l", shown.returncode == 0 and shown.stderr == b"", shown.stderr)
        check("man shows the page", b"ARCSCOPE_PRINTER" in shown.stdout, shown.stdout[:300])


if __name__ == "__main__":
    sys.exit(run_tests(globals()))
