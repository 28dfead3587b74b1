"""The build's list of globals and their counts come back byte for byte
when the assignments are counted by the header's lists: g_combo is
assigned by create_combo_button_overlay (in lhs_operations) and by val_add
(in global_lhs_operations), so it is no part of the seed; g_mouse and g_abs
are only read, by mouse_get_position (a *_get_* query that writes a
position register, in neither list) and by val_abs (in neither list), so
they are seeded. Counted by any rule over the names, the counts explain no
seed and the tool seeds the whole list."""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)),
                                "..", "_shared"))
from rebuild import check_rebuild  # noqa: E402

check_rebuild(sys.argv[1], ["module_scripts.py", "module_constants.py",
                            "marvek_constant.py", "variables.txt"],
              ["scripts.txt", "variables.txt", "variable_uses.txt"])
