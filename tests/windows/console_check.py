#!/usr/bin/env python3
"""Checks the Windows program's console behaviour under Wine.

Run in a pseudo terminal, Wine gives the program a real console, so this
shows what a user sees when the program is double-clicked or started from
cmd: the messages in correct characters whatever the console's code page
(437, the GBK code page 936, UTF-8), a key wait that blocks until a key is
pressed, and no key wait as soon as input or output is redirected.

Usage: console_check.py WINE PROGRAM.exe
The mod folder is empty, so the run stops twice for a key: after the report
on the missing variables.txt and after the first module file that cannot be
opened.
"""
import os
import pty
import re
import select
import shutil
import sys
import tempfile
import time
import tty

PROMPT = "请选择模式(输入0/1/2)："
DIALOGUE = [
    "选择一个模式",
    "0.反编译模式，此模式生成的py文件可以直接丢Module System编译",
    "1.注释模式，此模式会将TROOP+xxx解析为trp_xxx字符串，但不可以直接编译",
    "2.合并conversation.txt，用于修正不规范修改的txt",
]
VARIABLES_REPORT = [
    "错误：打开文件 variables.txt 失败",
    "程序运行需要该txt，请把程序放在mod目录下，或将mod目录中的所有txt复制到程序目录下。",
]
OPEN_FAILURE_END = "请把程序放在mod目录下。"
TIMEOUT = 60  # seconds for anything to show up; Wine may start slowly


class Run:
    """The program under Wine's cmd in a pseudo terminal."""

    def __init__(self, wine, command, folder):
        self.pid, self.fd = pty.fork()
        if self.pid == 0:
            os.chdir(folder)
            # Raw from the start: keys reach Wine's console unchanged even
            # while it has not yet set up the terminal itself.
            tty.setraw(0)
            null = os.open(os.devnull, os.O_WRONLY)
            os.dup2(null, 2)  # Wine's own messages; the program prints none
            os.execv(wine, [wine, "cmd", "/c", command])
        self.raw = b""
        self.status = None

    def screen(self):
        """The text shown so far, without the terminal's control codes."""
        text = self.raw.decode("utf-8", "replace")
        text = re.sub(r"\x1b\[(\d*)C", lambda m: " " * int(m.group(1) or 1), text)
        text = re.sub(r"\x1b\[[0-9;?]*[A-Za-z]", "", text)
        return text.replace("\r", "")

    def pump(self, seconds):
        end = time.time() + seconds
        while time.time() < end and self.alive():
            ready, _, _ = select.select([self.fd], [], [], 0.05)
            if ready:
                try:
                    data = os.read(self.fd, 65536)
                except OSError:
                    data = b""
                if not data:
                    break
                self.raw += data

    def wait_for(self, text):
        end = time.time() + TIMEOUT
        while text not in self.screen():
            if time.time() > end or not self.alive():
                self.pump(0.5)
                if text in self.screen():
                    return
                raise AssertionError("never shown: %r\n--- screen\n%s"
                                     % (text, self.screen()))
            self.pump(0.2)

    def alive(self):
        if self.status is None:
            pid, status = os.waitpid(self.pid, os.WNOHANG)
            if pid != 0:
                self.status = status
        return self.status is None

    def type(self, keys):
        os.write(self.fd, keys)

    def wait_for_exit(self):
        end = time.time() + TIMEOUT
        while self.alive():
            if time.time() > end:
                raise AssertionError("still running\n--- screen\n%s"
                                     % self.screen())
            self.pump(0.2)

    def kill(self):
        if self.alive():
            os.kill(self.pid, 9)
            os.waitpid(self.pid, 0)
        os.close(self.fd)


def expect_key_wait(run, shown_next):
    """The program has stopped for a key: nothing more appears until one is
    typed."""
    run.pump(2)
    if not run.alive():
        raise AssertionError("ended without waiting for a key\n--- screen\n%s"
                             % run.screen())
    if shown_next in run.screen():
        raise AssertionError("went on without a key press: %r" % shown_next)
    run.type(b"x")


def expect_lines(text, lines):
    shown = text.split("\n")
    for line in lines:
        if line not in shown:
            raise AssertionError("line missing or wrong: %r\n--- shown\n%s"
                                 % (line, text))


def windows_path(path):
    return "Z:" + path.replace("/", "\\")


def console_run(wine, exe, folder, code_page):
    """Both streams on the console of the given code page (None: Wine's
    default, 437): correct characters and two key waits."""
    chcp = "chcp %d & " % code_page if code_page else ""
    run = Run(wine, chcp + windows_path(exe), folder)
    try:
        if code_page:
            run.wait_for("Active code page: %d" % code_page)
        run.wait_for(PROMPT)
        run.type(b"0\r")
        run.wait_for(VARIABLES_REPORT[1])
        expect_key_wait(run, OPEN_FAILURE_END)
        run.wait_for(OPEN_FAILURE_END)
        expect_key_wait(run, "\0")
        run.wait_for_exit()
        expect_lines(run.screen(), DIALOGUE + [PROMPT + "0"] + VARIABLES_REPORT
                     + [OPEN_FAILURE_END])
    finally:
        run.kill()


def redirected_output_run(wine, exe, folder):
    """Input from the console, output to a file: GBK bytes with line feeds in
    the file, and no key wait."""
    run = Run(wine, "chcp 437 & %s > out.txt" % windows_path(exe), folder)
    try:
        run.wait_for("Active code page: 437")
        run.type(b"0\r")
        run.wait_for_exit()
    finally:
        run.kill()
    with open(os.path.join(folder, "out.txt"), "rb") as f:
        data = f.read()
    if b"\r" in data:
        raise AssertionError("carriage return in redirected output")
    text = data.decode("gbk")
    expect_lines(text, DIALOGUE + [PROMPT + VARIABLES_REPORT[0],
                                   VARIABLES_REPORT[1], OPEN_FAILURE_END])


def redirected_input_run(wine, exe, folder):
    """Input from a file, output on the console: correct characters and no
    key wait."""
    with open(os.path.join(folder, "in.txt"), "wb") as f:
        f.write(b"0\n")
    run = Run(wine, "%s < in.txt" % windows_path(exe), folder)
    try:
        run.wait_for_exit()
        expect_lines(run.screen(), DIALOGUE + [PROMPT + VARIABLES_REPORT[0],
                                               VARIABLES_REPORT[1],
                                               OPEN_FAILURE_END])
    finally:
        run.kill()


def main():
    wine, exe = sys.argv[1], os.path.abspath(sys.argv[2])
    checks = [
        ("console, code page 437: wide writes, key waits",
         lambda folder: console_run(wine, exe, folder, None)),
        ("console, code page 936: GBK bytes, key waits",
         lambda folder: console_run(wine, exe, folder, 936)),
        ("console, code page 65001: wide writes, key waits",
         lambda folder: console_run(wine, exe, folder, 65001)),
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
