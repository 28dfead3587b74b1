#!/usr/bin/env python3
"""The README's before-and-after example is what the tool does: its compiled
lines stand in sample/scripts.txt, and a mode-3 run over a copy of sample/
writes its Python lines into module_scripts.py.

Usage: readme_example.py TOOL
"""
import os
import re
import shutil
import subprocess
import sys
import tempfile

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))


def blocks(readme):
    """The fenced blocks of the section "Before and after", in order."""
    section = readme.split("## Before and after", 1)[1].split("\n## ", 1)[0]
    return re.findall(r"```[a-z]*\n(.*?)```", section, re.S)


def main():
    tool = os.path.abspath(sys.argv[1])
    with open(os.path.join(ROOT, "README.md"), "rb") as f:
        compiled, written = blocks(f.read().decode("utf-8"))[:2]
    with tempfile.TemporaryDirectory() as work:
        mod = os.path.join(work, "sample")
        shutil.copytree(os.path.join(ROOT, "sample"), mod,
                        ignore=shutil.ignore_patterns("reversed"))
        with open(os.path.join(mod, "scripts.txt"), "rb") as f:
            scripts = f.read().decode("utf-8").replace("\r", "")
        if compiled not in scripts:
            print("the compiled lines are not in sample/scripts.txt")
            return 1
        run = subprocess.run([tool, "--mode", "3"], cwd=mod,
                             stdout=subprocess.PIPE, stderr=subprocess.PIPE)
        if run.returncode != 0:
            print("the tool failed with status %d" % run.returncode)
            return 1
        path = os.path.join(mod, "reversed", "module_scripts.py")
        with open(path, "rb") as f:
            source = f.read().decode("utf-8").replace("\r", "")
        if written not in source:
            print("module_scripts.py does not hold the README's lines:\n"
                  + source)
            return 1
    print("the README's example holds")
    return 0


if __name__ == "__main__":
    sys.exit(main())
