#!/usr/bin/env python3
"""Runs of arcscope at a terminal: a pseudo-terminal stands for the user's
screen and keyboard."""

import os
import select
import shutil
import subprocess
import sys
import tempfile
import termios
import time

from harness import PROGRAM, check, run_tests




class Terminal:
    """The program with its standard output (and, unless `stdin` is given,
    its standard input) on a pseudo-terminal of 80 columns."""

    def __init__(self, stdin=None):
        self.dir = tempfile.mkdtemp(prefix="arcscope-tty-")
        self.master, self.slave = os.openpty()
        self.settings = termios.tcgetattr(self.slave)
        env = dict(os.environ, LC_ALL="C.UTF-8", TERM="xterm", ARCSCOPE_PRINTER="/nonexistent")
        self.process = subprocess.Popen(
            [os.path.abspath(PROGRAM)], cwd=self.dir, env=env,
            stdin=stdin if stdin is not None else self.slave, stdout=self.slave,
            stderr=subprocess.DEVNULL, start_new_session=True,
            preexec_fn=lambda: __import__("fcntl").ioctl(0 if stdin is None else 1,
                                                           termios.TIOCSCTTY, 0))
        self.seen = b""

    def read_until(self, text, seconds=10):
        deadline = time.time() + seconds
        while text not in self.shown() and time.time() < deadline:
            ready, _, _ = select.select([self.master], [], [], 0.1)
            if ready:
                try:
                    self.seen += os.read(self.master, 4096)
                except OSError:
                    break
        return text in self.shown()

    def shown(self):
        # The terminal's own output processing turns our CR LF into CR CR LF.
        return self.seen.replace(b"\r\r\n", b"\r\n")

    def type(self, data):
        os.write(self.master, data)

    def finish(self, seconds=10):
        try:
            status = self.process.wait(timeout=seconds)
        except subprocess.TimeoutExpired:
            self.process.kill()
            status = None
        self.read_until(b"\0", 0.3)
        restored = termios.tcgetattr(self.slave) == self.settings
        os.close(self.master)
        os.close(self.slave)
        shutil.rmtree(self.dir, ignore_errors=True)
        return status, restored


def test_a_whole_run_typed_at_the_terminal():
    t = Terminal()
    for reply in (b"N", b"SITE 1", b"0", b"0"):
        check("question before %r" % reply, t.read_until(b"? "), t.seen)
        t.seen_before = len(t.seen)
        t.type(reply + b"\r")
        t.read_until(reply + b"\r\n")
    check("report", t.read_until(b"*****  (555)-555-0100   *****"), t.seen[-300:])
    status, restored = t.finish()
    check("exit 0", status == 0, status)
    check("no key prompt", b"Hit any key" not in t.seen, t.seen[-200:])
    check("terminal restored", restored)


def test_end_of_input_then_key_prompt():
    t = Terminal()
    t.read_until(b"? ")
    t.type(b"N\r")
    t.read_until(b"INSTALLATION:\r\n? ")
    t.type(b"\x04")  # Ctrl+D on an empty line: the input ends
    check("report", t.read_until(b"Input past end of file in line 423 of module ARCSCOPE"), t.seen)
    check("key prompt", t.read_until(b"\r\nHit any key to return to system"), t.seen[-200:])
    time.sleep(0.5)
    t.type(b"x")
    status, restored = t.finish()
    check("exit 62", status == 62, status)
    check("terminal restored after the key prompt", restored)


def test_break_at_a_question():
    t = Terminal()
    t.read_until(b"? ")
    t.type(b"N\r")
    t.read_until(b"INSTALLATION:\r\n? ")
    t.type(b"ABC\x03")
    check("break", t.read_until(b"*Break*"), t.seen[-200:])
    check("key prompt", t.read_until(b"Hit any key to return to system"), t.seen[-200:])
    time.sleep(0.5)
    t.type(b" ")
    status, restored = t.finish()
    check("exit 130", status == 130, status)
    check("terminal restored after a break", restored)


def test_answers_from_a_file_shown_as_typed():
    answers = tempfile.TemporaryFile()
    # 0x9B would be a C1 control (CSI) if it reached the terminal raw.
    answers.write(b"N\rA\x01B\x82C\x9b2J\rX\b0\r0\r")
    answers.seek(0)
    t = Terminal(stdin=answers)
    check("report", t.read_until(b"*****  (555)-555-0100   *****"), t.seen[-300:])
    status, restored = t.finish()
    check("exit 0", status == 0, status)
    head = t.shown().split(b"DISH AZIMUTH")[1].split(b"\r\n")[0]
    check("glyphs, not control codes", head == " & ELEVATION FOR: A☺BéC¢2J".encode(), head)
    check("no raw C1 code reaches the terminal from a reply", b"\x9b2J" not in t.seen)
    check("no raw control code 1", b"\x01" not in t.seen)


if __name__ == "__main__":
    sys.exit(run_tests(globals()))
