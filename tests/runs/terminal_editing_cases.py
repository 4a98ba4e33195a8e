#!/usr/bin/env python3
"""The reply editor at a real terminal: keys typed, pasted and sent as
signals, the screen read as the user sees it, and the terminal's settings
compared before and after."""

import os
import signal
import sys
import tempfile
import time

from harness import check, run_tests
from terminal import Terminal
from terminal_cases import BANNER, QUESTIONS, answer_hardcopy_no, check_ending

HEAD = " DISH AZIMUTH & ELEVATION FOR: "


def located(t):
    """The location as the report head shows it."""
    rows = [r for r in t.all_rows() if r.startswith(HEAD)]
    return rows[0][len(HEAD):] if rows else None


def run_with_location(script, columns=80):
    t = Terminal(columns=columns)
    answer_hardcopy_no(t)
    t.keys(script)
    t.keys("<cr>")
    check("latitude question after %r" % script, t.wait_for(QUESTIONS[2] + "\n? "), t.shown())
    t.keys("0<cr>0<cr>")
    check("report after %r" % script, t.wait_for(BANNER), t.shown())
    return t


def test_editing_keys_give_the_reply_as_edited():
    cases = [
        ("ABD<left>C", "ABC"),  # overwrite mode: C replaces D
        ("12345<home><ins>0", "012345"),
        ("12345<home>0", "02345"),
        ("AB<right>X", "AB X"),
        ("AB<home><bs>", "B"),
        ("A<tab>X", "A       X"),
        ("AB CD<c-left><c-left>Z", "ZB CD"),
        ("AB CD<home><c-right>Z", "AB ZD"),
        ("ABC<esc>XY", "XY"),
        ("ABCDEF<left><left><c-end>", "ABCD"),
        ("NORTH<home><ins>THE <end> SITE", "THE NORTH SITE"),
        ("ABC<left><del>", "AB"),
        ("A<c-z>B<c-s><c-q>", "A→B‼◄"),
        ("A<up><down><f1>B", "AB"),
    ]
    for script, expected in cases:
        t = run_with_location(script)
        check("location after %r" % script, located(t) == expected, (located(t), t.all_rows()[:6]))
        check("reply row after %r" % script, "? " + expected in t.all_rows(), t.all_rows()[:6])
        check_ending(t, script, 0)


def test_bell_for_keys_without_a_function_and_a_character_without_a_code():
    t = run_with_location("A<up>字B")
    check("bell sounded twice", t.seen.count(b"\x07") == 2, t.seen.count(b"\x07"))
    check("nothing placed for them", located(t) == "AB", located(t))
    check_ending(t, "bells", 0)


def test_utf8_typed_is_placed_as_its_pc_code():
    t = run_with_location("ZÜRICH")
    check("Ü shown as its glyph", located(t) == "ZÜRICH", located(t))
    check_ending(t, "utf-8", 0)


def test_a_paste_is_typed_ahead_and_its_line_ends_are_enter():
    t = Terminal()
    answer_hardcopy_no(t)
    t.keys("<paste>PASTED SITE\r43.02\r87.55\r</paste>")
    check("report from a pasted answer set", t.wait_for(BANNER), t.shown())
    check("pasted location", located(t) == "PASTED SITE", located(t))
    rows = t.all_rows()
    check("pasted numbers answer their questions", "? 43.02" in rows and "? 87.55" in rows, rows[:10])
    check_ending(t, "paste", 0)


def test_answers_typed_ahead_wait_for_their_question():
    t = Terminal()
    check("first question", t.wait_for(QUESTIONS[0] + "\n? "), t.shown())
    t.keys("N<cr>SITE 9<cr>")
    check("report", t.wait_for(QUESTIONS[2] + "\n? "), t.shown())
    rows = t.all_rows()
    check("each answer after its own question",
          rows[:5] == [QUESTIONS[0], "? N", QUESTIONS[1], "? SITE 9", QUESTIONS[2]], rows[:6])
    t.keys("0<cr>0<cr>")
    check("banner", t.wait_for(BANNER), t.shown())
    check_ending(t, "typed ahead", 0)


def test_a_long_reply_wraps_at_column_eighty_on_a_wide_terminal():
    letters = "".join(chr(ord("A") + i % 26) for i in range(100))
    t = Terminal(columns=120)
    answer_hardcopy_no(t)
    t.keys(letters + "<home>")
    t.keys("<ins>*")
    check("the reply on two rows of 80",
          t.wait_for("? *" + letters[:77] + "\n" + letters[77:]), t.shown())
    t.keys("<cr>0<cr>0<cr>")
    check("report", t.wait_for(BANNER), t.shown())
    check("the edited reply in the report", "*" + letters[:79] in t.all_rows(), t.all_rows()[:12])
    check_ending(t, "wide terminal", 0)


UNDERLINE = (True, 4)  # visible, the shape of overwrite mode


def test_the_cursor_is_shown_underlined_at_every_question_and_after_a_refusal():
    t = Terminal()
    prompts = [QUESTIONS[0], QUESTIONS[1], QUESTIONS[2], "Redo from start", QUESTIONS[3]]
    for prompt, reply in zip(prompts, ["N", "SITE", "43,02", "0", "0"]):
        check("prompt after %r" % prompt, t.wait_for(prompt + "\n? "), t.shown())
        check("cursor at %r" % prompt, t.cursor_now() == UNDERLINE, t.cursor_now())
        t.keys(reply + "<cr>")
    check("report", t.wait_for(BANNER), t.shown())
    check_ending(t, "cursor at every question", 0)


def rows_of(text, columns):
    """A line of the 80-column screen as a terminal of that width shows it."""
    width = min(columns, 80)
    return [text[i:i + width] for i in range(0, len(text), width)] or [""]


def test_a_long_reply_edited_at_terminals_of_every_width():
    letters = "".join(chr(ord("a") + i % 26) for i in range(130))
    for columns in (40, 60, 80, 120):
        t = Terminal(columns=columns)

        def wait_for_line(text, after=""):
            return t.wait_for("\n".join(rows_of(text, columns)) + after)

        check("%d columns: first question" % columns, wait_for_line(QUESTIONS[0]), t.shown())
        t.keys("N<cr>")
        check("%d columns: location question" % columns,
              wait_for_line(QUESTIONS[1], "\n? "), t.shown())
        t.keys(letters)
        t.keys("<home>*")
        # The reply in rows of 80, each broken again at a narrower edge.
        shown = rows_of("? *" + letters[1:78], columns) + rows_of(letters[78:], columns)
        edited = t.wait_for("\n".join(shown))
        check("%d columns: the reply as edited" % columns, edited, t.shown())
        if not edited:
            t.finish()
            continue
        prompt_row = t.screen_rows().index(shown[0])
        check("%d columns: the cursor after the *" % columns,
              t.cursor() == (prompt_row, 3) and t.cursor_now() == UNDERLINE,
              (t.cursor(), t.cursor_now()))
        t.keys("<end>")
        t.read(0.3)
        check("%d columns: End to the reply's end" % columns,
              t.cursor() == (prompt_row + len(shown) - 1, len(shown[-1])), t.cursor())
        t.keys("<cr>0<cr>0<cr>")
        check("%d columns: report" % columns, wait_for_line(" " * 15 + BANNER), t.shown())
        check("%d columns: the location in the report" % columns,
              ("*" + letters[1:80])[:min(columns, 80)] in t.all_rows(), t.all_rows()[:14])
        check_ending(t, "%d columns" % columns, 0)


def test_a_resize_draws_the_reply_again_by_the_new_width():
    letters = "".join(chr(ord("a") + i % 26) for i in range(100))
    t = Terminal(columns=80)
    answer_hardcopy_no(t)
    t.keys(letters)
    check("the reply at 80", t.wait_for("? " + letters[:78] + "\n" + letters[78:]), t.shown())
    t.resize(40)
    at40 = "\n".join(["? " + letters[:38], letters[38:78], letters[78:]])
    check("drawn again at 40", t.wait_for(at40), t.shown())
    check("cursor at the end", t.cursor()[1] == 22 and t.cursor_now() == UNDERLINE,
          (t.cursor(), t.cursor_now()))
    t.keys("<home><ins>*")
    check("edited at 40", t.wait_for("? *" + letters[:37]), t.shown())
    check("block cursor after Ins", t.cursor_now() == (True, 2), t.cursor_now())
    t.resize(120)
    check("drawn again at 120", t.wait_for("? *" + letters[:77] + "\n" + letters[77:]),
          t.shown())
    check("cursor after the * at 120", t.cursor()[1] == 3 and t.cursor_now() == (True, 2),
          (t.cursor(), t.cursor_now()))
    t.keys("<cr>0<cr>0<cr>")
    check("report", t.wait_for(BANNER), t.shown())
    check("the location as edited", "*" + letters[:79] in t.all_rows(), t.all_rows()[:14])
    check_ending(t, "resize", 0)


def test_stop_and_continue_give_the_terminal_back_and_draw_the_reply_again():
    t = Terminal(job_control=True)
    answer_hardcopy_no(t)
    t.keys("ABC")
    check("reply shown", t.wait_for("\n? ABC"), t.shown())
    pid = t.program_pid()
    os.kill(pid, signal.SIGTSTP)
    check("stopped with the terminal given back", t.wait_for_settings(True), pid)
    os.kill(pid, signal.SIGCONT)
    check("raw again", t.wait_for_settings(False))
    check("the reply drawn again", t.wait_until(lambda: t.screen_rows().count("? ABC") == 2),
          t.screen_rows()[:6])
    t.keys("D<cr>0<cr>0<cr>")
    check("report", t.wait_for(BANNER), t.shown())
    check("location typed across the stop", located(t) == "ABCD", located(t))
    check_ending(t, "stop and continue", 0)


def test_a_terminal_that_hangs_up_ends_as_the_input_does():
    # Started directly the program gets SIGHUP; as a shell's job it only
    # reads the terminal's end.
    for job_control in (False, True):
        t = Terminal(job_control=job_control)
        answer_hardcopy_no(t)
        t.keys("AB")
        t.wait_for("\n? AB")
        t.hang_up()
        try:
            status = t.process.wait(timeout=10)
        except Exception:
            t.process.kill()
            status = None
        check("ends with the end-of-input status (job control %s)" % job_control,
              status == 62, status)


def test_editing_is_shown_on_the_terminal_when_the_report_goes_to_a_file():
    report = tempfile.TemporaryFile()
    t = Terminal(stdout=report)
    check("prompt on the terminal", t.wait_for("? "), t.shown())
    t.keys("N<cr>")
    t.keys("AB<left>X<cr>0<cr>0<cr>")
    status, restored = t.finish()
    check("report status", status == 0, status)
    check("terminal restored", restored)
    shown = t.shown()
    check("the replies shown where they were typed", "? N\n? AX\n? 0\n? 0" in shown, shown)
    check("nothing but the prompts and the replies on the terminal",
          shown.strip("\n") == "? N\n? AX\n? 0\n? 0", shown)
    report.seek(0)
    text = report.read()
    check("the finished replies copied once to the report",
          b"(Y/N)\r\n? N\r\n" in text and b"? AX\r\n" in text and b"FOR: AX\r\n" in text,
          text[:400])
    check("no editing in the report", b"\x1b" not in text, text[:400])


def at_the_key_prompt(job_control=False):
    t = Terminal(job_control=job_control)
    check("first question", t.wait_for(QUESTIONS[0] + "\n? "), t.shown())
    t.keys("Y<cr>SITE<cr>0<cr>0<cr>")  # no printer there: a fault, then the key prompt
    check("key prompt", t.wait_for("Hit any key to return to system"), t.shown())
    check("waiting for the key", t.wait_for_key_prompt_wait())
    return t


def test_the_key_prompt_gives_the_terminal_back_on_an_ending_signal():
    t = at_the_key_prompt()
    os.kill(t.program_pid(), signal.SIGUSR1)
    status, restored = t.finish()
    check("ended by the signal", status == -signal.SIGUSR1, status)
    check("terminal restored", restored)
    check("cursor given back", t.cursor_at_default(), t.seen[-200:])


def test_the_key_prompt_waits_for_a_key_again_after_stop_and_continue():
    t = at_the_key_prompt(job_control=True)
    pid = t.program_pid()
    os.kill(pid, signal.SIGTSTP)
    check("stopped with the terminal given back", t.wait_for_settings(True))
    os.kill(pid, signal.SIGCONT)
    check("the key prompt shown again",
          t.wait_until(lambda: t.shown().count("Hit any key to return to system") == 2), t.shown())
    check("waiting for the key again", t.wait_for_key_prompt_wait())
    check("still waiting after continue", t.process.poll() is None)
    t.keys("x")
    check_ending(t, "key prompt after a stop", 68)


if __name__ == "__main__":
    sys.exit(run_tests(globals()))
