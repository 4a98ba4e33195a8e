#!/usr/bin/env python3
"""The keyboard check between steps at a real terminal: break, pause and
printer echo, on a terminal that answers the kitty keyboard protocol's query
as a modern terminal would, and on one that does not."""

import os
import sys
import tempfile
import time

from harness import check, run_tests
from terminal import Terminal
from terminal_cases import BANNER, QUESTIONS, answer_hardcopy_no, check_ending

CTRL_BREAK = "\x1b[57362;5u"
CTRL_NUMLOCK = "\x1b[57360;5u"
CTRL_PRTSC = "\x1b[57361;5u"
SHIFT_ALONE = "\x1b[57441;2u"
CTRL_ALT_S = "\x1b\x13"
CTRL_ALT_P = "\x1b\x10"
HEAD = "DISH AZIMUTH & ELEVATION FOR:"


def kitty(text):
    """Plain text as a terminal that reports every key sends it."""
    return "".join("\x1b[%d;;%du" % (ord(c), ord(c)) if c != "\r" else "\x1b[13u" for c in text)


def to_the_longitude(t, typed):
    answer_hardcopy_no(t)
    t.type(typed("SITE\r0\r").encode())
    check("longitude question", t.wait_for(QUESTIONS[3] + "\n? "), t.shown())


def check_pause(modern):
    typed = kitty if modern else (lambda text: text)
    pause = CTRL_NUMLOCK if modern else CTRL_ALT_S
    t = Terminal(kitty=modern)
    to_the_longitude(t, typed)
    # The pause comes with the last answer: the run stops before the head.
    t.type((typed("0\r") + pause).encode())
    t.wait_for(QUESTIONS[3] + "\n? 0\n")
    # Nothing more comes while the pause lasts.
    t.read(0.5)
    check("paused before the head", HEAD not in t.shown(), t.shown())
    # What was written before the pause is on the screen, the last answer's
    # line end too, and nothing comes while the pause lasts.
    row, column = t.cursor()
    check("the screen written out before the pause",
          t.screen_rows()[row - 1] == "? 0" and column == 0, (t.cursor(), t.shown()))
    written = len(t.seen)
    t.read(0.5)
    check("the screen stops growing while paused", len(t.seen) == written, t.seen[written:])
    if modern:
        t.type(SHIFT_ALONE.encode())
        t.read(0.3)
        check("Shift alone does not resume", HEAD not in t.shown(), t.shown())
    t.type(typed("x").encode())
    check("a key resumes", t.wait_for(BANNER), t.shown())
    check_ending(t, "pause", 0)
    if modern:
        check("the keyboard mode pushed and popped",
              b"\x1b[>25u" in t.seen and t.seen.rfind(b"\x1b[<u") > t.seen.rfind(b"\x1b[>25u"),
              t.seen[-120:])


def test_a_pause_between_steps_on_a_modern_terminal():
    check_pause(True)


def test_a_pause_between_steps_on_any_terminal():
    check_pause(False)


def test_the_key_that_ends_a_pause_in_a_reply_never_reaches_it():
    t = Terminal(kitty=True)
    answer_hardcopy_no(t)
    t.type((CTRL_NUMLOCK + kitty("x") + kitty("SITE\r0\r0\r")).encode())
    check("report", t.wait_for(BANNER), t.shown())
    check("location without the key", " " + HEAD + " SITE" in t.all_rows(), t.all_rows()[:12])
    check_ending(t, "pause in a reply", 0)


def test_ctrl_break_during_a_pause_resumes():
    t = Terminal(kitty=True)
    to_the_longitude(t, kitty)
    t.type((kitty("0\r") + CTRL_NUMLOCK).encode())
    check("paused after the answer", t.wait_for(QUESTIONS[3] + "\n? 0\n"), t.shown())
    t.type(CTRL_BREAK.encode())
    check("resumed, not stopped", t.wait_for(BANNER), t.shown())
    check_ending(t, "break during a pause", 0)


def test_ctrl_c_during_a_pause_resumes_on_any_terminal():
    # Without the kitty protocol Ctrl+C arrives as its byte, 3.
    t = Terminal()
    to_the_longitude(t, lambda text: text)
    t.type(("0\r" + CTRL_ALT_S).encode())
    check("paused after the answer", t.wait_for(QUESTIONS[3] + "\n? 0\n"), t.shown())
    check("paused", HEAD not in t.shown(), t.shown())
    t.type(b"\x03")
    check("resumed, not stopped", t.wait_for(BANNER), t.shown())
    check("no break", "*Break*" not in t.shown(), t.shown())
    check_ending(t, "Ctrl+C during a pause", 0)


def test_keys_typed_before_the_run_keep_their_enter():
    # Typed while the terminal is still in its own line mode.
    t = Terminal(typed_before=b"N\rSITE 1\r")
    check("location question", t.wait_for(QUESTIONS[2] + "\n? "), t.shown())
    check("the early answers each took their question",
          "? SITE 1" in t.shown() and "NSITE" not in t.shown(), t.shown())
    t.type(b"0\r0\r")
    check("report", t.wait_for(BANNER), t.shown())
    check("the location as typed", " " + HEAD + " SITE 1" in t.all_rows(), t.all_rows()[:12])
    check_ending(t, "keys typed early", 0)


def test_a_query_answer_split_by_a_slow_link_is_not_typed():
    t = Terminal()
    t.query_answer = b"\x1b[?62;"
    t.read(0.3)
    # The rest of the answer comes late, as over a slow link.
    time.sleep(0.2)
    t.type(b"22c")
    check("first question", t.wait_for(QUESTIONS[0] + "\n? "), t.shown())
    t.read(0.3)
    check("nothing of the answer typed", "22c" not in t.shown(), t.shown())
    t.type(b"N\r")
    check("location question", t.wait_for(QUESTIONS[1] + "\n? "), t.shown())
    # A paste whose end never comes: after a second the keys edit again.
    t.type(b"\x1b[200~AB")
    # Placed when the paste is over, a second after its last byte.
    check("the paste placed", t.wait_for("\n? AB"), t.shown())
    t.type(b"\x1b[HZ\r0\r0\r")
    check("report", t.wait_for(BANNER), t.shown())
    check("Home worked after the paste", " " + HEAD + " ZB" in t.all_rows(), t.all_rows()[:12])
    check_ending(t, "split answer and endless paste", 0)


def test_a_break_ends_the_wait_for_the_printer_command():
    # Typed as its kitty key, or as Ctrl+C (its byte) on any terminal.
    for modern, break_key in ((True, CTRL_BREAK), (False, "\x03")):
        typed = kitty if modern else (lambda text: text)
        t = Terminal(kitty=modern, extra_env={"ARCSCOPE_PRINTER": "|exec sleep 30"})
        check("first question", t.wait_for(QUESTIONS[0] + "\n? "), t.shown())
        t.type(typed("Y\rSITE\r0\r0\r").encode())
        check("report", t.wait_for(BANNER), t.shown())
        started = time.monotonic()
        t.type(break_key.encode())
        check("break at the close", t.wait_for("*Break*", 5), t.shown())
        check("at once", time.monotonic() - started < 3)
        t.wait_for("Hit any key to return to system", 3)
        check("waiting for the key", t.wait_for_key_prompt_wait())
        t.type(typed("x").encode())
        check_ending(t, "break in the printer wait (kitty %s)" % modern, 130)


def test_ctrl_break_while_a_reply_is_typed():
    t = Terminal(kitty=True)
    answer_hardcopy_no(t)
    t.type(kitty("ABC").encode())
    check("reply shown", t.wait_for("\n? ABC"), t.shown())
    t.type(CTRL_BREAK.encode())
    check("break after the reply", t.wait_for("? ABC*Break*"), t.shown())
    check("key prompt", t.wait_for("Hit any key to return to system"), t.shown())
    check("waiting for the key", t.wait_for_key_prompt_wait())
    t.type(kitty("x").encode())
    check_ending(t, "break in a reply", 130)


def check_echo(modern):
    typed = kitty if modern else (lambda text: text)
    echo = CTRL_PRTSC if modern else CTRL_ALT_P
    folder = tempfile.mkdtemp(prefix="arcscope-echo-")
    printed = os.path.join(folder, "printer.out")
    t = Terminal(kitty=modern, extra_env={"ARCSCOPE_PRINTER": "|cat > '%s'" % printed})
    to_the_longitude(t, typed)
    t.type((typed("0\r") + echo).encode())
    check("report", t.wait_for(BANNER), t.shown())
    check_ending(t, "printer echo", 0)
    with open(printed, "rb") as f:
        paper = f.read()
    check("the screen lines after the key on the printer",
          paper.startswith(b"\r\n DISH AZIMUTH & ELEVATION FOR: SITE\r\n") and
          b"ALL ANGLES ARE IN DECIMAL DEGREES\r\n" in paper and
          paper.endswith(b"*****  (555)-555-0100   *****\r\n"), paper[:200])
    check("not the answers before it", b"? 0" not in paper, paper[:200])


def test_printer_echo_on_a_modern_terminal():
    check_echo(True)


def test_printer_echo_on_any_terminal():
    check_echo(False)


def test_a_printer_that_fails_during_the_echo_ends_the_run_at_the_screen_step():
    t = Terminal()
    to_the_longitude(t, lambda text: text)
    t.type(("0\r" + CTRL_ALT_P).encode())
    check("printer fault at the first screen line",
          t.wait_for("Device unavailable in line 641 of module ARCSCOPE"), t.shown())
    check("waiting for the key", t.wait_for_key_prompt_wait())
    t.type(b"x")
    check_ending(t, "echo to no printer", 68)


if __name__ == "__main__":
    sys.exit(run_tests(globals()))
