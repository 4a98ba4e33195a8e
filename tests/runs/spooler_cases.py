#!/usr/bin/env python3
"""A hardcopy run through a real CUPS scheduler: a private cupsd with its own
configuration, spool and state in a scratch directory, listening only on a
local socket in that directory, so the machine's own CUPS is never touched.

Its one queue is raw and sends each job to the socket backend on a loopback
port, where this script takes the bytes into a file: a raw queue with a
file: device spools nothing, as it runs no filter that would write the file.
The run prints with ARCSCOPE_PRINTER='|lp -h SOCKET -d QUEUE -o raw', and
the bytes that reach the queue's device must be those that the same run
sends to '|cat > file'. Without ARCSCOPE_PRINTER, the scheduler found as the
machine's (CUPS_SERVER), the report reaches the default queue as UTF-8
text; without a default, the run ends with its fault and a line saying how
to name a printer. The scheduler is stopped whatever happens.

Fails where cupsd, lpadmin or lp is not installed: scripts/dependencies.sh
installs them."""

import os
import shutil
import socket
import subprocess
import sys
import tempfile
import threading
import time

from harness import check, run_tests
from run_cases import Run, answers, fault_line

CUPSD = "/usr/sbin/cupsd"
LPADMIN = shutil.which("lpadmin") or "/usr/sbin/lpadmin"
QUEUE = "ARCSCOPE"
REPLIES = answers(b"Y", b"SITE 1", b"0", b"0")
WAIT = 30  # seconds for the scheduler to start and for the job to arrive


class Device:
    """A printer on a loopback port that keeps the bytes of one job."""

    def __init__(self):
        self.listener = socket.create_server(("127.0.0.1", 0))
        self.listener.settimeout(WAIT)
        self.port = self.listener.getsockname()[1]
        self.received = None
        self.thread = threading.Thread(target=self.take, daemon=True)
        self.thread.start()

    def take(self):
        try:
            connection, _ = self.listener.accept()
        except OSError:
            return
        with connection:
            connection.settimeout(WAIT)
            data = b""
            try:
                while True:
                    piece = connection.recv(65536)
                    if not piece:
                        break
                    data += piece
            except OSError:
                return
            self.received = data

    def wait(self):
        self.thread.join(WAIT + 5)
        self.listener.close()
        return self.received


class Scheduler:
    """cupsd in the foreground, configured entirely inside `root`."""

    def __init__(self, root):
        self.root = root
        self.socket = os.path.join(root, "cups.sock")
        for folder in ("spool", "spool/tmp", "cache", "state", "log"):
            os.makedirs(os.path.join(root, folder))
        self.write("cupsd.conf", [
            "Listen " + self.socket, "LogLevel warn", "Browsing No", "WebInterface No",
            "DefaultAuthType None", "<Location />", "  Order allow,deny", "  Allow all",
            "</Location>", "<Location /admin>", "  Order allow,deny", "  Allow all",
            "</Location>",
            # Anyone who can reach the socket may add the queue: a user who is
            # not root runs the test too.
            "<Policy default>", "  <Limit All>", "    Order deny,allow", "    Allow all",
            "  </Limit>", "</Policy>"])
        self.write("cups-files.conf", [
            "ServerRoot " + root, "RequestRoot " + root + "/spool",
            "TempDir " + root + "/spool/tmp", "CacheDir " + root + "/cache",
            "StateDir " + root + "/state", "ErrorLog " + root + "/log/error_log",
            "AccessLog " + root + "/log/access_log", "PageLog " + root + "/log/page_log",
            "Printcap " + root + "/printcap"])
        self.process = subprocess.Popen(
            [CUPSD, "-f", "-c", os.path.join(root, "cupsd.conf"),
             "-s", os.path.join(root, "cups-files.conf")],
            stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)

    def write(self, name, lines):
        with open(os.path.join(self.root, name), "w") as f:
            f.write("\n".join(lines) + "\n")

    def client(self, *command):
        return subprocess.run([command[0], "-h", self.socket] + list(command[1:]),
                              stdout=subprocess.PIPE, stderr=subprocess.STDOUT, timeout=WAIT)

    def ready(self):
        deadline = time.time() + WAIT
        while time.time() < deadline and self.process.poll() is None:
            if os.path.exists(self.socket) and self.client("lpstat", "-r").returncode == 0:
                return True
            time.sleep(0.2)
        return False

    def log(self):
        try:
            with open(os.path.join(self.root, "log", "error_log"), "rb") as f:
                return f.read()[-2000:]
        except OSError:
            return b"(no scheduler log)"

    def stop(self):
        if self.process.poll() is None:
            self.process.terminate()
            try:
                self.process.wait(10)
            except subprocess.TimeoutExpired:
                self.process.kill()
                self.process.wait(10)


class PrivateCups:
    """A scheduler with one queue whose device keeps the bytes of a job;
    `added` tells whether both came up (the reason is checked)."""

    def __init__(self):
        self.root = tempfile.mkdtemp(prefix="arcscope-cups-", dir="/tmp")
        os.chmod(self.root, 0o755)  # the backend runs as the scheduler's user
        self.scheduler = Scheduler(self.root)
        self.device = Device()
        self.added = False
        started = self.scheduler.ready()
        check("scheduler starts", started, self.scheduler.log())
        if not started:
            return
        added = self.scheduler.client(LPADMIN, "-p", QUEUE, "-E",
                                      "-v", "socket://127.0.0.1:%d" % self.device.port)
        check("queue added", added.returncode == 0, added.stdout + self.scheduler.log())
        self.added = added.returncode == 0

    def environment(self):
        """For a program that finds the scheduler as it finds the machine's:
        no user's own default (HOME), no default named in the environment."""
        return {"CUPS_SERVER": self.scheduler.socket, "HOME": self.root, "LPDEST": None,
                "PRINTER": None, "ARCSCOPE_PRINTER": None}

    def close(self):
        self.scheduler.stop()
        self.device.listener.close()
        shutil.rmtree(self.root, ignore_errors=True)


def test_hardcopy_through_the_spooler_reaches_the_queue_byte_for_byte():
    cups = PrivateCups()
    try:
        if not cups.added:
            return
        spooled = Run(REPLIES, printer="|lp -h %s -d %s -o raw" % (cups.scheduler.socket, QUEUE))
        filed = Run(REPLIES)
        try:
            check("spooled run exit", spooled.status == 0, (spooled.status, spooled.screen[-300:]))
            check("same screen", spooled.screen == filed.screen)
            received = cups.device.wait()
            check("job reached the device", received is not None, cups.scheduler.log())
            check("spooled bytes are the printer bytes", received == filed.printed,
                  (len(received or b""), len(filed.printed or b"")))
        finally:
            spooled.close()
            filed.close()
    finally:
        cups.close()


# The location in code page 437 (a piped answer is taken byte for byte).
TEXT_REPLIES = answers(b"Y", b"K\x94LN \x82", b"0", b"0")


def test_without_the_variable_the_report_goes_to_the_default_destination_as_text():
    if os.path.exists("/dev/lp0") or os.path.exists("/dev/usb/lp0"):
        check("this machine has no printer device, which would take the report first", False)
        return
    cups = PrivateCups()
    try:
        if not cups.added:
            return
        made_default = cups.scheduler.client(LPADMIN, "-d", QUEUE)
        check("queue is the default", made_default.returncode == 0, made_default.stdout)
        spooled = Run(TEXT_REPLIES, printer=None, env=cups.environment())
        filed = Run(TEXT_REPLIES)
        try:
            check("spooled run exit", spooled.status == 0, (spooled.status, spooled.errors))
            check("same screen, nothing on standard error",
                  spooled.screen == filed.screen and spooled.errors == b"", spooled.errors)
            received = cups.device.wait()
            check("job reached the device", received is not None, cups.scheduler.log())
            text = filed.printed.replace(b"\r\n", b"\n").decode("cp437").encode()
            check("the printer report as UTF-8 text with plain line ends", received == text,
                  (received or b"")[:200])
            check("the location's characters", "K\u00f6LN \u00e9".encode() in (received or b""))
        finally:
            spooled.close()
            filed.close()
    finally:
        cups.close()


def test_without_a_default_destination_the_fault_says_how_to_name_a_printer():
    if os.path.exists("/dev/lp0") or os.path.exists("/dev/usb/lp0"):
        return
    cups = PrivateCups()  # its one queue is not the default
    try:
        if not cups.added:
            return
        run = Run(REPLIES, printer=None, env=cups.environment())
        try:
            check("status 68", run.status == 68, (run.status, run.errors))
            check("the fault at the head", fault_line(b"Device unavailable", 790).search(run.screen),
                  run.screen[-200:])
            check("one line naming the variable and the manual page", run.errors ==
                  b"arcscope: no printer: no /dev/lp0 or /dev/usb/lp0 and no default destination "
                  b"of the spooler; name one with ARCSCOPE_PRINTER (see arcscope(1))\n", run.errors)
        finally:
            run.close()
    finally:
        cups.close()


if __name__ == "__main__":
    if not all(shutil.which(p) for p in (CUPSD, LPADMIN, "lp", "lpstat")):
        print("FAIL: CUPS (cups, cups-client) is not installed; scripts/dependencies.sh installs it")
        sys.exit(1)
    sys.exit(run_tests(globals()))
