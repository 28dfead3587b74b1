"""The written items and map icons compile back to the compiler's own files:
a mesh name that ends in a blank, factions present, empty and absent, the
two forms of an icon's offsets, raw ids and meshes with blanks, and
triggers (the mod's variables.txt is the build's starting list of
globals)."""
import os
import shutil
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)),
                                "..", "_shared"))
from rebuild import check_rebuild  # noqa: E402

mod = sys.argv[1]
shutil.copy(os.path.join(mod, "variables.txt"), os.path.join(mod, "reversed"))
check_rebuild(mod, ["module_items.py", "module_map_icons.py",
                    "module_constants.py", "marvek_constant.py",
                    "variables.txt"],
              ["item_kinds1.txt", "map_icons.txt"])
