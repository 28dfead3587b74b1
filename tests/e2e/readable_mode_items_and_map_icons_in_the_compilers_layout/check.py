"""The written items and map icons compile back to the compiler's own files:
a mesh name that ends in a blank, factions present, empty and absent, the
two forms of an icon's offsets, raw ids and meshes with blanks, and
triggers (the mod's variables.txt is the build's starting list of
globals). The icon id "ferry boat" is no Python name: it is renamed
ferry_boat, which the rebuilt file holds."""
import os
import shutil
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)),
                                "..", "_shared"))
from rebuild import check_rebuild  # noqa: E402

mod = sys.argv[1]

def renamed(name, old, new):
    """The compiled file of the mod folder with the id that mode 3 renamed
    (it is no Python name, which the build's ID file needs)."""
    with open(os.path.join(mod, name), "rb") as f:
        return f.read().replace(old, new)

shutil.copy(os.path.join(mod, "variables.txt"), os.path.join(mod, "reversed"))
check_rebuild(mod, ["module_items.py", "module_map_icons.py",
                    "module_constants.py", "marvek_constant.py",
                    "variables.txt"],
              ["item_kinds1.txt", "map_icons.txt"],
              want={"map_icons.txt": renamed("map_icons.txt", b"ferry boat ",
                                             b"ferry_boat ")})
