"""Parties and party templates whose flags, personalities, AI behaviours
and member flags are spelled by the headers' names (a map icon by its ID
constant, the goods by carries_goods) compile back to their files without
a warning."""
import os
import shutil
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)),
                                "..", "_shared"))
from rebuild import check_rebuild  # noqa: E402

mod = sys.argv[1]
shutil.copy(os.path.join(mod, "variables.txt"), os.path.join(mod, "reversed"))
check_rebuild(mod,
              ["module_map_icons.py", "module_constants.py",
               "marvek_constant.py", "variables.txt",
               "module_party_templates.py", "module_parties.py"],
              ["map_icons.txt", "party_templates.txt", "parties.txt"],
              without_warnings=True)
