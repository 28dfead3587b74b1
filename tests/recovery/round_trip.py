#!/usr/bin/env python3
"""Round trip of full recovery: the tool's mode 3 turns a mod folder of
compiled files into sources, the build model compiles those sources, and
every compiled file that the model writes must equal the mod folder's own.

Usage: round_trip.py TOOL [FIXTURE] [--full]

The mod folder is the whole small module of small_module/expected (every
file kind, derived by hand), with the files of FIXTURE, a folder of
compiled files, in place of its own: a fixture holds only the files of the
case it shows. Its subfolder rebuilt/, derived by hand too, holds the
files that the build must give instead of the fixture's own, where the
tool tells that they cannot come back as they were (an id that no ID file
can hold comes back renamed). A fixture's file "absent" names files that
the mod folder lacks instead: the tool must name each of them once as not
found and still succeed, and the model builds what was written (as without
--full). The tool runs in a copy of that folder with "--mode 3". The
model builds reversed/ partially (only the modules written) unless --full
is given. The files of the object formats and the build's lists compare
byte for byte modulo CR; the six statement files whose spacing the model
only reads closely (scripts, triggers, mission templates, strings) compare
token by token, line by line. A warning of the build that a local
variable is never used fails the round trip. With --full, a file of the mod folder that
the model does not write is reported too.
"""
import os
import shutil
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
TOKEN_COMPARED = {"scripts.txt", "triggers.txt", "mission_templates.txt",
                  "strings.txt"}
# Files that the build writes but that do not come from a module file.
BUILD_LISTS = {"variables.txt", "variable_uses.txt", "quick_strings.txt",
               "tag_uses.txt", "dialog_states.txt"}
# A fixture's folder of the files that the build gives instead of its own.
REBUILT = "rebuilt"


def read(path):
    with open(path, "rb") as f:
        return f.read()


def lines(data):
    return data.replace(b"\r", b"").split(b"\n")


def tokens(data):
    return [[t for t in line.split(b" ") if t] for line in lines(data)]


def differs(name, got, want):
    if name in TOKEN_COMPARED:
        return tokens(got) != tokens(want)
    return lines(got) != lines(want)


def first_difference(got, want):
    a, b = lines(got), lines(want)
    for i in range(max(len(a), len(b))):
        x = a[i] if i < len(a) else b"<none>"
        y = b[i] if i < len(b) else b"<none>"
        if x != y:
            return "line %d:\n  built: %r\n  given: %r" % (i + 1, x, y)
    return "(only line ends differ)"


def main():
    args = [a for a in sys.argv[1:] if not a.startswith("--")]
    full = "--full" in sys.argv
    tool = os.path.abspath(args[0])
    fixture = os.path.abspath(args[1]) if len(args) > 1 else None
    failures = []
    with tempfile.TemporaryDirectory() as work:
        mod = os.path.join(work, "mod")
        shutil.copytree(os.path.join(HERE, "small_module", "expected"), mod,
                        ignore=shutil.ignore_patterns("ID_*.py"))
        absent = []
        if fixture:
            shutil.copytree(fixture, mod, dirs_exist_ok=True,
                            ignore=shutil.ignore_patterns(REBUILT, "absent"))
            absent_list = os.path.join(fixture, "absent")
            if os.path.exists(absent_list):
                absent = read(absent_list).decode("utf-8").split()
                full = False
            for name in absent:
                os.remove(os.path.join(mod, name))
        mod_folder = mod + ".given"
        shutil.copytree(mod, mod_folder)
        run = subprocess.run([tool, "--mode", "3"], cwd=mod,
                             stdout=subprocess.PIPE, stderr=subprocess.PIPE,
                             env=dict(os.environ, LC_ALL="C.UTF-8",
                                      MSREVERSE_LANG="en"))
        if run.returncode != 0:
            print(run.stdout.decode("utf-8", "replace"))
            print("the tool failed with status %d" % run.returncode)
            return 1
        printed = run.stdout.decode("utf-8", "replace")
        for name in absent:
            if printed.count("note: %s not found; module_" % name) != 1:
                failures.append("%s is not named once as not found:\n%s"
                                % (name, printed))
        export = os.path.join(work, "export")
        command = [sys.executable, os.path.join(HERE, "build_model.py"),
                   os.path.join(mod, "reversed"), export]
        if not full:
            command.append("--partial")
        built = subprocess.run(command, stdout=subprocess.PIPE,
                               stderr=subprocess.PIPE)
        if built.returncode != 0:
            print(built.stderr.decode("utf-8", "replace"))
            print("the model could not build the written sources")
            return 1
        # Sources that the tool writes never make the build warn of a
        # local that is never read.
        for line in built.stderr.decode("utf-8", "replace").splitlines():
            if "Local variable never used" in line:
                failures.append(line)
        built_names = set(os.listdir(export))
        if full:
            for name in sorted(os.listdir(mod_folder)):
                if name.endswith(".txt") and name not in built_names:
                    failures.append("%s: in the mod folder, but not built"
                                    % name)
        for name in sorted(built_names):
            given = os.path.join(mod_folder, name)
            if not os.path.exists(given):
                if name not in BUILD_LISTS or full:
                    failures.append("%s: built, but the mod folder has none"
                                    % name)
                continue
            rebuilt = os.path.join(fixture or "", REBUILT, name)
            if fixture and os.path.exists(rebuilt):
                given = rebuilt
            got, want = read(os.path.join(export, name)), read(given)
            if differs(name, got, want):
                failures.append("%s differs at %s" %
                                (name, first_difference(got, want)))
    if failures:
        print("\n".join(failures))
        return 1
    print("round trip of %s passed" %
          (os.path.basename(fixture) if fixture else "the small module"))
    return 0


if __name__ == "__main__":
    sys.exit(main())
