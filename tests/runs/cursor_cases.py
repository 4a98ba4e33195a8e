#!/usr/bin/env python3
"""The terminal's cursor at every ending, whether standard output is the
terminal or redirected, and across a stop and a continue: every ending gives
back a visible cursor in the terminal's own shape, a continue after a stop
hides it again while the run writes, and a continue without a stop draws
nothing."""

import os
import signal
import sys
import tempfile

from harness import check, run_tests
from terminal import Terminal, process_state
from terminal_cases import BANNER, KEY_PROMPT, QUESTIONS, check_ending

HIDE = b"\x1b[?25l"
SHOW = b"\x1b[?25h"
CTRL_ALT_S = "\x1b\x13"


def stop_and_continue(t):
    """kill -TSTP, then the continue once the stop has been made, as `fg`
    gives it. True when the program wrote something after the continue."""
    pid = t.program_pid()
    os.kill(pid, signal.SIGTSTP)
    t.wait_until(lambda: process_state(pid) == "T")
    t.read(0.2)
    before = len(t.seen)
    os.kill(pid, signal.SIGCONT)
    return t.wait_until(lambda: len(t.seen) > before)


# Each ending with standard output in a file: the keys typed, then what ends
# the run (None: the keys alone), and the exit status.
REDIRECTED_ENDINGS = [
    ("orderly end", "N\rSITE\r0\r0\r", None, 0),
    ("break at a question", "N\rSI\x03", None, 130),
    ("printer fault", "Y\rSITE\r0\r0\r", None, 68),
    ("hang-up", "N\rSI", signal.SIGHUP, 62),
    ("ending signal", "N\rSI", signal.SIGTERM, -signal.SIGTERM),
]


def test_every_ending_gives_the_cursor_back_with_standard_output_redirected():
    for name, typed, ending, status in REDIRECTED_ENDINGS:
        with tempfile.TemporaryFile() as report:
            t = Terminal(stdout=report)
            check(name + ": first prompt", t.wait_for("? "), t.shown())
            t.type(typed.encode())
            if ending is not None:
                check(name + ": reply shown", t.wait_for("? SI"), t.shown())
                t.process.send_signal(ending)
            check_ending(t, name, status)
            check(name + ": the cursor's last mode is shown",
                  t.seen.rfind(SHOW) > t.seen.rfind(HIDE), t.seen[-120:])


def test_a_stop_during_a_paused_report_keeps_the_cursor_hidden():
    t = Terminal(job_control=True)
    for question, reply in zip(QUESTIONS, ("N", "SITE", "0")):
        check("question", t.wait_for(question + "\n? "), t.shown())
        t.keys(reply + "<cr>")
    check("longitude question", t.wait_for(QUESTIONS[3] + "\n? "), t.shown())
    # The pause comes with the last answer: the run stops before the head.
    t.type(("0\r" + CTRL_ALT_S).encode())
    check("written up to the pause", t.wait_for(QUESTIONS[3] + "\n? 0\n"), t.shown())
    check("continued after the stop", stop_and_continue(t), t.seen[-80:])
    # The terminal gets its modes back first, then the hidden cursor.
    check("hidden again after the continue", t.wait_until(lambda: t.seen.endswith(HIDE)),
          t.seen[-80:])
    resumed = len(t.seen)
    t.type(b"x")
    check("the report after the pause", t.wait_for(BANNER), t.shown())
    shown_again = t.seen.find(SHOW, resumed)
    check("the report written with the cursor hidden",
          shown_again == -1 or shown_again > t.seen.find(BANNER.encode(), resumed),
          t.seen[resumed:resumed + 80])
    check_ending(t, "stop during a pause", 0)


def test_a_continue_without_a_stop_draws_nothing():
    t = Terminal()
    check("first question", t.wait_for(QUESTIONS[0] + "\n? "), t.shown())
    t.keys("N<cr>AB")
    check("reply shown", t.wait_for(QUESTIONS[1] + "\n? AB"), t.shown())
    t.process.send_signal(signal.SIGCONT)
    # A redraw would come before the next key is taken.
    t.keys("C")
    check("typing goes on", t.wait_for("\n? ABC"), t.shown())
    rows = t.screen_rows()
    check("the reply stands once", rows.count("? ABC") == 1 and "? AB" not in rows, rows)
    t.keys("<cr>0<cr>0<cr>")
    check("report", t.wait_for(BANNER), t.shown())
    check_ending(t, "lone continue", 0)


def test_the_key_prompt_is_shown_again_after_a_stop():
    t = Terminal(job_control=True)
    check("first question", t.wait_for(QUESTIONS[0] + "\n? "), t.shown())
    t.keys("Y<cr>SITE<cr>0<cr>0<cr>")
    check("key prompt", t.wait_for("\n" + KEY_PROMPT), t.shown())
    check("continued after the stop", stop_and_continue(t), t.seen[-80:])
    check("key prompt again",
          t.wait_until(lambda: t.shown().count(KEY_PROMPT) == 2), t.shown())
    t.keys("x")
    check_ending(t, "stop at the key prompt", 68)


if __name__ == "__main__":
    sys.exit(run_tests(globals()))
