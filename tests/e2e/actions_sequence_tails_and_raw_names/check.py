"""The written animations compile back to actions.txt byte for byte: every
tail (literal, pack word, triple, blend value, a blend of 0.000000), raw
resources with blanks, quotes, a backslash, a NUL, a CR and UTF-8, a
resource that ends like a literal tail, and an action without sequences;
but for the names with a blank and in UTF-8, which no ID file can hold and
which come back renamed."""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)),
                                "..", "_shared"))
from rebuild import check_rebuild  # noqa: E402

mod = sys.argv[1]
with open(os.path.join(mod, "actions.txt"), "rb") as f:
    given = f.read()
want = given
for old, new in ((b"\n stand still 1 ", b"\n stand_still 1 "),
                 ("\n 挥 0 0 ".encode("utf-8"), b"\n ___ 0 0 ")):
    assert want.count(old) == 1, old
    want = want.replace(old, new)
check_rebuild(mod, ["module_animations.py"], ["actions.txt"],
              {"actions.txt": want})
