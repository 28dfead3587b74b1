#!/usr/bin/env python3
"""Runs the tool on one end-to-end fixture and compares everything.

A fixture folder holds:
  input/            the mod folder (may be missing: an empty folder)
  stdin             the bytes typed at the mode prompt
  expected/stdout   what the tool prints on standard output (UTF-8)
  expected/stderr   what it prints on standard error (missing: nothing)
  expected/status   the exit status (missing: 0)
  expected/files/   every file that the run creates or changes, by path
                    relative to the mod folder
  expected/removed  the files of the mod folder (input or baseline) that the
                    run removes, one path a line (missing: none)
  check.py          optional: run as `check.py MOD_FOLDER` after the run,
                    for what a byte comparison does not show (such as the
                    values that Python reads back from a written source)

Every created .py file must also parse as Python, and every created .py file
and troop listing that holds a byte above ASCII must start with the utf-8
coding line and be UTF-8 throughout.
"""
import argparse
import ast
import filecmp
import fnmatch
import os
import shlex
import shutil
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)),
                                "_shared"))
from read_back import encoding_problem  # noqa: E402

TROOP_LISTING_PREFIX = "module_troops.py."


def tree(root):
    files = {}
    for folder, _, names in os.walk(root):
        for name in names:
            path = os.path.join(folder, name)
            files[os.path.relpath(path, root)] = path
    return files


def read(path, default=b""):
    if not os.path.exists(path):
        return default
    with open(path, "rb") as f:
        return f.read()


def show(data, encoding="utf-8"):
    text = data.decode(encoding, "backslashreplace")
    return text if len(text) < 4000 else text[:4000] + "..."


BASELINE = os.path.join(os.path.dirname(os.path.abspath(__file__)),
                        "_baseline")


def lines_of(path):
    return [line for line in read(path).decode("utf-8").splitlines() if line]


def run_mode(stdin, args):
    """The mode of the run: --mode of the arguments, else the number typed
    at the prompt as "%d" reads it (every number but 1, 2 and 3 is mode 0).
    """
    for i, arg in enumerate(args):
        if arg.startswith("--mode="):
            return arg[len("--mode="):]
        if arg == "--mode" and i + 1 < len(args):
            return args[i + 1]
    text = stdin.lstrip()
    sign = text[:1] if text[:1] in (b"+", b"-") else b""
    digits = b""
    for byte in text[len(sign):]:
        if not 48 <= byte <= 57:
            break
        digits += bytes([byte])
    return str(int(sign + digits)) if digits else "0"


def baseline_outputs(mode):
    folder = {"0": "conversion", "1": "conversion", "3": "readable"}.get(mode)
    return tree(os.path.join(BASELINE, folder)) if folder else {}


def matches(rel, patterns):
    return any(fnmatch.fnmatch(rel, p) for p in patterns)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--runner", default="")
    parser.add_argument("--console-encoding", default="utf-8",
                        help="encoding in which the tool prints its messages")
    parser.add_argument("--windows-paths", action="store_true",
                        help="the tool names files with the Windows separator:"
                        " 'reversed/' in the expected messages reads"
                        " 'reversed\\'")
    parser.add_argument("tool")
    parser.add_argument("fixture")
    args = parser.parse_args()

    fixture = os.path.abspath(args.fixture)
    expected = os.path.join(fixture, "expected")
    failures = []
    with tempfile.TemporaryDirectory() as work:
        mod = os.path.join(work, "mod")
        absent = lines_of(os.path.join(fixture, "input_absent"))
        shutil.copytree(os.path.join(BASELINE, "input"), mod,
                        ignore=lambda folder, names: [
                            n for n in names if matches(n, absent)])
        source = os.path.join(fixture, "input")
        if os.path.isdir(source):
            # A fixture's entry replaces the baseline's, a folder a file too.
            for name in os.listdir(source):
                target = os.path.join(mod, name)
                if os.path.isdir(target):
                    shutil.rmtree(target)
                elif os.path.exists(target):
                    os.remove(target)
            shutil.copytree(source, mod, dirs_exist_ok=True)
        before = {rel: read(path) for rel, path in tree(mod).items()}

        stdin = read(os.path.join(fixture, "stdin"))
        tool_args = lines_of(os.path.join(fixture, "args"))
        cwd = mod
        # "{mod}" is the mod folder's path, "{mod_name}" its name beside the
        # current directory; both run the tool from its parent folder.
        if any("{mod}" in arg or "{mod_name}" in arg for arg in tool_args):
            cwd = work
            tool_args = [arg.replace("{mod}", mod).replace("{mod_name}", "mod")
                         for arg in tool_args]
        env = dict(os.environ, LC_ALL="C.UTF-8", WINEDEBUG="-all")
        env.pop("MSREVERSE_LANG", None)
        env.update(dict(line.split("=", 1) for line in
                        lines_of(os.path.join(fixture, "environment"))))
        command = (shlex.split(args.runner) + [os.path.abspath(args.tool)] +
                   tool_args)
        result = subprocess.run(command, cwd=cwd, env=env, timeout=120,
                                input=stdin,
                                stdout=subprocess.PIPE, stderr=subprocess.PIPE)

        want_out = read(os.path.join(expected, "stdout"))
        want_err = read(os.path.join(expected, "stderr"))
        if args.windows_paths:
            want_out = want_out.replace(b"reversed/", b"reversed\\")
            want_err = want_err.replace(b"reversed/", b"reversed\\")
        if args.console_encoding != "utf-8":
            # The tool's own texts change encoding; bytes of the input that
            # are no UTF-8 are shown as they are.
            want_out = want_out.decode("utf-8", "surrogateescape").encode(
                args.console_encoding, "surrogateescape")
            want_err = want_err.decode("utf-8", "surrogateescape").encode(
                args.console_encoding, "surrogateescape")
        if result.stdout != want_out:
            failures.append("stdout differs:\n--- got\n%s\n--- want\n%s"
                            % (show(result.stdout, args.console_encoding),
                               show(want_out, args.console_encoding)))
        if result.stderr != want_err:
            failures.append("stderr differs:\n--- got\n%s\n--- want\n%s"
                            % (show(result.stderr, args.console_encoding),
                               show(want_err, args.console_encoding)))
        want_status = int(read(os.path.join(expected, "status"), b"0"))
        if result.returncode != want_status:
            failures.append("exit status %d, want %d"
                            % (result.returncode, want_status))

        after = tree(mod)
        written = {rel: path for rel, path in after.items()
                   if before.get(rel) != read(path)}
        removed = sorted(set(before) - set(after))
        want_removed = sorted(lines_of(os.path.join(expected, "removed")))
        if removed != want_removed:
            failures.append("removed files %r, want %r"
                            % (removed, want_removed))
        unwritten = lines_of(os.path.join(expected, "unwritten"))
        wanted = {rel: path for rel, path in
                  baseline_outputs(run_mode(stdin, tool_args)).items()
                  if not matches(rel, unwritten)}
        wanted.update(tree(os.path.join(expected, "files")))
        for rel in sorted(set(written) | set(wanted)):
            if rel not in wanted:
                failures.append("unexpected file written: " + rel)
            elif rel not in written:
                failures.append("expected file not written: " + rel)
            elif not filecmp.cmp(written[rel], wanted[rel], shallow=False):
                failures.append("%s differs:\n--- got\n%s\n--- want\n%s" % (
                    rel, show(read(written[rel])), show(read(wanted[rel]))))
            if rel in written and rel.endswith(".py"):
                try:
                    ast.parse(read(written[rel]))
                except (SyntaxError, ValueError) as error:
                    failures.append("%s does not parse: %s" % (rel, error))
            if rel in written and (rel.endswith(".py") or os.path.basename(
                    rel).startswith(TROOP_LISTING_PREFIX)):
                problem = encoding_problem(read(written[rel]))
                if problem:
                    failures.append("%s: %s" % (rel, problem))

        check = os.path.join(fixture, "check.py")
        if os.path.exists(check):
            checked = subprocess.run([sys.executable, check, mod],
                                     stdout=subprocess.PIPE,
                                     stderr=subprocess.STDOUT)
            if checked.returncode != 0:
                failures.append("check.py failed:\n" + show(checked.stdout))

    if failures:
        print("\n".join(failures))
        return 1
    print("fixture %s passed" % os.path.basename(fixture))
    return 0


if __name__ == "__main__":
    sys.exit(main())
