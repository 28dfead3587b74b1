"""The written map icons compile back to map_icons.txt: the four lengths of
a record, "0.000000" offsets kept apart from the literal "0 0 0", raw
meshes with blanks, floats such as 1e-05 and -0.0, and triggers whose
globals, quick strings and icons (by id) keep their positions (the mod's
variables.txt is the build's starting list of globals). The id with a
blank, which no ID file can hold, comes back renamed."""
import os
import shutil
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)),
                                "..", "_shared"))
from rebuild import check_rebuild  # noqa: E402

mod = sys.argv[1]
shutil.copy(os.path.join(mod, "variables.txt"), os.path.join(mod, "reversed"))
with open(os.path.join(mod, "map_icons.txt"), "rb") as f:
    given = f.read().replace(b"\r", b"")
want = given.replace(b"\nferry boat 1 map ferry ", b"\nferry_boat 1 map ferry ")
assert want != given
check_rebuild(mod, ["module_map_icons.py", "module_constants.py",
                    "marvek_constant.py", "variables.txt"],
              ["map_icons.txt"], {"map_icons.txt": want})
