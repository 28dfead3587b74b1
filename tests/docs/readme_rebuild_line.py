#!/usr/bin/env python3
"""The README's Linux rebuild line fails loudly: it runs the python steps of
build_module.bat in order, stops at the first one that fails and exits
with a status other than 0, without the word that a whole build prints.
The steps run a stand-in python2.7 that fails the step named so.
"""
import os
import re
import stat
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
README = os.path.join(HERE, "..", "..", "README.md")

STAND_IN = """#!/bin/sh
echo "ran $1" >> steps.log
case "$1" in
  *fail*) echo "Traceback (most recent call last):" >&2; exit 1 ;;
esac
"""


def rebuild_line():
    text = open(README, encoding="utf-8").read()
    found = re.search(r"`(tr -d '\\r' < build_module\.bat .*?)`", text)
    if not found:
        sys.exit("README.md has no rebuild line")
    return found.group(1)


def run(line, steps):
    with tempfile.TemporaryDirectory() as folder:
        bin_dir = os.path.join(folder, "bin")
        os.mkdir(bin_dir)
        python = os.path.join(bin_dir, "python2.7")
        with open(python, "w") as f:
            f.write(STAND_IN)
        os.chmod(python, os.stat(python).st_mode | stat.S_IEXEC)
        with open(os.path.join(folder, "build_module.bat"), "wb") as f:
            f.write(b"@echo off\r\n" +
                    b"".join(b"python %s\r\n" % s.encode() for s in steps) +
                    b"pause\r\n")
        env = dict(os.environ, PATH=bin_dir + os.pathsep + os.environ["PATH"])
        result = subprocess.run(["bash", "-c", line], cwd=folder, env=env,
                                stdout=subprocess.PIPE, stderr=subprocess.PIPE)
        log = os.path.join(folder, "steps.log")
        ran = open(log).read().split("\n") if os.path.exists(log) else []
        return result, [r for r in ran if r]


def main():
    line = rebuild_line()
    failures = []
    result, ran = run(line, ["process_init.py", "process_items.py"])
    if result.returncode != 0 or b"BUILT" not in result.stdout or len(ran) != 2:
        failures.append("a whole build: status %d, %r, ran %r"
                        % (result.returncode, result.stdout, ran))
    result, ran = run(line, ["process_init.py", "process_fail.py",
                             "process_items.py"])
    if result.returncode == 0 or b"BUILT" in result.stdout:
        failures.append("a failed step passed: status %d, %r"
                        % (result.returncode, result.stdout))
    if ran != ["ran process_init.py", "ran process_fail.py"]:
        failures.append("the steps after the failed one ran: %r" % ran)
    if failures:
        print("\n".join(failures))
        return 1
    print("the README's rebuild line stops at a failed step")
    return 0


if __name__ == "__main__":
    sys.exit(main())
