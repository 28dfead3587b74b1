"""The written scenes compile back to scenes.txt, but for the passages and
chest troops that no name reaches: those the tool warned about come back as
0, and a repeated name as the first record that has it."""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)),
                                "..", "_shared"))
from rebuild import check_rebuild  # noqa: E402

mod = sys.argv[1]
with open(os.path.join(mod, "scenes.txt"), "rb") as f:
    given = f.read().replace(b"\r", b"")
want = (given
        .replace(b"  4  0  100000  1  3 ", b"  4  0  100000  1  0 ")
        .replace(b"  2  2  9 ", b"  2  1  0 ")
        .replace(b"  3  2  7  -1 ", b"  3  0  0  0 ")
        .replace(b"  2  4  -1 ", b"  2  4  0 "))
check_rebuild(mod, ["module_scenes.py", "module_troops.py"], ["scenes.txt"],
              {"scenes.txt": want})
