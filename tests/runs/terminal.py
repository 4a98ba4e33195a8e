"""The program at a terminal: a pseudo-terminal of a given size stands for the
user's screen and keyboard, and a pyte screen shows what the user would see.

    t = Terminal()
    t.wait_for("(Y/N)\\n? ")
    t.keys("N<cr>")
    ...
    status, restored = t.finish()
"""

import fcntl
import os
import re
import select
import shutil
import signal
import struct
import subprocess
import sys
import tempfile
import termios
import time

try:
    import pyte
except ImportError:
    raise SystemExit("the terminal runs need pyte (Debian's python3-pyte) "
                     "under the system's python3")

from harness import PROGRAM

# Runs argv as a job in the foreground of the terminal on standard input,
# waiting through its stops, and exits as it did.
_JOB_LAUNCHER = """
import os, signal, sys
pid = os.fork()
if pid == 0:
    os.setpgid(0, 0)
    signal.signal(signal.SIGTTOU, signal.SIG_IGN)
    os.tcsetpgrp(0, os.getpgrp())
    signal.signal(signal.SIGTTOU, signal.SIG_DFL)
    os.execv(sys.argv[1], sys.argv[1:])
# A shell ignores the hang-up of its terminal while a job runs; the job then
# learns of it only from its reads.
signal.signal(signal.SIGHUP, signal.SIG_IGN)
while True:
    _, status = os.waitpid(pid, os.WUNTRACED)
    if os.WIFSTOPPED(status):
        continue
    sys.exit(os.waitstatus_to_exitcode(status) % 256)
"""

CSI = b"\x1b["
KEYBOARD_QUERY = CSI + b"?u" + CSI + b"c"

# What an xterm sends for each named key of a key script.
KEYS = {
    "left": CSI + b"D", "right": CSI + b"C", "up": CSI + b"A", "down": CSI + b"B",
    "home": CSI + b"H", "end": CSI + b"F", "ins": CSI + b"2~", "del": CSI + b"3~",
    "pgup": CSI + b"5~", "pgdn": CSI + b"6~", "f1": b"\x1bOP", "s-tab": CSI + b"Z",
    "c-left": CSI + b"1;5D", "c-right": CSI + b"1;5C", "c-end": CSI + b"1;5F",
    "c-home": CSI + b"1;5H",
    "bs": b"\x7f", "esc": b"\x1b", "tab": b"\t", "cr": b"\r", "lf": b"\n",
    "paste": CSI + b"200~", "/paste": CSI + b"201~", "lt": b"<",
}

# A lone Esc is told from the start of a sequence by the quiet after it.
ESC_QUIET = 0.2


def key_bytes(script):
    """The keys of a script such as "abc<home>z<cr>", each as the bytes an
    xterm sends: plain text as UTF-8, names in angle brackets from KEYS, and
    <c-a> to <c-z> as control codes 1 to 26. <paste>...</paste> brackets
    pasted text. An unknown name raises ValueError."""
    keys = []
    for piece in re.split(r"(<[^<>]+>)", script):
        if piece.startswith("<") and piece.endswith(">"):
            keys.append(_named_key(piece[1:-1]))
        else:
            keys.extend(c.encode("utf-8") for c in piece)
    return keys


def _named_key(name):
    if name in KEYS:
        return KEYS[name]
    if re.fullmatch(r"c-[a-z]", name):
        return bytes([ord(name[2]) - ord("a") + 1])
    raise ValueError("unknown key <%s>" % name)


def process_state(pid):
    """The state letter of a process as the kernel shows it ("T" when
    stopped, "S" when asleep)."""
    with open("/proc/%d/stat" % pid) as f:
        return f.read().rsplit(")", 1)[1].split()[0]


class _Screen(pyte.Screen):
    """A pyte screen that also keeps, in order, the rows scrolled off its top."""

    def __init__(self, columns, rows):
        super().__init__(columns, rows)
        self.scrolled = []

    def index(self):
        top, bottom = self.margins or (0, self.lines - 1)
        if self.cursor.y == bottom and top == 0:
            self.scrolled.append(self.display[0].rstrip())
        super().index()


class Terminal:
    """The program with its standard output (and, unless `stdin` is given,
    its standard input) on a pseudo-terminal of `columns` by `rows`, set
    before the program starts. Every byte it writes is kept in `seen` and
    shown on the screen. `typed_before` is typed before the program starts.
    With `shell`, the program is started by that dash script ("$0" in it);
    `args` are the program's arguments."""

    def __init__(self, stdin=None, columns=80, rows=25, job_control=False, stdout=None,
                 kitty=False, extra_env=None, typed_before=b"", ignored=(), shell=None,
                 args=()):
        self.dir = tempfile.mkdtemp(prefix="arcscope-tty-")
        self.master, self.slave = os.openpty()
        fcntl.ioctl(self.slave, termios.TIOCSWINSZ, struct.pack("HHHH", rows, columns, 0, 0))
        self.settings = termios.tcgetattr(self.slave)
        self.screen = _Screen(columns, rows)
        self.stream = pyte.ByteStream(self.screen)
        self.seen = b""
        self.job_control = job_control
        # The answer to the program's keyboard query: every terminal answers
        # the device attributes; one with the kitty protocol its flags first.
        self.query_answer = (b"\x1b[?0u" if kitty else b"") + b"\x1b[?62;22c"
        self.query_answered = False
        env = dict(os.environ, LC_ALL="C.UTF-8", TERM="xterm", ARCSCOPE_PRINTER="/nonexistent")
        env.update(extra_env or {})
        terminal_fd = 0 if stdin is None else 1
        # Keys typed before the program starts, in the terminal's line mode.
        if typed_before:
            os.write(self.master, typed_before)
        command = [os.path.abspath(PROGRAM), *args]
        if job_control:
            # A shell's job: the program in a process group of its own, in
            # the foreground, under a parent of the same session, so that
            # SIGTSTP stops it as Ctrl+Z would under a shell.
            command = [sys.executable, "-c", _JOB_LAUNCHER] + command
        if shell:
            # A script of Debian's /bin/sh, in which "$0" is the program:
            # the two share the terminal's foreground process group.
            command = ["dash", "-c", shell] + command
        def prepare():
            fcntl.ioctl(terminal_fd, termios.TIOCSCTTY, 0)
            # SIGINT as a shell gets it, even when these tests run as a
            # background job (which starts with it ignored).
            if shell:
                signal.signal(signal.SIGINT, signal.SIG_DFL)
            # Signals the program is started with ignored (nohup, a shell's
            # background job).
            for number in ignored:
                signal.signal(number, signal.SIG_IGN)

        self.process = subprocess.Popen(
            command, cwd=self.dir, env=env,
            stdin=stdin if stdin is not None else self.slave,
            stdout=stdout if stdout is not None else self.slave,
            stderr=subprocess.DEVNULL, start_new_session=True, preexec_fn=prepare)

    def program_pid(self):
        """The program's own process id (under job control, the launcher's
        child)."""
        for _ in range(100):
            path = "/proc/%d/task/%d/children" % (self.process.pid, self.process.pid)
            try:
                with open(path) as f:
                    children = f.read().split()
            except OSError:
                children = []
            if children:
                return int(children[0])
            if not self.job_control:
                return self.process.pid
            time.sleep(0.05)
        return self.process.pid

    def hang_up(self):
        """Closes the terminal's far end, as a modem or a window that goes
        away does."""
        os.close(self.master)
        os.close(self.slave)
        shutil.rmtree(self.dir, ignore_errors=True)

    def resize(self, columns, rows=25):
        """Gives the terminal a new size, as a window resized by the user:
        the program is sent SIGWINCH, and the screen keeps its rows, cut at
        the new edge (as xterm does)."""
        fcntl.ioctl(self.slave, termios.TIOCSWINSZ, struct.pack("HHHH", rows, columns, 0, 0))
        self.screen.resize(rows, columns)

    def cursor_now(self):
        """Whether the cursor is visible now, and the shape it was given last
        (0, the terminal's own, when none)."""
        shapes = re.findall(rb"\x1b\[([0-9]*) q", self.seen)
        return not self.screen.cursor.hidden, int(shapes[-1] or b"0") if shapes else 0

    def settings_now(self):
        """The terminal's settings as they are now."""
        return termios.tcgetattr(self.slave)

    def read(self, seconds):
        """Takes what the program writes for up to `seconds`, less once it
        has stopped writing for a tenth of a second; false when nothing came."""
        deadline = time.time() + seconds
        got = False
        while time.time() < deadline:
            if self._take(0.1):
                got = True
            elif got:
                break
        return got

    def _take(self, seconds):
        """Takes one piece of what the program writes, waiting up to
        `seconds` for it; false when nothing came."""
        ready, _, _ = select.select([self.master], [], [], seconds)
        if not ready:
            return False
        try:
            data = os.read(self.master, 4096)
        except OSError:
            return False
        self.seen += data
        self.stream.feed(data)
        if not self.query_answered and KEYBOARD_QUERY in self.seen:
            self.query_answered = True
            self.type(self.query_answer)
        return True

    def wait_until(self, condition, seconds=10):
        """Whether `condition()` holds within `seconds`, taking what the
        program writes meanwhile; it is asked again after every piece."""
        deadline = time.time() + seconds
        while not condition():
            left = deadline - time.time()
            if left <= 0:
                return False
            if not self._take(min(left, 0.1)) and self.process.poll() is not None:
                while self._take(0):
                    pass
                return condition()
        return True

    def wait_for(self, text, seconds=10):
        """Whether the screen shows `text` (rows joined with "\\n", see
        shown()) within `seconds`."""
        return self.wait_until(lambda: text in self.shown(), seconds)

    def wait_for_key_prompt_wait(self, seconds=10):
        """Whether the program waits at its key prompt within `seconds`: the
        terminal is then set for one key, with no line mode and no signal
        keys, but with the output processing the raw setting turns off."""
        def one_key():
            _, oflag, _, lflag, _, _, _ = termios.tcgetattr(self.slave)
            return not lflag & (termios.ICANON | termios.ISIG) and oflag & termios.OPOST
        return self.wait_until(one_key, seconds)

    def wait_for_settings(self, saved, seconds=10):
        """Whether the terminal's settings are (`saved` true) or are not the
        ones it had before the program started, within `seconds`."""
        return self.wait_until(lambda: (self.settings_now() == self.settings) == saved, seconds)

    def shown(self):
        """The screen rows joined with "\\n", without trailing blanks, except
        that the cursor's row reaches the cursor: "? " with the cursor after
        it shows as "? "."""
        rows = self.screen_rows()
        x, y = self.screen.cursor.x, self.screen.cursor.y
        rows[y] = rows[y].ljust(min(x, self.screen.columns))
        return "\n".join(rows)

    def screen_rows(self):
        """The rows on the screen now, top to bottom, without trailing blanks."""
        return [row.rstrip() for row in self.screen.display]

    def all_rows(self):
        """The rows scrolled off the top, then the rows on the screen."""
        return self.screen.scrolled + self.screen_rows()

    def cursor(self):
        """The screen cursor as (row, column) from 0. A column equal to the
        width means the last column was written and the wrap is pending."""
        return self.screen.cursor.y, self.screen.cursor.x

    def keys(self, script, pause=0.0):
        """Types a key script (see key_bytes). With a pause, each key is
        sent on its own that many seconds after the one before; without,
        they go in one write, as fast typing or pasting gives them. A lone
        Esc is always followed by a quiet."""
        pending = b""
        for key in key_bytes(script):
            pending += key
            if pause or key == KEYS["esc"]:
                self.type(pending)
                pending = b""
                time.sleep(max(pause, ESC_QUIET if key == KEYS["esc"] else 0))
        self.type(pending)

    def type(self, data):
        """Sends bytes as they are."""
        if data:
            os.write(self.master, data)

    def cursor_at_default(self):
        """Whether the last cursor controls the program wrote leave it
        visible and in the terminal's default shape (none at all counts)."""
        visibility = re.findall(rb"\x1b\[\?25([hl])", self.seen)
        shapes = re.findall(rb"\x1b\[([0-9]*) q", self.seen)
        visible = not visibility or visibility[-1] == b"h"
        default_shape = not shapes or shapes[-1] in (b"", b"0")
        return visible and default_shape

    def finish(self, seconds=10):
        """Waits for the program to end (killing it after `seconds`) and
        takes what it wrote last. Gives its exit status (None when it had to
        be killed) and whether the terminal's settings are the ones it had
        before the program started."""
        try:
            status = self.process.wait(timeout=seconds)
        except subprocess.TimeoutExpired:
            self.process.kill()
            self.process.wait()
            status = None
        # What it wrote before it ended is all there already.
        while self._take(0.05):
            pass
        restored = termios.tcgetattr(self.slave) == self.settings
        os.close(self.master)
        os.close(self.slave)
        shutil.rmtree(self.dir, ignore_errors=True)
        return status, restored
