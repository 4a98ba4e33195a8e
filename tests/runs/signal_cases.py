#!/usr/bin/env python3
"""Signals at a real terminal: every signal that ends the program gives the
terminal back first and still ends it by that signal; the keyboard flags of
the kitty protocol are popped once for each push at every ending; a hang-up
ends the run as the end of piped answers does, with no key prompt."""

import os
import resource
import select
import signal
import sys
import tempfile
import time

from harness import check, run_tests
from terminal import Terminal, process_state
from terminal_cases import BANNER, KEY_PROMPT, QUESTIONS, answer_hardcopy_no, check_ending

PUSH = b"\x1b[>25u"
POP = b"\x1b[<u"
PASTE_ON = b"\x1b[?2004h"
PASTE_OFF = b"\x1b[?2004l"

# The crashes among the signals would leave core files; none are wanted.
resource.setrlimit(resource.RLIMIT_CORE, (0, 0))


def check_flags_balanced(t, name, pushes):
    check(name + ": %d push(es)" % pushes, t.seen.count(PUSH) == pushes, t.seen[-200:])
    check(name + ": one pop for each push", t.seen.count(POP) == pushes, t.seen[-200:])
    check(name + ": paste mode switched off as often as on",
          t.seen.count(PASTE_ON) == t.seen.count(PASTE_OFF), t.seen[-200:])


def test_every_ending_signal_gives_the_terminal_back():
    signals = [("TERM", signal.SIGTERM), ("ABRT", signal.SIGABRT), ("SEGV", signal.SIGSEGV),
               ("BUS", signal.SIGBUS), ("FPE", signal.SIGFPE), ("ILL", signal.SIGILL),
               ("TRAP", signal.SIGTRAP), ("SYS", signal.SIGSYS), ("PWR", signal.SIGPWR),
               ("IO", signal.SIGIO), ("STKFLT", signal.SIGSTKFLT),
               ("RTMIN", signal.SIGRTMIN), ("RTMAX-2", signal.SIGRTMAX - 2)]
    for name, number in signals:
        t = Terminal(kitty=True)
        answer_hardcopy_no(t)
        t.keys("AB")
        check(name + ": reply shown", t.wait_for("\n? AB"), t.shown())
        t.process.send_signal(number)
        check_ending(t, name, -number)
        check_flags_balanced(t, name, 1)


def test_kitty_flags_popped_once_at_every_ending():
    # The orderly end.
    t = Terminal(kitty=True)
    answer_hardcopy_no(t)
    t.keys("SITE<cr>0<cr>0<cr>")
    check("report", t.wait_for(BANNER), t.shown())
    check_ending(t, "orderly end", 0)
    check_flags_balanced(t, "orderly end", 1)

    # A break, then the key prompt (which leaves the raw setting and comes
    # back to it before the end).
    t = Terminal(kitty=True)
    answer_hardcopy_no(t)
    t.type(b"\x1b[57362;5u")  # Ctrl+Break
    check("key prompt", t.wait_for("*Break*\n" + KEY_PROMPT), t.shown())
    check("waiting for the key", t.wait_for_key_prompt_wait())
    t.type(b"x")
    check_ending(t, "break and key prompt", 130)
    check_flags_balanced(t, "break and key prompt", 2)

    # Stopped and continued: popped at the stop, pushed again at the
    # continuation, popped at the end.
    t = Terminal(kitty=True, job_control=True)
    answer_hardcopy_no(t)
    pid = t.program_pid()
    os.kill(pid, signal.SIGTSTP)
    check("stopped: settings back", t.wait_for_settings(True))
    check("stopped: flags popped",
          t.wait_until(lambda: t.seen.count(POP) == t.seen.count(PUSH) == 1), t.seen[-120:])
    os.kill(pid, signal.SIGCONT)
    check("continued: raw again", t.wait_for_settings(False))
    t.type(b"\x1b[83;;83u\x1b[13u\x1b[48;;48u\x1b[13u\x1b[48;;48u\x1b[13u")  # S, 0, 0
    check("report after the stop", t.wait_for(BANNER), t.shown())
    check_ending(t, "stop and continue", 0)
    check_flags_balanced(t, "stop and continue", 2)


def test_a_hang_up_signal_ends_the_run_as_the_end_of_the_input():
    # The terminal is still there: no key prompt waits for a key.
    t = Terminal()
    answer_hardcopy_no(t)
    t.keys("AB")
    check("reply shown", t.wait_for("\n? AB"), t.shown())
    t.process.send_signal(signal.SIGHUP)
    check("end of input reported", t.wait_for("Input past end of file in line 423"), t.shown())
    check_ending(t, "hang-up at a question", 62)
    check("no key prompt after a hang-up", KEY_PROMPT.encode() not in t.seen, t.seen[-200:])

    # At the key prompt, a hang-up ends the wait for the key.
    t = Terminal()
    check("first question", t.wait_for(QUESTIONS[0] + "\n? "), t.shown())
    t.keys("Y<cr>SITE<cr>0<cr>0<cr>")
    check("key prompt", t.wait_for("\n" + KEY_PROMPT), t.shown())
    check("waiting for the key", t.wait_for_key_prompt_wait())
    t.process.send_signal(signal.SIGHUP)
    check_ending(t, "hang-up at the key prompt", 68)


def test_a_hang_up_during_the_report_ends_a_run_with_piped_answers():
    # The answers come from a file; the screen is the terminal, which takes
    # nothing until the hang-up, so the run stands in the middle of its
    # report, a long one: a list of 3000 satellites.
    with tempfile.TemporaryDirectory() as d:
        satellites = os.path.join(d, "list.txt")
        with open(satellites, "w") as f:
            f.writelines("%d.%dW SAT %d | KU\n" % (i % 180, i % 10, i) for i in range(3000))
        answers = tempfile.TemporaryFile()
        answers.write(b"N\rSITE\r0\r0\r")
        answers.seek(0)
        t = Terminal(stdin=answers, args=["-s", satellites])
        # Held at a full terminal: asleep in its write, for a while.
        still = 0
        until = time.monotonic() + 10
        while still < 5 and time.monotonic() < until:
            still = still + 1 if process_state(t.process.pid) == "S" else 0
            time.sleep(0.05)
        t.process.send_signal(signal.SIGHUP)
        # The rest is taken as it comes, unshown: a screen of it is enough.
        while t.process.poll() is None:
            if select.select([t.master], [], [], 0.1)[0]:
                os.read(t.master, 65536)
        check_ending(t, "hang-up during the report", 62)


def test_a_signal_ignored_at_the_start_stays_ignored():
    # As under nohup: the run goes on through the signal and completes.
    for name, number in (("HUP", signal.SIGHUP), ("TERM", signal.SIGTERM),
                         ("USR1", signal.SIGUSR1)):
        t = Terminal(ignored=(number,))
        answer_hardcopy_no(t)
        t.keys("SI")
        check(name + ": reply shown", t.wait_for("\n? SI"), t.shown())
        t.process.send_signal(number)
        t.keys("TE<cr>0<cr>0<cr>")
        check(name + ": the run completes", t.wait_for(BANNER), t.shown())
        check(name + ": the reply kept", "? SITE" in t.all_rows(), t.all_rows()[:6])
        check_ending(t, "ignored " + name, 0)


def test_a_second_stop_after_a_continue_stops_again():
    t = Terminal(job_control=True)
    answer_hardcopy_no(t)
    pid = t.program_pid()
    for stop in (1, 2):
        os.kill(pid, signal.SIGTSTP)
        check("stop %d: the terminal given back" % stop, t.wait_for_settings(True))
        check("stop %d: stopped" % stop, t.wait_until(lambda: process_state(pid) == "T"),
              process_state(pid))
        os.kill(pid, signal.SIGCONT)
        check("continue %d: raw again" % stop, t.wait_for_settings(False))
    t.keys("SITE<cr>0<cr>0<cr>")
    check("report after two stops", t.wait_for(BANNER), t.shown())
    check_ending(t, "two stops", 0)


if __name__ == "__main__":
    sys.exit(run_tests(globals()))
