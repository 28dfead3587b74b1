"""The written scenes compile back to scenes.txt byte for byte: raw meshes
with blanks, a stray byte and UTF-8, quotes and backslashes in the id and
the outer terrain, an empty outer terrain and the float traps. Only the ids
that another compiler wrote come back as the compiler makes them of the
source ids."""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)),
                                "..", "_shared"))
from rebuild import check_rebuild  # noqa: E402

mod = sys.argv[1]
with open(os.path.join(mod, "scenes.txt"), "rb") as f:
    given = f.read()
want = (given.replace(b"scn_wrong Right", b"scn_right Right")
        .replace(b"scn_also_wrong Other", b"scn_other Other"))
check_rebuild(mod, ["module_scenes.py"], ["scenes.txt"], {"scenes.txt": want})
