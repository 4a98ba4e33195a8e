#!/usr/bin/env python3
"""Runs of arcscope at a terminal: a pseudo-terminal stands for the user's
screen and keyboard, and the checks read the screen as the user sees it."""

import os
import shutil
import signal
import sys
import tempfile
import time

from harness import check, run_tests
from terminal import Terminal, key_bytes

QUESTIONS = [
    "DO YOU WANT A HARDCOPY PRINTOUT? (Y/N)",
    "ENTER LOCATION FOR PROPOSED SATELLITE DISH INSTALLATION:",
    "ENTER SITE LATITUDE IN DEGREES & MINUTES (XX.XX)",
    "ENTER SITE LONGITUDE IN DEGREES & MINUTES (XXX.XX)",
]
BANNER = "*****  (555)-555-0100   *****"
KEY_PROMPT = "Hit any key to return to system"


def answer_hardcopy_no(t):
    check("first question", t.wait_for(QUESTIONS[0] + "\n? "), t.shown())
    t.keys("N<cr>")
    check("location question", t.wait_for(QUESTIONS[1] + "\n? "), t.shown())


def check_ending(t, name, expected_status):
    status, restored = t.finish()
    check(name + ": exit %d" % expected_status, status == expected_status, status)
    check(name + ": terminal settings restored", restored)
    check(name + ": cursor visible in its default shape", t.cursor_at_default(), t.seen[-300:])


def test_key_scripts_give_xterm_bytes():
    cases = [
        ("abc<home>z<cr>", [b"a", b"b", b"c", b"\x1b[H", b"z", b"\r"]),
        ("<c-left><c-right><c-end><ins><del><bs>",
         [b"\x1b[1;5D", b"\x1b[1;5C", b"\x1b[1;5F", b"\x1b[2~", b"\x1b[3~", b"\x7f"]),
        ("<c-c><c-d><esc><tab><lt>", [b"\x03", b"\x04", b"\x1b", b"\t", b"<"]),
        ("<paste>a b</paste>", [b"\x1b[200~", b"a", b" ", b"b", b"\x1b[201~"]),
        ("é", [b"\xc3\xa9"]),
    ]
    for script, expected in cases:
        check("key script %r" % script, key_bytes(script) == expected, key_bytes(script))
    try:
        key_bytes("<nokey>")
        check("an unknown key name is refused", False)
    except ValueError:
        check("an unknown key name is refused", True)


def test_a_whole_run_typed_at_the_terminal():
    t = Terminal()
    answer_hardcopy_no(t)
    for reply, question in (("SITE 1", QUESTIONS[2]), ("0", QUESTIONS[3]), ("0", None)):
        t.keys(reply + "<cr>")
        if question:
            check("question after %r" % reply, t.wait_for(question + "\n? "), t.shown())
    check("report", t.wait_for(BANNER), t.shown())
    check("replies shown after their prompts",
          t.all_rows()[:8] == [QUESTIONS[0], "? N", QUESTIONS[1], "? SITE 1",
                               QUESTIONS[2], "? 0", QUESTIONS[3], "? 0"], t.all_rows()[:8])
    check_ending(t, "whole run", 0)
    check("no key prompt", KEY_PROMPT.encode() not in t.seen, t.seen[-300:])


def test_a_fault_then_the_key_prompt():
    t = Terminal()
    check("first question", t.wait_for(QUESTIONS[0] + "\n? "), t.shown())
    # A hardcopy with no printer there.
    t.keys("Y<cr>SITE<cr>0<cr>0<cr>")
    check("report", t.wait_for("Device unavailable in line 790 of module ARCSCOPE"), t.shown())
    check("key prompt", t.wait_for("\n" + KEY_PROMPT), t.shown())
    check("waiting for the key", t.wait_for_key_prompt_wait())
    t.keys("<c-c>")  # any key, Ctrl+C too
    check_ending(t, "fault", 68)


def test_break_at_a_question():
    t = Terminal()
    answer_hardcopy_no(t)
    t.keys("ABC")
    check("reply shown", t.wait_for("\n? ABC"), t.shown())
    t.keys("<c-c>")
    check("key prompt after the break", t.wait_for("*Break*\n" + KEY_PROMPT), t.shown())
    rows = t.screen_rows()
    broken = rows[rows.index(KEY_PROMPT) - 1]
    check("break after the reply on its line",
          broken.startswith("? ABC") and broken.endswith("*Break*"), broken)
    check("waiting for the key", t.wait_for_key_prompt_wait())
    t.keys(" ")
    check_ending(t, "break", 130)


def test_a_break_at_a_question_leaves_the_calling_script_running():
    # Ctrl+C is the program's key, not a SIGINT for the whole foreground
    # group: dash, which does not survive one as bash does, goes on.
    if shutil.which("dash") is None:
        print("skipped: no dash")
        return
    # A SIGINT sent to the program alone from outside is a break as well.
    for name, send_break in (("Ctrl+C", lambda t: t.keys("<c-c>")),
                             ("kill -INT", lambda t: os.kill(t.program_pid(), signal.SIGINT))):
        t = Terminal(shell='"$0"; echo "AFTER $?"')
        answer_hardcopy_no(t)
        send_break(t)
        check(name + ": key prompt after the break", t.wait_for("*Break*\n" + KEY_PROMPT),
              t.shown())
        check(name + ": waiting for the key", t.wait_for_key_prompt_wait())
        t.keys(" ")
        check(name + ": the script goes on after the run's 130", t.wait_for("AFTER 130"),
              t.shown())
        check_ending(t, name + " under dash", 0)


def test_answers_from_a_file_shown_as_typed():
    answers = tempfile.TemporaryFile()
    # 0x9B would be a C1 control (CSI) if it reached the terminal raw.
    answers.write(b"N\rA\x01B\x82C\x9b2J\rX\b0\r0\r")
    answers.seek(0)
    t = Terminal(stdin=answers)
    check("report", t.wait_for(BANNER), t.shown())
    check_ending(t, "answers from a file", 0)
    rows = t.all_rows()
    check("glyphs, not control codes", " DISH AZIMUTH & ELEVATION FOR: A☺BéC¢2J" in rows, rows)
    check("the reply as edited", rows[3:6] == ["? A☺BéC¢2J", QUESTIONS[2], "? 0"], rows[:8])
    check("no raw C1 code reaches the terminal from a reply", b"\x9b2J" not in t.seen)
    check("no raw control code 1", b"\x01" not in t.seen)


def test_a_dumb_terminal_gets_plain_text_and_its_own_line_editing():
    for term in ({"TERM": "dumb"}, {"TERM": ""}):
        t = Terminal(extra_env=term)
        # The line discipline's kill key (Ctrl+U) and erase key (DEL) edit
        # the reply before the program sees it.
        for question, typed in zip(QUESTIONS, (b"N\r", b"XX\x15SITX\x7fE\r", b"0\r", b"0\r")):
            check("question", t.wait_for(question + "\n? "), t.shown())
            t.type(typed)
        check("report", t.wait_for(BANNER), t.shown())
        status, restored = t.finish()
        check("dumb terminal: exit 0", status == 0, status)
        check("dumb terminal: settings as they were", restored)
        check("no control string at all", b"\x1b" not in t.seen, t.seen[:200])
        rows = t.all_rows()
        check("the reply as the line discipline edited it, shown once",
              rows[2:4] == [QUESTIONS[1], "? SITE"] and rows.count("? SITE") == 1, rows[:8])
        check("the head names it", " DISH AZIMUTH & ELEVATION FOR: SITE" in rows, rows[:20])


if __name__ == "__main__":
    sys.exit(run_tests(globals()))
