"""The build model compiles the written scripts, whose negated comparisons
are written by the aliases of the operations header (with and without
this_or_next), back into the given file."""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)),
                                "..", "_shared"))
from rebuild import check_rebuild  # noqa: E402

check_rebuild(sys.argv[1], ["module_scripts.py", "module_constants.py",
                            "marvek_constant.py"],
              ["scripts.txt"], without_warnings=True)
