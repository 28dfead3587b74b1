#!/usr/bin/env python3
"""Checks the Windows program's console behaviour under Wine.

Run in a pseudo terminal, Wine gives the program a real console, so this
shows what a user sees when the program is started in a console window:
the messages in correct characters whatever the console's code page (437,
the GBK code page 936, UTF-8), a key wait that blocks until a key is
pressed, and no key wait as soon as input or output is redirected.

Usage: console_check.py WINE PROGRAM.exe

It runs the end-to-end fixture of an empty mod folder, whose expected
standard output is the reference: the run stops for a key after the report
on the missing variables.txt (before the first loader's line) and at the
end, after the first module file that cannot be opened, where it says that
it waits for a key.
"""
import fcntl
import os
import pty
import re
import select
import shutil
import struct
import sys
import tempfile
import termios
import time
import tty

FIXTURE = os.path.join(os.path.dirname(os.path.abspath(__file__)), os.pardir,
                       "e2e", "empty_folder_stops_at_first_missing_file")
TIMEOUT = 60  # seconds for anything to show up; Wine may start slowly
QUIET = 2     # seconds without output that show a key wait


def read(path):
    with open(path, "rb") as f:
        return f.read()


EXPECTED = read(os.path.join(FIXTURE, "expected", "stdout")).decode("utf-8")
TYPED = read(os.path.join(FIXTURE, "stdin")).decode("ascii").strip()
# Where the typed mode number is echoed: right after the prompt.
PROMPT_END = EXPECTED.index("：", EXPECTED.index("请选择模式")) + 1
# The first key wait: after the variables.txt report, before any loader.
FIRST_WAIT = EXPECTED.index("正在载入")
# What the final key wait shows, at a console only.
PRESS_ANY_KEY = "按任意键退出……"


class Run:
    """The program under Wine's cmd in a pseudo terminal."""

    def __init__(self, wine, command, folder):
        self.pid, self.fd = pty.fork()
        if self.pid == 0:
            os.chdir(folder)
            # Raw from the start, so that keys reach Wine's console unchanged
            # even before it has set up the terminal itself; wide enough that
            # no line wraps.
            tty.setraw(0)
            fcntl.ioctl(0, termios.TIOCSWINSZ, struct.pack("HHHH", 50, 1000, 0, 0))
            null = os.open(os.devnull, os.O_WRONLY)
            os.dup2(null, 2)  # Wine's own messages; the program prints none
            os.execv(wine, [wine, "cmd", "/c", command])
        self.raw = b""
        self.status = None

    def screen(self):
        """The text shown so far, without the terminal's control codes."""
        text = self.raw.decode("utf-8", "replace")
        # Wine draws a run of blanks as a cursor move.
        text = re.sub(r"\x1b\[(\d*)C", lambda m: " " * int(m.group(1) or 1), text)
        text = re.sub(r"\x1b\[[0-9;?]*[A-Za-z]", "", text)
        return text.replace("\r", "")

    def alive(self):
        if self.status is None:
            pid, status = os.waitpid(self.pid, os.WNOHANG)
            if pid != 0:
                self.status = status
        return self.status is None

    def pump(self, seconds):
        end = time.time() + seconds
        while time.time() < end:
            ready, _, _ = select.select([self.fd], [], [], 0.05)
            if ready:
                try:
                    data = os.read(self.fd, 65536)
                except OSError:
                    data = b""
                if not data:
                    return
                self.raw += data
            elif not self.alive():
                return

    def fail(self, what):
        raise AssertionError("%s\n--- screen\n%s" % (what, self.screen()))

    def wait_for(self, text):
        end = time.time() + TIMEOUT
        while text not in self.screen():
            if time.time() > end or not self.alive():
                self.pump(0.5)
                if text not in self.screen():
                    self.fail("never shown: %r" % text)
            self.pump(0.2)

    def key_wait(self, shown):
        """The screen shows `shown` and the program stops for a key: nothing
        more appears until one is typed."""
        self.wait_for(shown)
        self.pump(QUIET)
        if not self.alive():
            self.fail("ended without waiting for a key")
        if self.screen() != shown:
            self.fail("went on without a key press; want the screen\n" + shown)
        self.type(b"x")

    def type(self, keys):
        os.write(self.fd, keys)

    def wait_for_exit(self):
        end = time.time() + TIMEOUT
        while self.alive():
            if time.time() > end:
                self.fail("still running")
            self.pump(0.2)
        self.pump(0.5)

    def kill(self):
        if self.alive():
            os.kill(self.pid, 9)
            os.waitpid(self.pid, 0)
        os.close(self.fd)


def windows_path(path):
    return "Z:" + path.replace("/", "\\")


def console_run(wine, exe, folder, code_page):
    """Both streams on a console of the given code page: correct characters
    and both key waits."""
    run = Run(wine, "chcp %d & %s" % (code_page, windows_path(exe)), folder)
    banner = "Active code page: %d\n" % code_page
    shown = banner + EXPECTED[:PROMPT_END] + TYPED + "\n" + EXPECTED[PROMPT_END:]
    try:
        run.wait_for(banner + EXPECTED[:PROMPT_END])
        run.type(TYPED.encode("ascii") + b"\r")
        run.key_wait(shown[:len(banner) + FIRST_WAIT + len(TYPED) + 1])
        run.key_wait(shown + PRESS_ANY_KEY)
        run.wait_for_exit()
        if run.screen() != shown + PRESS_ANY_KEY + "\n":
            run.fail("want the screen\n" + shown + PRESS_ANY_KEY + "\n")
    finally:
        run.kill()


def reprompt_run(wine, exe, folder):
    """Answers that are no mode, typed at the console, are asked again; a
    mode typed then runs (its key waits are answered as they come)."""
    again = "请输入0、1、2或3："
    run = Run(wine, "chcp 437 & %s" % windows_path(exe), folder)
    try:
        run.wait_for(EXPECTED[:PROMPT_END])
        run.type(b"9\r")
        run.wait_for(EXPECTED[:PROMPT_END] + "9\n" + again)
        run.type(b"abc\r")
        run.wait_for("abc\n" + again)
        run.type(TYPED.encode("ascii") + b"\r")
        end = time.time() + TIMEOUT
        while run.alive():
            if time.time() > end:
                run.fail("still running")
            run.pump(QUIET)
            if run.alive():
                run.type(b"x")
        run.pump(0.5)
        if run.screen().count(again) != 2 or EXPECTED[FIRST_WAIT:] not in \
                run.screen():
            run.fail("the mode typed after two wrong answers did not run")
    finally:
        run.kill()


def redirected_output_run(wine, exe, folder):
    """Input from the console, output to a file: the same bytes as the
    end-to-end test wants (GBK), and no key wait."""
    run = Run(wine, "chcp 437 & %s > out.txt" % windows_path(exe), folder)
    try:
        run.wait_for("Active code page: 437")
        run.type(TYPED.encode("ascii") + b"\r")
        run.wait_for_exit()
    finally:
        run.kill()
    if read(os.path.join(folder, "out.txt")) != EXPECTED.encode("gbk"):
        raise AssertionError("redirected output differs:\n"
                             + read(os.path.join(folder, "out.txt"))
                             .decode("gbk", "backslashreplace"))


def redirected_input_run(wine, exe, folder):
    """Input from a file, output on the console: correct characters and no
    key wait."""
    shutil.copy(os.path.join(FIXTURE, "stdin"), os.path.join(folder, "in.txt"))
    run = Run(wine, "chcp 437 & %s < in.txt" % windows_path(exe), folder)
    try:
        run.wait_for_exit()
        if run.screen() != "Active code page: 437\n" + EXPECTED:
            run.fail("want the screen\n" + EXPECTED)
    finally:
        run.kill()


def main():
    wine, exe = sys.argv[1], os.path.abspath(sys.argv[2])
    checks = [
        ("console, code page 437: wide writes, key waits",
         lambda folder: console_run(wine, exe, folder, 437)),
        ("console, code page 936: GBK bytes, key waits",
         lambda folder: console_run(wine, exe, folder, 936)),
        ("console, code page 65001: wide writes, key waits",
         lambda folder: console_run(wine, exe, folder, 65001)),
        ("console: a wrong answer is asked again",
         lambda folder: reprompt_run(wine, exe, folder)),
        ("output redirected: GBK, no key wait",
         lambda folder: redirected_output_run(wine, exe, folder)),
        ("input redirected: no key wait",
         lambda folder: redirected_input_run(wine, exe, folder)),
    ]
    failed = 0
    for name, check in checks:
        folder = tempfile.mkdtemp(prefix="msreverse-console-")
        try:
            check(folder)
            print("ok      " + name)
        except AssertionError as error:
            failed += 1
            print("FAILED  %s\n%s" % (name, error))
        finally:
            shutil.rmtree(folder, ignore_errors=True)
    print("console checks: %d passed, %d failed"
          % (len(checks) - failed, failed))
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
