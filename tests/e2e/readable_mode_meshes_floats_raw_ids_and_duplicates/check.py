"""The written meshes compile back to meshes.txt: every float and both
copies of a repeated id; the id with a blank and the one with a quote, a
backslash and a stray byte, which no ID file can hold, come back
renamed."""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)),
                                "..", "_shared"))
from rebuild import check_rebuild  # noqa: E402

mod = sys.argv[1]
with open(os.path.join(mod, "meshes.txt"), "rb") as f:
    given = f.read()
want = given
for old, new in ((b"\nmesh_two words ", b"\nmesh_two_words "),
                 (b'\nmesh_a"b\\c\xff ', b"\nmesh_a_b_c_ ")):
    assert want.count(old) == 1, old
    want = want.replace(old, new)
check_rebuild(mod, ["module_meshes.py"], ["meshes.txt"], {"meshes.txt": want})
