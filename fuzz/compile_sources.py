#!/usr/bin/env python3
"""Compiles every .py file of the given folders with Python itself.

Usage: compile_sources.py FOLDER...  Prints each file that does not compile
with the error, and exits with status 1 if there was any. Warnings count
as errors: an invalid escape sequence warns today and fails in later
versions of Python.
"""
import os
import sys
import warnings


def main():
    warnings.simplefilter("error")
    failed = 0
    checked = 0
    for folder in sys.argv[1:]:
        for name in sorted(os.listdir(folder)):
            if not name.endswith(".py"):
                continue
            path = os.path.join(folder, name)
            with open(path, "rb") as f:
                source = f.read()
            checked += 1
            try:
                compile(source, path, "exec", dont_inherit=True)
            except (SyntaxError, ValueError, Warning) as error:
                failed += 1
                print("does not compile: %s: %s" % (path, error))
    print("compiled %d sources, %d failed" % (checked, failed))
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
