#!/usr/bin/env python3
"""Whole runs of arcscope against hostile surroundings: odd files in the
place of SAT.DAT, standard streams that are closed or fail, printer commands
that fail or hang, and arguments. Each checks the exit status, what the user
is told, and the exact bytes of SAT.DAT."""

import os
import re
import resource
import shutil
import signal
import subprocess
import sys
import tempfile
import time

from harness import PROGRAM, check, run_tests
from run_cases import Run, answers, fault_line

GOLDEN = os.path.join(os.path.dirname(os.path.abspath(__file__)), "golden")
DEFAULT_SITE = answers(b"N", b"SITE 1", b"0", b"0")
HARDCOPY = answers(b"Y", b"SITE 1", b"0", b"0")

with open(os.path.join(GOLDEN, "default_site.satdat"), "rb") as f:
    RESULTS = f.read()


def test_closed_standard_output_keeps_the_report_out_of_the_results_file():
    run = Run(DEFAULT_SITE, printer=None, preexec=lambda: os.close(1))
    try:
        check("closed stdout status", run.status == 0, (run.status, run.errors))
        check("closed stdout results", run.results == RESULTS, run.results)
    finally:
        run.close()


def test_answers_that_cannot_be_read_are_a_device_io_error_at_the_question():
    # A directory as standard input: every read fails (EISDIR), as a failing
    # disk or pipe would. The end of a file stays Input past end of file.
    def unreadable_input():
        os.dup2(os.open("/", os.O_RDONLY | os.O_DIRECTORY), 0)

    run = Run(b"", printer=None, preexec=unreadable_input)
    try:
        check("unreadable answers status", run.status == 57, (run.status, run.errors))
        check("unreadable answers report at the first question",
              fault_line(b"Device I/O error", 390).search(run.screen), run.screen)
        check("unreadable answers leave the results empty", run.results == b"", run.results)
    finally:
        run.close()


NOBODY = ["setpriv", "--reuid=65534", "--regid=65534", "--clear-groups"]


def refused_at_open(run):
    """The whole screen is the one report: nothing was asked."""
    return fault_line(b"Path/File access error", 375).fullmatch(run.screen)


def skip(name, reason):
    print("skip %s: %s" % (name, reason))


def shared_directory(d):
    os.chmod(d, 0o1777)  # as /tmp


def test_link_planted_by_another_user_in_a_shared_directory_is_refused():
    if os.geteuid() != 0:
        return skip("planted link", "needs root to act as user nobody")

    def planted(d):
        shared_directory(d)
        victim = os.path.join(d, "victim")
        with open(victim, "wb") as f:
            f.write(b"theirs\r\n")
        os.chown(victim, 65534, 65534)
        subprocess.run(NOBODY + ["ln", "-s", victim, "SAT.DAT"], cwd=d, check=True)

    run = Run(DEFAULT_SITE, printer=None, setup=planted)
    try:
        check("planted link report", refused_at_open(run), run.screen[:200])
        check("planted link status", run.status == 75, run.status)
        check("planted link victim untouched", run.read("victim") == b"theirs\r\n")
    finally:
        run.close()

    def own_link(d):
        shared_directory(d)
        open(os.path.join(d, "target"), "wb").close()
        os.symlink("target", os.path.join(d, "SAT.DAT"))

    run = Run(DEFAULT_SITE, printer=None, setup=own_link)
    try:
        check("own link followed", run.status == 0 and run.read("target") == RESULTS, run.status)
    finally:
        run.close()


def test_files_that_are_no_place_for_results():
    def directory(d):
        os.mkdir(os.path.join(d, "SAT.DAT"))

    def fifo_without_reader(d):
        os.mkfifo(os.path.join(d, "SAT.DAT"))

    for name, setup in (("directory", directory), ("fifo without reader", fifo_without_reader)):
        run = Run(DEFAULT_SITE, printer=None, setup=setup)
        try:
            check(name + " report", refused_at_open(run), run.screen[:200])
            check(name + " status", run.status == 75, run.status)
        finally:
            run.close()


def test_fifo_with_a_reader_gets_the_results():
    readers = []

    def fifo_with_reader(d):
        path = os.path.join(d, "SAT.DAT")
        os.mkfifo(path)
        readers.append(os.open(path, os.O_RDONLY | os.O_NONBLOCK))

    run = Run(DEFAULT_SITE, printer=None, setup=fifo_with_reader)
    try:
        got = b""
        while True:
            try:
                chunk = os.read(readers[0], 65536)
            except BlockingIOError:
                break
            if not chunk:
                break
            got += chunk
        check("fifo status", run.status == 0, (run.status, run.screen[-200:]))
        check("fifo results", got == RESULTS, got)
    finally:
        os.close(readers[0])
        run.close()


def test_block_device_is_refused_untouched():
    if os.geteuid() != 0:
        return skip("block device", "needs root for a loop device")
    backing = tempfile.NamedTemporaryFile(prefix="arcscope-loop-")
    backing.write(b"x" * 4096)
    backing.flush()
    made = subprocess.run(["losetup", "--find", "--show", backing.name],
                          stdout=subprocess.PIPE, stderr=subprocess.PIPE)
    if made.returncode != 0:
        backing.close()
        return skip("block device", "no loop device: " + made.stderr.decode().strip())
    device = made.stdout.decode().strip()
    try:
        run = Run(DEFAULT_SITE, printer=None,
                  setup=lambda d: os.symlink(device, os.path.join(d, "SAT.DAT")))
        try:
            check("block device report", refused_at_open(run), run.screen[:200])
            check("block device status", run.status == 75, run.status)
        finally:
            run.close()
        with open(device, "rb") as f:
            check("block device untouched", f.read(4096) == b"x" * 4096)
    finally:
        subprocess.run(["losetup", "--detach", device])
        backing.close()


def standard_output_to(fd):
    def preexec():
        os.dup2(fd, 1)
    return preexec


def test_failing_standard_output_still_completes_the_run():
    # /dev/full refuses every write with ENOSPC; a terminal whose other end
    # has gone refuses them with EIO.
    master, slave = os.openpty()
    os.close(master)
    full = os.open("/dev/full", os.O_WRONLY)
    try:
        for name, fd, message, status in (("full disk", full, b"Disk full", 61),
                                          ("I/O error", slave, b"Device I/O error", 57)):
            run = Run(HARDCOPY, preexec=standard_output_to(fd))
            try:
                check(name + " status", run.status == status, (run.status, run.errors))
                check(name + " one line on stderr", run.errors ==
                      b"arcscope: writing to standard output failed: " +
                      message + b"\n", run.errors)
                check(name + " results", run.results == RESULTS, run.results)
                check(name + " printout", run.printed and run.printed.endswith(b"*****\r\n"))
            finally:
                run.close()
    finally:
        os.close(slave)
        os.close(full)


def test_reader_that_goes_away_is_no_failure():
    ends = os.pipe()
    os.close(ends[0])
    run = Run(DEFAULT_SITE, printer=None, preexec=standard_output_to(ends[1]))
    os.close(ends[1])
    try:
        check("closed pipe status", run.status == 0, (run.status, run.errors))
        check("closed pipe nothing on stderr", run.errors == b"", run.errors)
        check("closed pipe results", run.results == RESULTS, run.results)
    finally:
        run.close()


def file_size_limit(size):
    return lambda: resource.setrlimit(resource.RLIMIT_FSIZE, (size, size))


def test_file_size_limit_is_a_full_disk():
    # The results file is written out in 512-byte blocks during the rows
    # (line 1225) and the rest at the close (line 2000). A limit on a block
    # boundary refuses the next write-out; one inside a block shortens it.
    for limit, line in ((512, 1225), (1000, 1225), (1024, 2000)):
        run = Run(DEFAULT_SITE, printer=None, preexec=file_size_limit(limit))
        try:
            check("limit %d report" % limit, fault_line(b"Disk full", line).search(run.screen),
                  (run.status, run.screen[-200:]))
            check("limit %d status" % limit, run.status == 61, run.status)
            check("limit %d results" % limit, run.results == RESULTS[:limit], run.results)
        finally:
            run.close()


def test_failing_printer_command_is_reported_at_the_close_every_time():
    # The command may exit before, while or after the bytes are sent; the
    # outcome must not depend on which.
    cases = (("|false", b"Device fault", 25), ("|exit 3", b"Device fault", 25),
             ("|cat > /no/such/dir/x", b"Device fault", 25),
             ("|no-such-printer-command", b"Device unavailable", 68))
    for printer, message, status in cases:
        for attempt in range(3):
            name = "%s #%d" % (printer, attempt)
            run = Run(HARDCOPY, printer=printer)
            try:
                check(name + " report", fault_line(message, 2000).search(run.screen),
                      run.screen[-200:])
                check(name + " after the closing lines",
                      b"(555)-555-0100   *****\r\n\r\n" + message in run.screen, run.screen[-200:])
                check(name + " status", run.status == status, run.status)
                check(name + " results", run.results == RESULTS, run.results)
            finally:
                run.close()


def test_slow_printer_command_is_waited_for():
    started = time.monotonic()
    run = Run(HARDCOPY, printer="|sleep 1; cat > printer.out")
    try:
        check("slow command waited for", time.monotonic() - started >= 1, run.status)
        check("slow command status", run.status == 0, (run.status, run.screen[-200:]))
        check("slow command printout", run.printed and run.printed.endswith(b"*****\r\n"),
              run.printed)
    finally:
        run.close()


def traced_run(directory, *options):
    """A run with the hardcopy in `directory` under strace (its trace in
    trace.txt there): its status and screen."""
    # (A sanitizer build's leak check cannot work under a tracer.)
    env = dict(os.environ, ARCSCOPE_PRINTER="|cat > printer.out", ASAN_OPTIONS="detect_leaks=0")
    done = subprocess.run(["strace", "-o", "trace.txt", *options, os.path.abspath(PROGRAM)],
                          input=HARDCOPY, cwd=directory, env=env, stdout=subprocess.PIPE,
                          stderr=subprocess.DEVNULL, timeout=60)
    return done.returncode, done.stdout


def test_an_interrupted_close_of_the_printer_pipe_has_closed():
    # Linux closes a descriptor whose close reports EINTR; strace's injected
    # EINTR leaves it open, as a kernel that keeps it would. Either way the
    # command gets the end of its input and every byte, and the run ends
    # as without the interruption.
    if shutil.which("strace") is None:
        return skip("interrupted close", "no strace")
    with tempfile.TemporaryDirectory() as d:
        status, _ = traced_run(d, "-e", "trace=pipe2,close")
        with open(os.path.join(d, "trace.txt")) as f:
            calls = [line for line in f if line.startswith(("pipe2(", "close("))]
        with open(os.path.join(d, "printer.out"), "rb") as f:
            printed = f.read()
        check("traced run", status == 0 and printed.endswith(b"*****\r\n"), status)
        pipes = [i for i, line in enumerate(calls) if line.startswith("pipe2(")]
        if not pipes:
            return check("printer pipe made", False, calls)
        write_end = re.match(r"pipe2\(\[\d+, (\d+)\]", calls[pipes[0]]).group(1)
        # The first close of the pipe's write end is the end of the input.
        at = next(i for i, line in enumerate(calls)
                  if i > pipes[0] and line.startswith("close(%s)" % write_end))
        nth = 1 + sum(1 for line in calls[:at] if line.startswith("close("))
        # The same run again, from the same start.
        for name in ("printer.out", "SAT.DAT"):
            os.remove(os.path.join(d, name))
        status, screen = traced_run(d, "-e", "trace=close",
                                    "-e", "inject=close:error=EINTR:when=%d" % nth)
        with open(os.path.join(d, "trace.txt")) as f:
            injected = [line for line in f if "(INJECTED)" in line]
        check("interrupted close: the pipe's", len(injected) == 1 and
              injected[0].startswith("close(%s)" % write_end), injected)
        with open(os.path.join(d, "printer.out"), "rb") as f:
            check("interrupted close: every byte printed", f.read() == printed)
        check("interrupted close: status", status == 0, (status, screen[-200:]))
        check("interrupted close: no fault", b"Device timeout" not in screen, screen[-200:])


IN_GROUP = "|sleep 100 & echo $! > pid; wait"


class Lingering:
    """A run whose printer command outlives it unless ended: its shell
    waits for a child that tells its pid."""

    def __init__(self, command=None):
        command = command or IN_GROUP
        self.dir = tempfile.mkdtemp(prefix="arcscope-linger-")
        self.pid_file = os.path.join(self.dir, "pid")
        env = dict(os.environ, ARCSCOPE_PRINTER=command)
        # Ctrl+C must be a break even when these tests run as a background
        # job, which starts with SIGINT ignored (and the program keeps it so).
        self.process = subprocess.Popen([os.path.abspath(PROGRAM)], cwd=self.dir, env=env,
                                        stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                                        stderr=subprocess.DEVNULL,
                                        preexec_fn=lambda: signal.signal(signal.SIGINT,
                                                                         signal.SIG_DFL))
        self.process.stdin.write(HARDCOPY)
        self.process.stdin.close()
        # SAT.DAT is complete once the final stage has closed it; then the
        # run waits for the command.
        until = time.monotonic() + 20
        while self.results() != RESULTS and time.monotonic() < until:
            time.sleep(0.02)

    def sleeper(self):
        for _ in range(200):
            try:
                with open(self.pid_file) as f:
                    return int(f.read())
            except (OSError, ValueError):
                time.sleep(0.01)
        return None

    def finish(self):
        self.screen = self.process.stdout.read()
        return self.process.wait(timeout=20)

    def results(self):
        try:
            with open(os.path.join(self.dir, "SAT.DAT"), "rb") as f:
                return f.read()
        except OSError:
            return None

    def close(self):
        if self.process.poll() is None:
            self.process.kill()
            self.process.wait()
        shutil.rmtree(self.dir, ignore_errors=True)


def ended(pid, seconds=3):
    until = time.monotonic() + seconds
    while time.monotonic() < until:
        try:
            with open("/proc/%d/stat" % pid) as f:
                if f.read().split(")")[-1].split()[0] == "Z":
                    return True
        except OSError:
            return True
        time.sleep(0.02)
    return False


def test_break_ends_the_wait_for_the_printer_command():
    run = Lingering()
    try:
        sleeper = run.sleeper()
        started = time.monotonic()
        run.process.send_signal(signal.SIGINT)
        status = run.finish()
        check("break at the close status", status == 130, status)
        check("break at the close at once", time.monotonic() - started < 3)
        check("break at the close report", run.screen.endswith(b"*****\r\n*Break*"),
              run.screen[-100:])
        check("break at the close results", run.results() == RESULTS)
        check("break at the close ends the command", sleeper and ended(sleeper), sleeper)
    finally:
        run.close()


def test_terminated_run_ends_its_printer_command():
    run = Lingering()
    try:
        sleeper = run.sleeper()
        run.process.terminate()
        status = run.finish()
        check("terminated status", status == -signal.SIGTERM, status)
        check("terminated run ends the command", sleeper and ended(sleeper), sleeper)
    finally:
        run.close()


def end_stray(pid):
    """Ends a sleeper of this test's own that a failing run left behind
    (only while `pid` is still that `sleep 300`)."""
    try:
        with open("/proc/%d/cmdline" % pid, "rb") as f:
            if f.read() == b"sleep\x00300\x00":
                os.kill(pid, signal.SIGKILL)
    except (OSError, TypeError):
        pass


def gone_by_ps(pid):
    """Whether `ps` no longer lists `pid` (or lists it only as a zombie)."""
    shown = subprocess.run(["ps", "-o", "stat=", "-p", str(pid)], stdout=subprocess.PIPE)
    return shown.stdout.strip() in (b"", b"Z")


def test_every_ending_signal_ends_the_printer_command_and_what_left_its_group():
    # The sleeper leaves the command's process group and session.
    leaving = "|setsid sleep 300 </dev/null 2>/dev/null & echo $! > pid; wait"
    for name, number, command in (("SIGSTKFLT", signal.SIGSTKFLT, IN_GROUP),
                                  ("SIGRTMIN+1", signal.SIGRTMIN + 1, leaving),
                                  ("SIGRTMAX", signal.SIGRTMAX, leaving),
                                  ("SIGTERM", signal.SIGTERM, leaving)):
        run = Lingering(command)
        try:
            sleeper = run.sleeper()
            run.process.send_signal(number)
            status = run.finish()
            check(name + " status", status == -number, status)
            check(name + " ends the command", sleeper and ended(sleeper), sleeper)
            check(name + " nothing left for ps", sleeper and gone_by_ps(sleeper), sleeper)
        finally:
            end_stray(run.sleeper())
            run.close()


def test_a_complete_run_ends_what_its_printer_command_left_behind():
    pid_file = []

    def note(d):
        pid_file.append(os.path.join(d, "pid"))

    run = Run(HARDCOPY, printer="|setsid sleep 300 </dev/null 2>/dev/null & echo $! > pid; "
              "cat > printer.out", setup=note)
    sleeper = int(run.read("pid") or 0)
    try:
        check("left behind status", run.status == 0, (run.status, run.screen[-200:]))
        check("left behind printout", run.printed and run.printed.endswith(b"*****\r\n"))
        check("left behind ended", sleeper and ended(sleeper) and gone_by_ps(sleeper), sleeper)
    finally:
        end_stray(sleeper)
        run.close()


def test_a_parent_that_ignores_sigchld_still_gets_the_command_status():
    ignore = lambda: signal.signal(signal.SIGCHLD, signal.SIG_IGN)
    for printer, status in ((True, 0), ("|exit 3", 25)):
        run = Run(HARDCOPY, printer=printer, preexec=ignore)
        try:
            check("SIGCHLD ignored, %s: status" % printer, run.status == status,
                  (run.status, run.screen[-200:]))
            check("SIGCHLD ignored, %s: results" % printer, run.results == RESULTS)
            if printer is True:
                check("SIGCHLD ignored: printout",
                      run.printed and run.printed.endswith(b"*****\r\n"))
        finally:
            run.close()


def test_no_dev_null_for_the_printer_command_keeps_its_output_off_the_screen():
    # Descriptors 0 to 2, SAT.DAT and the command's pipe fill a limit of
    # six: /dev/null cannot be opened for the command's standard output.
    limit = lambda: resource.setrlimit(resource.RLIMIT_NOFILE, (6, 6))
    run = Run(HARDCOPY, printer="|echo STRAY; cat > printer.out", preexec=limit)
    try:
        check("no /dev/null status", run.status == 0, (run.status, run.screen[-200:]))
        check("no /dev/null: nothing of the command on the screen", b"STRAY" not in run.screen,
              run.screen[-300:])
        check("no /dev/null printout", run.printed and run.printed.endswith(b"*****\r\n"))
    finally:
        run.close()


def test_failing_standard_output_and_a_fault_of_the_run_tell_both():
    def results_directory(d):
        os.mkdir(os.path.join(d, "SAT.DAT"))

    report = rb"arcscope: %s in line %d of module ARCSCOPE at address [0-9A-F]{4}:[0-9A-F]{4}\n"
    cases = (("missing printer", HARDCOPY, "/nonexistent", None, b"Device unavailable", 790, 68),
             ("end of input", answers(b"N", b"SITE 1"), None, None,
              b"Input past end of file", 443, 62),
             ("unwritable SAT.DAT", DEFAULT_SITE, None, results_directory,
              b"Path/File access error", 375, 75))
    full = os.open("/dev/full", os.O_WRONLY)
    try:
        for name, given, printer, setup, message, line, status in cases:
            run = Run(given, printer=printer, setup=setup, preexec=standard_output_to(full))
            try:
                check(name + ": the run's own status", run.status == status, (run.status, run.errors))
                expected = re.compile(b"arcscope: writing to standard output failed: Disk full\n" +
                                      report % (message, line))
                check(name + ": both lines on standard error", expected.fullmatch(run.errors),
                      run.errors)
            finally:
                run.close()
    finally:
        os.close(full)


def test_fifo_or_file_planted_by_another_user_in_a_shared_directory_is_refused():
    if os.geteuid() != 0:
        return skip("planted files", "needs root to act as user nobody")
    readers = []

    def planted_fifo(d):
        shared_directory(d)
        subprocess.run(NOBODY + ["mkfifo", "SAT.DAT"], cwd=d, check=True)
        readers.append(os.open(os.path.join(d, "SAT.DAT"), os.O_RDONLY | os.O_NONBLOCK))

    def planted_file(d):
        shared_directory(d)
        subprocess.run(NOBODY + ["sh", "-c", "printf 'theirs\\r\\n' > SAT.DAT"], cwd=d, check=True)

    run = Run(DEFAULT_SITE, printer=None, setup=planted_fifo)
    try:
        check("planted fifo report", refused_at_open(run), run.screen[:200])
        check("planted fifo status", run.status == 75, run.status)
        try:
            got = os.read(readers[0], 100)
        except BlockingIOError:
            got = b""
        check("planted fifo gets nothing", got == b"", got)
    finally:
        os.close(readers[0])
        run.close()

    run = Run(DEFAULT_SITE, printer=None, setup=planted_file)
    try:
        check("planted file report", refused_at_open(run), run.screen[:200])
        check("planted file status", run.status == 75, run.status)
        check("planted file untouched", run.read("SAT.DAT") == b"theirs\r\n", run.read("SAT.DAT"))
    finally:
        run.close()

    def directory_owners_file(d):
        shared_directory(d)
        os.chown(d, 65534, 65534)
        subprocess.run(NOBODY + ["sh", "-c", "printf 'old\\r\\n' > SAT.DAT"], cwd=d, check=True)

    def own_file(d):
        shared_directory(d)
        with open(os.path.join(d, "SAT.DAT"), "wb") as f:
            f.write(b"old\r\n")

    for name, setup in (("directory owner's file", directory_owners_file), ("own file", own_file)):
        run = Run(DEFAULT_SITE, printer=None, setup=setup)
        try:
            check(name + " written", run.status == 0 and run.results == RESULTS, run.status)
        finally:
            run.close()


def test_arguments_never_start_a_run():
    old = b"an earlier run\r\n"

    def earlier(d):
        with open(os.path.join(d, "SAT.DAT"), "wb") as f:
            f.write(old)

    # arguments: (status, on standard output, on standard error)
    cases = ((["--help"], 0, b"Usage: arcscope", b""), (["-h"], 0, b"Usage: arcscope", b""),
             (["--version"], 0, b"arcscope 1.0.0\n", b""),
             (["--bogus"], 2, b"", b"arcscope: unrecognized option '--bogus'\n"),
             (["SAT.DAT"], 2, b"", b"arcscope: extra operand 'SAT.DAT'\n"),
             (["-s", "x.xml", "--help"], 0, b"Usage: arcscope", b""))
    for args, status, out, err in cases:
        name = " ".join(args)
        run = Run(DEFAULT_SITE, setup=earlier, args=args)
        try:
            check(name + " status", run.status == status, run.status)
            check(name + " standard output", run.screen.startswith(out) and
                  (out != b"" or run.screen == b""), run.screen[:100])
            check(name + " standard error", run.errors.startswith(err) and
                  (err != b"" or run.errors == b""), run.errors[:100])
            check(name + " SAT.DAT untouched", run.results == old, run.results)
            check(name + " printer untouched", run.printed is None)
        finally:
            run.close()
    run = Run(DEFAULT_SITE, args=["--help"])
    try:
        usage = run.screen
        for word in (b"ARCSCOPE_PRINTER", b"SAT.DAT", b"Exit status", b"130", b"Ctrl+End", b"Ins"):
            check("usage tells %s" % word.decode(), word in usage, usage)
        check("usage is short", len(usage.splitlines()) <= 25 and
              max(len(line) for line in usage.splitlines()) < 80, usage)
    finally:
        run.close()


if __name__ == "__main__":
    sys.exit(run_tests(globals()))
