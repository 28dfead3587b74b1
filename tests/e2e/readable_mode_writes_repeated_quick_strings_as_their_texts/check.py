"""The build model compiles the written scripts into a quick-string list
that holds each text once, and every quick-string operand still points at
its own text: the copies of a repeated text come back as its first entry,
and the texts after them move up. The bytes that the build must give are
derived by hand below; the check also holds them against the mod folder's
files, operand by operand."""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)),
                                "..", "_shared"))
from rebuild import check_rebuild  # noqa: E402

QUICK_STRING = 22 << 56

SCRIPTS = (b"scriptsfile version 1\n1\ngreet -1\n 5 "
           + b"".join(b"1106 1 %d " % (QUICK_STRING + n)
                      for n in (0, 0, 1, 0, 2)) + b"\n")
QUICK_STRINGS = b"3\nqstr_Hello Hello\nqstr_Bye Bye\nqstr_Later Later\n"


def texts(quick_strings):
    lines = quick_strings.replace(b"\r", b"").split(b"\n")[1:]
    return [line.split(b" ")[1] for line in lines if line]


def operands(scripts, quick_strings):
    """Every token of the statement lines, a quick-string operand as the
    text that it points at (None past the end of the list)."""
    listed = texts(quick_strings)
    spelled = []
    for line in scripts.replace(b"\r", b"").split(b"\n")[3::2]:
        for token in line.split():
            value = int(token)
            if value >> 56 == 22:
                n = value - QUICK_STRING
                spelled.append(listed[n] if n < len(listed) else None)
            else:
                spelled.append(value)
    return spelled


mod = sys.argv[1]
with open(os.path.join(mod, "scripts.txt"), "rb") as f:
    given_scripts = f.read()
with open(os.path.join(mod, "quick_strings.txt"), "rb") as f:
    given_quick = f.read()
if operands(SCRIPTS, QUICK_STRINGS) != operands(given_scripts, given_quick):
    sys.exit("the rebuilt operands point at other texts than the given ones")
if len(set(texts(QUICK_STRINGS))) != len(texts(QUICK_STRINGS)):
    sys.exit("the rebuilt quick strings repeat a text")
check_rebuild(mod, ["module_scripts.py", "module_constants.py",
                    "marvek_constant.py"],
              ["scripts.txt", "quick_strings.txt"],
              want={"scripts.txt": SCRIPTS, "quick_strings.txt": QUICK_STRINGS})
