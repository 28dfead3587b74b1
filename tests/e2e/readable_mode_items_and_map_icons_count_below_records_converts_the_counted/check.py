"""Only the counted item and icon are converted: the written sources
compile to the files without what follows their last counted record."""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)),
                                "..", "_shared"))
from rebuild import check_rebuild  # noqa: E402

ITEMS = b"""itemsfile version 3
1
 itm_bone_club Bone_Club Bone_Club 1  bone_club 0  2 4 30 0 1.750000 100 0 0 0 0 14336 98 0 70 0 0 526
 1
 3
0

"""
ICONS = b"""map_icons_file version 1
1
camp 0 map_camp 0.150000 0 0 0 0 0


"""

check_rebuild(sys.argv[1], ["module_items.py", "module_map_icons.py",
                            "module_constants.py", "marvek_constant.py"],
              ["item_kinds1.txt", "map_icons.txt"],
              {"item_kinds1.txt": ITEMS, "map_icons.txt": ICONS})
