"""The written items compile back to item_kinds1.txt: mesh names that end
in a blank or are empty, every stat helper, hit points that share their
bits with the swing damage, factions present, empty and absent, and
triggers whose globals and quick strings keep their positions (the mod's
variables.txt is the build's starting list of globals)."""
import os
import shutil
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)),
                                "..", "_shared"))
from rebuild import check_rebuild  # noqa: E402

mod = sys.argv[1]
shutil.copy(os.path.join(mod, "variables.txt"), os.path.join(mod, "reversed"))
check_rebuild(mod, ["module_items.py", "module_constants.py",
                    "marvek_constant.py", "variables.txt"],
              ["item_kinds1.txt"])
