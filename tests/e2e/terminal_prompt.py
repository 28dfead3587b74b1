#!/usr/bin/env python3
"""The mode prompt at a terminal: the tool runs in a pseudo-terminal in a
copy of the baseline mod folder; an answer other than 0 to 3 is refused and
asked again, a right one runs and ends waiting for a key, saying so, and a
terminal whose input ends before an answer ends the run with nothing
written.

Usage: terminal_prompt.py TOOL
"""
import os
import pty
import select
import shutil
import subprocess
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))
ASK_AGAIN = "请输入0、1、2或3：".encode("utf-8")


PROMPT = "请选择模式(输入0/1/2/3)：".encode("utf-8")
PRESS_ANY_KEY = "按任意键退出……".encode("utf-8")


def run(tool, answers, folder):
    """Runs the tool at a terminal and types answer k once the prompt has
    been shown k + 1 times; returns the screen and the exit status."""
    master, slave = pty.openpty()
    env = dict(os.environ, LC_ALL="C.UTF-8")
    env.pop("MSREVERSE_LANG", None)
    process = subprocess.Popen([tool], cwd=folder, stdin=slave, stdout=slave,
                               stderr=slave, env=env, close_fds=True)
    os.close(slave)
    screen = b""
    typed = 0
    deadline = time.time() + 60
    while time.time() < deadline:
        shown = screen.count(PROMPT) + screen.count(ASK_AGAIN)
        if typed < len(answers) and shown > typed:
            os.write(master, answers[typed])
            typed += 1
        ready, _, _ = select.select([master], [], [], 0.2)
        if ready:
            try:
                data = os.read(master, 65536)
            except OSError:  # the terminal closed with the process
                break
            if not data:
                break
            screen += data
        elif process.poll() is not None:
            break
    process.wait(timeout=60)
    os.close(master)
    return screen, process.returncode


def main():
    tool = os.path.abspath(sys.argv[1])
    failures = []
    with tempfile.TemporaryDirectory() as work:
        folder = os.path.join(work, "mod")
        shutil.copytree(os.path.join(HERE, "_baseline", "input"), folder)
        # Two wrong answers, then mode 0 (the key wait at the end takes the
        # last byte).
        screen, status = run(tool, [b"9\n", b"abc\n", b"0\nx"], folder)
        if screen.count(ASK_AGAIN) != 2:
            failures.append("wrong answers were not asked again:\n%r" % screen)
        if b"ALL DONE" not in screen or status != 0:
            failures.append("mode 0 did not run (status %d):\n%r"
                            % (status, screen))
        if not screen.rstrip().endswith(PRESS_ANY_KEY):
            failures.append("the key wait at the end is not told:\n%r"
                            % screen)
        shutil.rmtree(os.path.join(folder, "reversed"))
        # The terminal's input ends (Ctrl-D) before any answer.
        screen, status = run(tool, [b"\x04"], folder)
        if status != 1 or os.path.exists(os.path.join(folder, "reversed")):
            failures.append("an ended input ran a mode (status %d):\n%r"
                            % (status, screen))
    if failures:
        print("\n".join(failures))
        return 1
    print("terminal prompt passed")
    return 0


if __name__ == "__main__":
    sys.exit(main())
