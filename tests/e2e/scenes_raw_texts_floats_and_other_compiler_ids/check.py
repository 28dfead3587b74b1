"""The written scenes compile back to scenes.txt byte for byte: raw meshes
with blanks, a stray byte and UTF-8, quotes and backslashes in the outer
terrain, an empty outer terrain and the float traps. Only the ids that
another compiler wrote come back as the compiler makes them of the source
ids, and the id with quotes and a backslash, which no ID file can hold,
comes back renamed (in both its fields)."""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)),
                                "..", "_shared"))
from rebuild import check_rebuild  # noqa: E402

mod = sys.argv[1]
with open(os.path.join(mod, "scenes.txt"), "rb") as f:
    given = f.read()
assert given.count(b'scn_quay_"q"\\ Quay_"Q"\\ ') == 1
want = (given.replace(b"scn_wrong Right", b"scn_right Right")
        .replace(b"scn_also_wrong Other", b"scn_other Other")
        .replace(b'scn_quay_"q"\\ Quay_"Q"\\ ', b"scn_quay__q__ quay__q__ "))
check_rebuild(mod, ["module_scenes.py"], ["scenes.txt"], {"scenes.txt": want})
