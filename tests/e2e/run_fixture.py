#!/usr/bin/env python3
"""Runs the tool on one end-to-end fixture and compares everything.

Usage: run_fixture.py [--runner=CMD] [--console-encoding=ENC]
                      [--windows-paths] TOOL FIXTURE

A fixture states only how its run differs from the run of the shared
baseline, _baseline/: the mod folder _baseline/input/ (the seven files of
modes 0 and 1 without records, and an empty variables.txt), the files that
a run of each mode writes there (_baseline/conversion/ for modes 0 and 1,
_baseline/readable/ for mode 3) and what it prints
(_baseline/expected/stdout.modeN, and stdout.modeN.en where fixtures print
English).

A fixture folder holds:
  input/             files added to the baseline mod folder; one that the
                     baseline has too replaces it, a folder a file too
  input_absent       baseline files taken away, one name (or fnmatch
                     pattern) a line
  stdin              the bytes typed at the mode prompt
  args               the tool's arguments, one a line: "{mod}" is the mod
                     folder's path and "{mod_name}" its name, and with either
                     the tool runs from the folder above it
  environment        NAME=VALUE lines added to the tool's environment
  expected/stdout    what the tool prints on standard output (UTF-8), whole
  expected/stdout.diff
                     instead: how it differs from the baseline transcript of
                     the run's mode (typed, or --mode) and language (--lang,
                     else MSREVERSE_LANG; Chinese otherwise), see below
  expected/stderr    what it prints on standard error (missing: nothing)
  expected/status    the exit status (missing: 0)
  expected/files/    the written files that differ from the baseline's
                     files of the run's mode, and every other file that the
                     run creates or changes, by path relative to the mod
                     folder
  expected/unwritten baseline files of the mode that the run does not write,
                     one name (or fnmatch pattern) a line
  expected/removed   the files of the mod folder (input or baseline) that the
                     run removes, one path a line (missing: none)
  check.py           optional: run as `check.py MOD_FOLDER` after the run,
                     for what a byte comparison does not show (such as the
                     values that Python reads back from a written source)

A stdout.diff is a unified diff without line numbers. Each hunk starts with
a line "@@" (the rest of that line is not read, so that the output of
`diff -U1 BASELINE TRANSCRIPT` serves, its two header lines too); then a
line " TEXT" is a baseline line that stays (context; an empty line is an
empty context line), "-TEXT" a baseline line that the run does not print,
"+TEXT" a line that it prints instead. A hunk's context and removed lines,
in order, must match exactly one run of consecutive baseline lines after
the previous hunk's; the baseline lines between hunks stay. Removed lines
place a hunk by themselves; lines that are only added need a context line.
As a hunk's last removed line, "-..." drops every baseline line from there
to the end (a run that stops early); only added lines may follow it, in the
last hunk. An empty stdout.diff stands for the baseline transcript itself.
The transcript made this way ends with a line end (one that does not stays
whole in expected/stdout). A hunk that does not apply fails the fixture,
naming its line.

--windows-paths ("reversed/" reads "reversed\\") and --console-encoding
apply to the expected output once it is made, the baseline's lines too.

Every created .py file must also parse as Python, and every created .py file
and troop listing that holds a byte above ASCII must start with the utf-8
coding line and be UTF-8 throughout.
"""
import argparse
import ast
import difflib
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


def differences(got, want, encoding):
    """The lines in which `got` differs from `want`, as a unified diff."""
    lines = list(difflib.unified_diff(
        want.decode(encoding, "backslashreplace").splitlines(True),
        got.decode(encoding, "backslashreplace").splitlines(True),
        "want", "got", n=2))
    if not lines:  # the same text in other bytes
        return "--- got\n%r\n--- want\n%r" % (got[:4000], want[:4000])
    return show("".join(line if line.endswith("\n") else line + "\n"
                        "\\ (no line end)\n" for line in lines).encode())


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
    number = int(sign + digits) if digits else 0
    return str(number) if number in (1, 2, 3) else "0"


def run_language(args, environment):
    """The language of the run's messages: --lang of the arguments, else
    MSREVERSE_LANG of the environment, else Chinese ("zh")."""
    language = environment.get("MSREVERSE_LANG", "zh")
    for i, arg in enumerate(args):
        if arg.startswith("--lang="):
            language = arg[len("--lang="):]
        elif arg == "--lang" and i + 1 < len(args):
            language = args[i + 1]
    return language.lower()


def baseline_outputs(mode):
    folder = {"0": "conversion", "1": "conversion", "3": "readable"}.get(mode)
    return tree(os.path.join(BASELINE, folder)) if folder else {}


class DiffError(Exception):
    """A stdout.diff that cannot be read or does not apply, with where."""


# As a hunk's last removed line: every baseline line from there to the end
# is dropped (a run that stops early). Only added lines may follow it.
DROP_REST = b"..."


def text_of(line):
    return line.decode("utf-8", "backslashreplace")


def read_hunks(diff):
    """The hunks of a stdout.diff's bytes, each (the diff line number of its
    @@, [(diff line number, sign, text)]), the sign b" " (context), b"-",
    b"+" or None (DROP_REST)."""
    hunks = []
    lines = diff.split(b"\n")
    if lines[-1] == b"":
        lines.pop()
    for number, line in enumerate(lines, 1):
        if line.startswith(b"@@"):
            hunks.append((number, []))
        elif not hunks:
            # The two header lines of `diff -u` name the files; not read.
            if not line.startswith((b"--- ", b"+++ ")):
                raise DiffError("line %d: a hunk starts with @@, and only"
                                " the header of diff -u comes before the"
                                " first" % number)
        elif line == b"-" + DROP_REST:
            hunks[-1][1].append((number, None, b""))
        elif line == b"" or line[:1] in (b" ", b"-", b"+"):
            # An empty line is an empty context line, which editors may
            # write without its blank.
            hunks[-1][1].append((number, line[:1] or b" ", line[1:]))
        else:
            raise DiffError("line %d: a hunk's line starts with a blank, '-'"
                            " or '+'" % number)
    for index, (start, hunk) in enumerate(hunks):
        if not any(sign in (b" ", b"-") for _, sign, _ in hunk):
            raise DiffError("line %d: the hunk has no context or removed line"
                            " to place it" % start)
        for at, (number, sign, _) in enumerate(hunk):
            if sign is None and (index + 1 < len(hunks) or any(
                    later != b"+" for _, later, _ in hunk[at + 1:])):
                raise DiffError("line %d: -%s drops the rest of the baseline,"
                                " so only added lines may follow it"
                                % (number, text_of(DROP_REST)))
    return hunks


def matching(base, at, old):
    """How many of the lines `old` match the baseline from line `at` on."""
    count = 0
    while (count < len(old) and at + count < len(base) and
           base[at + count] == old[count][1]):
        count += 1
    return count


def place_hunk(base, position, old, name):
    """Where the hunk whose context and removed lines are `old` (with their
    diff line numbers) applies: the one baseline line from `position` on at
    which they all match."""
    found = [at for at in range(position, len(base) - len(old) + 1)
             if matching(base, at, old) == len(old)]
    if len(found) == 1:
        return found[0]
    if found:
        raise DiffError("line %d: the hunk matches %s at its lines %s; add a"
                        " context line that tells which" % (
                            old[0][0], name,
                            ", ".join(str(at + 1) for at in found)))
    after = " after its line %d, where the previous hunk ends" % position
    best = max(range(position, len(base)),
               key=lambda at: matching(base, at, old), default=position)
    count = matching(base, best, old) if best < len(base) else 0
    if count == 0:
        raise DiffError("line %d: %r is not a line of %s%s" % (
            old[0][0], text_of(old[0][1]), name, after if position else ""))
    number, text = old[count]
    at = best + count
    raise DiffError("line %d: the hunk matches %s from its line %d, but then"
                    " the diff has %r where the baseline has %s" % (
                        number, name, best + 1, text_of(text),
                        "%r (its line %d)" % (text_of(base[at]), at + 1)
                        if at < len(base) else "ended"))


def apply_stdout_diff(baseline, diff, name):
    """The transcript that `diff` (a stdout.diff's bytes) makes of `baseline`
    (the bytes of the baseline transcript `name`): each hunk, in order,
    replaces the one run of baseline lines after the previous hunk that its
    context and removed lines match by its context and added lines. Raises
    DiffError, naming the diff's line, when a hunk does not apply."""
    if baseline and not baseline.endswith(b"\n"):
        raise DiffError("%s does not end with a line end" % name)
    base = baseline.split(b"\n")[:-1]
    out = []
    position = 0  # the first baseline line after the previous hunk
    for _, hunk in read_hunks(diff):
        old = [(number, text) for number, sign, text in hunk
               if sign in (b" ", b"-")]
        at = place_hunk(base, position, old, name)
        out += base[position:at]
        out += [text for _, sign, text in hunk if sign in (b" ", b"+")]
        drops_rest = any(sign is None for _, sign, _ in hunk)
        position = len(base) if drops_rest else at + len(old)
    out += base[position:]
    return b"".join(line + b"\n" for line in out)


def expected_stdout(expected, mode, language):
    """What the run must print: expected/stdout, else expected/stdout.diff
    applied to the baseline transcript of the mode and language, else
    nothing."""
    whole = os.path.join(expected, "stdout")
    diff = os.path.join(expected, "stdout.diff")
    if os.path.exists(whole) and os.path.exists(diff):
        raise DiffError("expected/ holds both stdout and stdout.diff")
    if not os.path.exists(diff):
        return read(whole)
    name = "stdout.mode" + mode + ("" if language == "zh" else "." + language)
    path = os.path.join(BASELINE, "expected", name)
    if not os.path.exists(path):
        raise DiffError("no baseline transcript %s for stdout.diff" % name)
    try:
        return apply_stdout_diff(read(path), read(diff), name)
    except DiffError as error:
        raise DiffError("expected/stdout.diff: %s" % error)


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
        environment = dict(line.split("=", 1) for line in
                           lines_of(os.path.join(fixture, "environment")))
        env.update(environment)
        command = (shlex.split(args.runner) + [os.path.abspath(args.tool)] +
                   tool_args)
        result = subprocess.run(command, cwd=cwd, env=env, timeout=120,
                                input=stdin,
                                stdout=subprocess.PIPE, stderr=subprocess.PIPE)

        def as_printed(data):
            """Expected bytes as the tool prints them on this system."""
            if args.windows_paths:
                data = data.replace(b"reversed/", b"reversed\\")
            if args.console_encoding != "utf-8":
                # Bytes that are not UTF-8 (from an input file) go out as
                # they are.
                data = data.decode("utf-8", "surrogateescape").encode(
                    args.console_encoding, "surrogateescape")
            return data

        try:
            want_out = as_printed(expected_stdout(
                expected, run_mode(stdin, tool_args),
                run_language(tool_args, environment)))
        except DiffError as error:
            failures.append(str(error))
            want_out = None
        want_err = as_printed(read(os.path.join(expected, "stderr")))
        if want_out is not None and result.stdout != want_out:
            failures.append("stdout differs:\n" + differences(
                result.stdout, want_out, args.console_encoding))
        if result.stderr != want_err:
            failures.append("stderr differs:\n" + differences(
                result.stderr, want_err, args.console_encoding))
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
