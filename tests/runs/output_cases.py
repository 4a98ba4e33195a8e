#!/usr/bin/env python3
"""Whole runs of the two companion tools' -o against what a hostile user, or
an unlucky one, puts in its way: standard output named as the output, an
output that is an input, links planted among the directories, a file-size
limit, other users' files and read-only ones, the longest names. Each
refusal must leave the old file byte for byte as it was."""

import os
import resource
import shutil
import socket
import subprocess
import tempfile

from harness import check, run_tests

TABLE = os.path.abspath(os.environ.get("ARCSCOPE_TABLE", "build/arcscope-table"))
CHART = os.path.abspath(os.environ.get("ARCSCOPE_CHART", "build/arcscope-chart"))
NOBODY = ["setpriv", "--reuid=65534", "--regid=65534", "--clear-groups"]

PLAIN_LIST = b"""# a plain list
19.2E   Astra 1N | KU
97W     Galaxy 19 | KU
"""
# A results file as the main program writes it.
RESULTS = (b" 62            200           10 \r\n"
           b" 80.5          230.25       -.5 \r\n"
           b" 146           262.4         45 \r\n")
OLD = b"old line\n"


def tools(directory):
    """Each tool's name and command line (without -o), with its input files
    written in `directory`: the list.txt of both and the chart's results."""
    for name, text in (("list.txt", PLAIN_LIST), ("SAT.DAT", RESULTS)):
        with open(os.path.join(directory, name), "wb") as f:
            f.write(text)
    return [("arcscope-table", [TABLE, "--site-dm", "43.02N,87.55W", "--date", "2027-03-01",
                                "-s", "list.txt"]),
            ("arcscope-chart", [CHART, "-s", "list.txt", "SAT.DAT"])]


def run(command, directory, **options):
    streams = {"stdout": subprocess.PIPE, "stderr": subprocess.PIPE}
    return subprocess.run(command, cwd=directory, timeout=60, **{**streams, **options})


def read(path):
    with open(path, "rb") as f:
        return f.read()


def write(path, text):
    with open(path, "wb") as f:
        f.write(text)


# Standard output however it is spelled, through a link of one's own, and
# by the name of the file the shell opened there.
STANDARD_OUTPUT_NAMES = ("-", "/dev/stdout", "//dev//stdout", "/dev/./stdout",
                         "/dev/../dev/stdout", "/dev/fd/1", "/dev/fd//1", "/dev//fd/1",
                         "/dev/fd/../fd/1", "/proc/self/fd/1", "/proc/self/../self/fd/1",
                         "mine", "log.txt")


def test_standard_output_is_written_not_replaced():
    """Every name of standard output writes to descriptor 1, so a file the
    shell opened there keeps what it had and gets the output after it, and a
    pipe or a socket there gets the output."""
    with tempfile.TemporaryDirectory() as directory:
        os.symlink("/dev/stdout", os.path.join(directory, "mine"))
        for tool, command in tools(directory):
            expected = run(command, directory).stdout
            check(tool + " writes something", len(expected) > 100)
            log = os.path.join(directory, "log.txt")
            for name in STANDARD_OUTPUT_NAMES:
                write(log, OLD)
                with open(log, "ab") as appended:
                    done = run(command + ["-o", name], directory, stdout=appended)
                check(tool + " -o " + name + " >> log.txt", done.returncode == 0
                      and read(log) == OLD + expected, (done.stderr, read(log)[:80]))
                check(tool + " -o " + name + " log.txt still a file", not os.path.islink(log))
                if name == "log.txt":
                    continue
                done = run(command + ["-o", name], directory)
                check(tool + " -o " + name + " | pipe", done.returncode == 0
                      and done.stdout == expected, done.stderr)
            ours, theirs = socket.socketpair()
            with ours, theirs:
                done = run(command + ["-o", "/dev/fd//1"], directory, stdout=theirs)
                theirs.close()
                got = b"".join(iter(lambda: ours.recv(65536), b""))
            check(tool + " socket", done.returncode == 0 and got == expected, done.stderr)
            shell = "(echo header; \"$@\" -o /dev/stdout; echo footer) > f.txt"
            done = run(["sh", "-c", shell, "sh", *command], directory)
            check(tool + " header, output, footer", done.returncode == 0 and
                  read(os.path.join(directory, "f.txt")) == b"header\n" + expected + b"footer\n",
                  done.stderr)
            check(tool + " nothing left beside", sorted(os.listdir(directory)) ==
                  ["SAT.DAT", "f.txt", "list.txt", "log.txt", "mine"], os.listdir(directory))
            os.remove(log)
            os.remove(os.path.join(directory, "f.txt"))


def test_an_input_is_never_the_output():
    """The list, the results file, a hard link or a symbolic link to either,
    and standard output appended to one: refused with status 2, the input
    byte for byte unchanged."""
    with tempfile.TemporaryDirectory() as directory:
        for tool, command in tools(directory):
            os.link(os.path.join(directory, "list.txt"), os.path.join(directory, "hard.txt"))
            os.symlink("SAT.DAT", os.path.join(directory, "soft.dat"))
            cases = [("list.txt", "list.txt"), ("hard.txt", "list.txt")]
            if tool == "arcscope-chart":
                cases += [("SAT.DAT", "SAT.DAT"), ("soft.dat", "SAT.DAT")]
            for output, victim in cases:
                done = run(command + ["-o", output], directory)
                check(tool + " -o " + output, done.returncode == 2 and done.stderr ==
                      ("%s: %s: the output would overwrite the input %s\n" %
                       (tool, output, victim)).encode(), done.stderr)
            with open(os.path.join(directory, "list.txt"), "ab") as appended:
                done = run(command + ["-o", "/dev/stdout"], directory, stdout=appended)
            check(tool + " -o /dev/stdout >> list.txt", done.returncode == 2
                  and b"the output would overwrite the input list.txt" in done.stderr,
                  done.stderr)
            check(tool + " list unchanged", read(os.path.join(directory, "list.txt")) ==
                  PLAIN_LIST)
            check(tool + " results unchanged", read(os.path.join(directory, "SAT.DAT")) ==
                  RESULTS)
            check(tool + " soft link kept", os.path.islink(os.path.join(directory, "soft.dat")))
            os.remove(os.path.join(directory, "hard.txt"))
            os.remove(os.path.join(directory, "soft.dat"))


def test_a_link_planted_among_the_directories():
    """A link `d` that nobody planted in a sticky, world-writable directory,
    pointing at a directory of root's: -o shared/d/v.txt is refused and
    root's v.txt left alone; nothing is left in either directory."""
    if os.geteuid() != 0:
        print("skipped: planting another user's link needs root")
        return
    with tempfile.TemporaryDirectory() as directory:
        os.chmod(directory, 0o755)
        shared = os.path.join(directory, "shared")
        private = os.path.join(directory, "private")
        os.mkdir(shared, 0o1777)
        os.chmod(shared, 0o1777)
        os.mkdir(private)
        write(os.path.join(private, "v.txt"), b"root's")
        subprocess.run(NOBODY + ["ln", "-s", private, os.path.join(shared, "d")], check=True)
        for tool, command in tools(directory):
            for output in ("shared/d/v.txt", "shared/d/new.txt", "shared/d/../d/v.txt"):
                done = run(command + ["-o", output], directory)
                check(tool + " -o " + output, done.returncode == 1 and done.stderr ==
                      ("%s: %s: a link in a shared directory that belongs to someone else; "
                       "not followed\n" % (tool, output)).encode(), done.stderr)
            check(tool + " root's file kept", read(os.path.join(private, "v.txt")) == b"root's")
            check(tool + " nothing made", os.listdir(private) == ["v.txt"]
                  and os.listdir(shared) == ["d"], (os.listdir(private), os.listdir(shared)))


def test_a_file_size_limit():
    """Under a file-size limit (`ulimit -f`, here of 64 bytes) the write
    fails: status 1 and the reason, the old file kept and no temporary file
    left."""
    limit = lambda: resource.setrlimit(resource.RLIMIT_FSIZE, (64, 64))
    with tempfile.TemporaryDirectory() as directory:
        for tool, command in tools(directory):
            out = os.path.join(directory, "out.txt")
            write(out, OLD)
            done = run(command + ["-o", "out.txt"], directory, preexec_fn=limit)
            check(tool + " file size limit", done.returncode == 1 and done.stderr ==
                  tool.encode() + b": out.txt: File too large\n", (done.returncode, done.stderr))
            check(tool + " file size limit: old file kept", read(out) == OLD)
            check(tool + " file size limit: nothing left beside", sorted(os.listdir(directory))
                  == ["SAT.DAT", "list.txt", "out.txt"], os.listdir(directory))


def test_a_replaced_file_keeps_its_owner_and_mode():
    """Root's -o on nobody's 0660 file: still nobody's, still 0660."""
    if os.geteuid() != 0:
        print("skipped: giving a file to nobody needs root")
        return
    with tempfile.TemporaryDirectory() as directory:
        for tool, command in tools(directory):
            shared = os.path.join(directory, "shared.csv")
            write(shared, OLD)
            os.chown(shared, 65534, 65534)
            os.chmod(shared, 0o660)
            done = run(command + ["-o", "shared.csv"], directory)
            info = os.stat(shared)
            check(tool + " owner and mode kept", done.returncode == 0 and
                  (info.st_uid, info.st_gid, info.st_mode & 0o7777) == (65534, 65534, 0o660)
                  and read(shared) == run(command, directory).stdout,
                  (done.stderr, info.st_uid, info.st_gid, oct(info.st_mode)))


def test_a_read_only_file_is_refused():
    """nobody's own file, made read-only (chmod 444) in nobody's own
    directory: refused with status 1, the file byte for byte unchanged. The
    tools are copied where nobody may run them."""
    if os.geteuid() != 0:
        print("skipped: running as nobody needs root")
        return
    with tempfile.TemporaryDirectory() as directory:
        os.chmod(directory, 0o755)
        for tool, command in tools(directory):
            copy = os.path.join(directory, tool)
            shutil.copy(command[0], copy)
            keep = os.path.join(directory, "keep.csv")
            write(keep, OLD)
            os.chmod(keep, 0o444)
            for path in (directory, keep):
                os.chown(path, 65534, 65534)
            done = run(NOBODY + [copy, *command[1:], "-o", "keep.csv"], directory)
            check(tool + " read-only file refused", done.returncode == 1 and done.stderr ==
                  tool.encode() + b": keep.csv: not writable; not replaced\n", done.stderr)
            check(tool + " read-only file kept", read(keep) == OLD)
            os.chmod(keep, 0o644)
            done = run(NOBODY + [copy, *command[1:], "-o", "keep.csv"], directory)
            check(tool + " writable file replaced", done.returncode == 0 and read(keep) ==
                  run(command, directory).stdout, done.stderr)
            os.remove(keep)
            os.remove(copy)


def test_the_longest_names():
    """A name of 249 or 255 characters is written: the temporary file's
    name fits wherever the target's does."""
    with tempfile.TemporaryDirectory() as directory:
        for tool, command in tools(directory):
            for length in (249, 255):
                name = "n" * length
                write(os.path.join(directory, name), OLD)
                done = run(command + ["-o", name], directory)
                check("%s name of %d" % (tool, length), done.returncode == 0 and
                      read(os.path.join(directory, name)) == run(command, directory).stdout,
                      done.stderr)
                os.remove(os.path.join(directory, name))


if __name__ == "__main__":
    raise SystemExit(run_tests(globals()))
