"""The same items and map icons as in
readable_mode_items_and_map_icons_in_the_compilers_layout, laid out
otherwise (byte-order marks, line ends moved and records split over lines,
tabs and doubled blanks, blank lines between records and a last line
holding one blank, CR LF and LF, leading zeros, plus signs, short floats,
blocks without their last blank), convert to the same sources; these
compile back to the same tokens as the game reads them. One reading only
the compiler's layout tells: an empty factions field, which the layout
shows by an empty line after the count " 0". Laid out otherwise the item
has no factions field, which the game reads alike, so module_items.py is
this fixture's own."""
import os
import shutil
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "_shared"))
from rebuild import check_rebuild  # noqa: E402

SAME_AS = os.path.join(HERE, "..",
                       "readable_mode_items_and_map_icons_in_the_compilers_layout",
                       "expected", "files", "reversed")

mod = sys.argv[1]
for name in sorted(os.listdir(SAME_AS)):
    if name == "module_items.py":
        continue
    with open(os.path.join(SAME_AS, name), "rb") as f:
        want = f.read()
    with open(os.path.join(mod, "reversed", name), "rb") as f:
        if f.read() != want:
            sys.exit("reversed/%s differs from the compiler's layout" % name)
def renamed(name, old, new):
    """The compiled file of the mod folder with the id that mode 3 renamed
    (it is no Python name, which the build's ID file needs)."""
    with open(os.path.join(mod, name), "rb") as f:
        return f.read().replace(old, new)

shutil.copy(os.path.join(mod, "variables.txt"), os.path.join(mod, "reversed"))
check_rebuild(mod, ["module_items.py", "module_map_icons.py",
                    "module_constants.py", "marvek_constant.py",
                    "variables.txt"],
              ["item_kinds1.txt", "map_icons.txt"], as_game_reads=True,
              want={"map_icons.txt": renamed("map_icons.txt", b"ferry boat ",
                                             b"ferry_boat ")})
