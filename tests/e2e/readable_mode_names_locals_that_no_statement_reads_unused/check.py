"""A local that no statement reads is named ":unused_N": the build then
warns of nothing, and the block compiles to the same bytes."""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)),
                                "..", "_shared"))
from rebuild import check_rebuild  # noqa: E402

check_rebuild(sys.argv[1], ["module_scripts.py", "module_constants.py",
                    "marvek_constant.py", "variables.txt"],
              ["scripts.txt", "variable_uses.txt"], without_warnings=True)
