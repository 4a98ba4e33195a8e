#!/usr/bin/env python3
"""Whole runs of arcscope as a user meets them: answers piped in, and the
exact bytes of the screen, the printer and SAT.DAT compared."""

import os
import re
import shutil
import subprocess
import sys
import tempfile

from harness import PROGRAM, check, run_tests

CRLF = b"\r\n"

QUESTIONS = [
    b"DO YOU WANT A HARDCOPY PRINTOUT? (Y/N)",
    b"ENTER LOCATION FOR PROPOSED SATELLITE DISH INSTALLATION:",
    b"ENTER SITE LATITUDE IN DEGREES & MINUTES (XX.XX)",
    b"ENTER SITE LONGITUDE IN DEGREES & MINUTES (XXX.XX)",
]

SCREEN_ROW_1 = b"     62.0       144.5      33.9       EAST LIMIT        US   "
SCREEN_ROW_20 = b"    107.3       207.3      36.6       ANIK C1           KU   "
SCREEN_ROW_32 = b"    146.0       247.0      14.3       WEST LIMIT        US   "
PRINTER_ROW_1 = b"     62.0       144.5       33.9       EAST LIMIT       US  "
PRINTER_ROW_20 = b"    107.3       207.3       36.6       ANIK C1          KU  "
PRINTER_ROW_32 = b"    146.0       247.0       14.3       WEST LIMIT       US  "
FILE_ROW_1 = b" 62            144.5465      33.90677 "
FILE_ROW_20 = b" 107.3         207.2737      36.63358 "
FILE_ROW_32 = b" 146           246.9722      14.32151 "

SCREEN_CLOSING = [b"", b"", b"",
                  b"         C     ***** KESTREL DATAWORKS *****",
                  b"               *****  (555)-555-0100   *****"]
PRINTER_CLOSING = [b"        C     ***** KESTREL DATAWORKS *****",
                   b"              *****  (555)-555-0100   *****"]


def screen_head(location, latitude=b"43.02", longitude=b"87.55", b=b"5.92", a=b"0.69"):
    return [b"",
            b" DISH AZIMUTH & ELEVATION FOR: " + location,
            b"FOR STATION LATITUDE =  " + latitude + b" DEGREES & MINUTES",
            b"AND STATION LONGITUDE =  " + longitude + b" DEGREES & MINUTES",
            b" ",
            b"THE DECLINATION ANGLE (B) = " + b + b" DEGREES",
            b"THE OFFSET ANGLE (A) = " + a + b" DEGREES",
            b" 0  DEGREES",
            b"",
            b"ALL ANGLES ARE IN DECIMAL DEGREES",
            b"",
            b"   LONGITUDE   AZIMUTH   ELEVATION    COMMON NAME       BAND",
            b"-" * 64]


def printer_head(location):
    return [b"",
            b"     DISH ASIMUTH & ELEVATIONS FOR: " + location,
            b"",
            b"FOR STATION LATITUDE =   43.02 DEGREES & MINUTES",
            b"AND STATION LONGITUDE =  87.55 DEGREES & MINUTES",
            b"THE DECLINATION ANGLE = 5.92 DEGREES",
            b"THE OFFSET ANGLE = 0.69 DEGREES",
            b"ALL ANGLES ARE IN DECIMAL DEGREES",
            b"",
            b"   LONGITUDE   AZIMUTH    ELEVATION    COMMON NAME      BAND",
            b"-" * 65]


def dialogue(replies):
    out = b""
    for question, reply in zip(QUESTIONS, replies):
        out += question + CRLF + b"? " + reply + CRLF
    return out


def fault_line(message, line):
    return re.compile(b"\r\n" + re.escape(message) + b" in line " + str(line).encode() +
                      b" of module ARCSCOPE at address [0-9A-F]{4}:[0-9A-F]{4}\r\n$")


class Run:
    # `program`, when given, is a copy that `setup` put in the run's directory.
    def __init__(self, answers, printer=True, setup=None, env=None, preexec=None, args=(),
                 program=None):
        self.dir = tempfile.mkdtemp(prefix="arcscope-run-")
        self.printer_path = os.path.join(self.dir, "printer.out")
        environment = dict(os.environ)
        if printer is True:
            environment["ARCSCOPE_PRINTER"] = "|cat > '" + self.printer_path + "'"
        elif printer:
            environment["ARCSCOPE_PRINTER"] = printer
        # A name given None is taken out of the environment.
        for name, value in (env or {}).items():
            if value is None:
                environment.pop(name, None)
            else:
                environment[name] = value
        if setup:
            setup(self.dir)
        path = os.path.join(self.dir, program) if program else os.path.abspath(PROGRAM)
        done = subprocess.run([path, *args], input=answers, cwd=self.dir,
                              env=environment, stdout=subprocess.PIPE, stderr=subprocess.PIPE,
                              timeout=60, preexec_fn=preexec)
        self.screen, self.errors, self.status = done.stdout, done.stderr, done.returncode
        self.results = self.read("SAT.DAT")
        self.printed = self.read("printer.out")

    def read(self, name):
        path = os.path.join(self.dir, name)
        if os.path.islink(path) or not os.path.isfile(path):
            return None
        with open(path, "rb") as f:
            return f.read()

    def close(self):
        shutil.rmtree(self.dir, ignore_errors=True)




def lines_of(data):
    assert data is not None
    assert data.endswith(CRLF), data[-40:]
    return data[:-2].split(CRLF)


def answers(*replies, end=b"\r\n"):
    return b"".join(r + end for r in replies)


def row_lines(lines, first):
    return lines[first:first + 32]


def test_worked_example_on_all_three_channels():
    run = Run(answers(b"Y", b"SITE 1", b"0", b"0"))
    try:
        screen = run.screen
        talk = dialogue([b"Y", b"SITE 1", b"0", b"0"])
        check("dialogue", screen.startswith(talk), screen[:400])
        lines = lines_of(screen[len(talk):])
        head = screen_head(b"SITE 1")
        check("screen head", lines[:len(head)] == head, lines[:len(head)])
        rows = row_lines(lines, len(head))
        check("screen rows 1, 20, 32", [rows[0], rows[19], rows[31]] ==
              [SCREEN_ROW_1, SCREEN_ROW_20, SCREEN_ROW_32], rows)
        check("band in column 57", all(r[56:58] in (b"US", b"C ", b"KU", b"C/") for r in rows), rows)
        check("screen closing", lines[len(head) + 32:] == SCREEN_CLOSING, lines[len(head) + 32:])
        check("exit 0", run.status == 0, run.status)

        file_lines = lines_of(run.results)
        check("results rows", len(file_lines) == 32 and
              [file_lines[0], file_lines[19], file_lines[31]] == [FILE_ROW_1, FILE_ROW_20, FILE_ROW_32],
              file_lines)

        printed = lines_of(run.printed)
        phead = printer_head(b"SITE 1")
        check("printer head", printed[:len(phead)] == phead, printed[:len(phead)])
        prows = row_lines(printed, len(phead))
        check("printer rows", [prows[0], prows[19], prows[31]] ==
              [PRINTER_ROW_1, PRINTER_ROW_20, PRINTER_ROW_32], prows)
        check("printer closing after three empty lines",
              printed[len(phead) + 32:] == [b"", b"", b""] + PRINTER_CLOSING, printed[len(phead) + 32:])
    finally:
        run.close()


def test_hardcopy_answers():
    # reply: (printer used, three empty printer lines)
    table = [(b"", False, False), (b"A", False, False), (b"1", False, False), (b"N", False, False),
             (b"n", False, False), (b"Y", True, True), (b"y", True, False), (b"YES", True, False),
             (b"NO", True, False), (b"no", True, False), (b"B", True, False)]
    for reply, used, empty_lines in table:
        run = Run(answers(reply, b"X", b"0", b"0"), printer="/nonexistent/printer"
                  if not used else True)
        try:
            check("hardcopy %r exit" % reply, run.status == 0, (run.status, run.screen[-300:]))
            check("hardcopy %r printer" % reply, (run.printed is not None) == used)
            if used and run.printed is not None:
                tail = lines_of(run.printed)[-5:]
                check("hardcopy %r empty lines" % reply,
                      (tail[:3] == [b"", b"", b""]) == empty_lines, tail)
            check("hardcopy %r results" % reply, len(lines_of(run.results)) == 32)
        finally:
            run.close()


def test_long_locations_move_to_their_own_line():
    for length in (49, 50, 85):
        location = bytes(ord("A") + i % 26 for i in range(length))
        run = Run(answers(b"N", location, b"0", b"0"), printer=None)
        try:
            body = run.screen.split(b"? 0\r\n")[-1]
            lines = lines_of(body)
            label = b" DISH AZIMUTH & ELEVATION FOR: "
            if length <= 49:
                check("location %d fits" % length, lines[1] == label + location, lines[1:3])
            else:
                check("location %d on a new line" % length,
                      lines[1] == label and lines[2] == location, lines[1:4])
        finally:
            run.close()


def test_overflowing_elevation_moves_the_band_to_the_next_line():
    # 30 degrees east: every arc position is below the horizon.
    run = Run(answers(b"Y", b"X", b"43.02", b"-30"))
    try:
        screen = run.screen
        check("screen band on the next line",
              b"       TELSTAR 302     \r\nC   \r\n" in screen and
              re.search(b"\r\n {5}85\\.0 {7}\\d{3}\\.\\d {6}%-\\d\\d\\.\\d {7}TELSTAR 302 {5}\\r\\nC   \\r\\n",
                        screen), screen[-2000:])
        check("screen band stays with a shorter name",
              re.search(b"EAST LIMIT {6}US   \\r\\n", screen), screen[-2000:])
        check("printer band on the next line for a 10-character name",
              b"       SPACENET 2     \r\nC/KU  \r\n" in run.printed, run.printed[-1500:])
        check("results file unbroken", len(lines_of(run.results)) == 32)
    finally:
        run.close()


def test_refused_replies():
    cases = [
        (b"43,02", b"\r\nRedo from start\r\n"),
        (b"43.02abc", b"\r\nRedo from start\r\n"),
        (b"1E39", b"\r\nOverflow\r\nRedo from start\r\n"),
        (b"43.5%", b"\r\nType mismatch\r\nRedo from start\r\n"),
    ]
    for reply, refusal in cases:
        run = Run(answers(b"N", b"X", reply, b"43.02", b"0"), printer=None)
        try:
            expected = (QUESTIONS[2] + CRLF + b"? " + reply + CRLF + refusal + b"? 43.02" + CRLF +
                        QUESTIONS[3] + CRLF)
            check("refused %r" % reply, expected in run.screen, run.screen[:600])
            check("refused %r exit" % reply, run.status == 0, run.status)
        finally:
            run.close()


def test_end_of_input_at_each_question():
    given = [b"N", b"X", b"43.02", b"87.55"]
    for count, line in zip(range(4), (390, 423, 443, 473)):
        run = Run(answers(*given[:count]), printer=None)
        try:
            check("end of input at %d" % line,
                  fault_line(b"Input past end of file", line).search(run.screen), run.screen[-200:])
            check("end of input exit", run.status == 62, run.status)
            check("results empty", run.results == b"", run.results)
        finally:
            run.close()



# A break byte among piped answers ends the reply where it stands: the keys
# after it are never read as answers, and "*Break*" follows the prompt (a
# redirected reply is written only at its Enter). Each row: the piped bytes,
# and how many questions were answered before the break.
PIPED_BREAKS = [
    (b"\x03", 0),
    (b"\x03\r", 0),
    (b"AB\x03XYZ\r", 0),
    (b" \x03\r", 0),
    (b"Y\x03\rSITE\r0\r0\r", 0),
    (b"N\r\x03SITE\r", 1),
    (b"N\rSI\x03TE\rMORE\r43.02\r87.55\r", 1),
    (b"N\rSITE\r43\x03.02\r87.55\r", 2),
    (b"N\nSITE\n43.02\n\x0387.55\n", 3),
    (b"N\rSITE\r43.02\r87\x03.55\r", 3),
    (b"N\rSITE\r43.02\r87.55\x03\r", 3),
]


def test_piped_break_ends_the_reply_where_it_stands():
    given = [b"N", b"SITE", b"43.02", b"87.55"]
    for piped, answered in PIPED_BREAKS:
        run = Run(piped, printer=None)
        try:
            expected = dialogue(given[:answered])
            if piped.startswith(b"Y"):
                expected = b""
            expected += QUESTIONS[answered] + CRLF + b"? *Break*"
            check("piped break %r" % piped, run.screen == expected, run.screen[-120:])
            check("piped break status %r" % piped, run.status == 130, run.status)
            check("piped break results %r" % piped, run.results == b"", run.results)
        finally:
            run.close()

def test_unix_line_ends():
    run = Run(answers(b"N", b"SITE 1", b"0", b"0", end=b"\n"), printer=None)
    try:
        check("unix line ends", run.status == 0 and len(lines_of(run.results)) == 32,
              (run.status, run.screen[-200:]))
    finally:
        run.close()


def test_arithmetic_faults():
    for latitude, message, line, status in ((b"1E-44", b"Division by zero", 550, 11),
                                            (b"1.5E11", b"Illegal function call", 530, 5)):
        run = Run(answers(b"N", b"X", latitude, b"0"), printer=None)
        try:
            check("fault for latitude %r" % latitude,
                  fault_line(message, line).search(run.screen), run.screen[-200:])
            check("fault status", run.status == status, run.status)
        finally:
            run.close()


def test_printer_faults():
    for printer, message, status in (("/nonexistent/lp", b"Device unavailable", 68),
                                     ("/dev/full", b"Out of paper", 27)):
        run = Run(answers(b"Y", b"X", b"0", b"0"), printer=printer)
        try:
            check("printer %s" % printer, fault_line(message, 790).search(run.screen),
                  run.screen[-200:])
            check("printer %s head complete" % printer, b"-" * 64 + CRLF + b"\r\n" + message
                  in run.screen, run.screen[-300:])
            check("printer %s status" % printer, run.status == status, run.status)
            check("printer %s results empty" % printer, run.results == b"", run.results)
        finally:
            run.close()


def test_results_file_faults():
    def full(d):
        os.symlink("/dev/full", os.path.join(d, "SAT.DAT"))

    run = Run(answers(b"N", b"X", b"0", b"0"), printer=None, setup=full)
    try:
        check("disk full at 1225", fault_line(b"Disk full", 1225).search(run.screen),
              run.screen[-200:])
        check("disk full status", run.status == 61, run.status)
    finally:
        run.close()

    def longer_old_file(d):
        with open(os.path.join(d, "SAT.DAT"), "wb") as f:
            f.write(b"old line\r\n" * 1000)

    run = Run(answers(b"N", b"X", b"0", b"0"), printer=None, setup=longer_old_file)
    try:
        lines = lines_of(run.results)
        check("old content dropped", len(lines) == 32 and lines[0] == FILE_ROW_1, lines[:2])
    finally:
        run.close()

    held = []

    def locked_by_another_run(d):
        import fcntl
        f = open(os.path.join(d, "SAT.DAT"), "wb")
        f.write(b"another run\r\n")
        f.flush()
        fcntl.flock(f, fcntl.LOCK_EX)
        held.append(f)

    run = Run(answers(b"N", b"X", b"0", b"0"), printer=None, setup=locked_by_another_run)
    try:
        check("second run in the same directory",
              run.screen.startswith(b"\r\nPermission denied in line 375 "), run.screen[:200])
        check("second run status", run.status == 70, run.status)
        check("other run's file untouched", run.results == b"another run\r\n", run.results)
    finally:
        held[0].close()
        run.close()

    # The run uses a copy of the program in its own directory: run as nobody
    # (root may write anything), it may not reach the build directory (a
    # clone in /root, say).
    def read_only(d):
        path = os.path.join(d, "SAT.DAT")
        with open(path, "wb") as f:
            f.write(b"keep\r\n")
        os.chmod(path, 0o444)
        os.chmod(d, 0o777)
        shutil.copy(PROGRAM, os.path.join(d, "arcscope"))

    preexec = None
    if os.geteuid() == 0:
        def preexec():
            os.setgid(65534)
            os.setuid(65534)
    run = Run(answers(b"N", b"X", b"0", b"0"), printer=None, setup=read_only, preexec=preexec,
              program="arcscope")
    try:
        check("read-only results file", run.screen.startswith(b"\r\nPath/File access error in line "
                                                               b"375 "), run.screen[:200])
        check("read-only status", run.status == 75, run.status)
        check("read-only file kept", run.results == b"keep\r\n", run.results)
    finally:
        run.close()


if __name__ == "__main__":
    sys.exit(run_tests(globals()))
