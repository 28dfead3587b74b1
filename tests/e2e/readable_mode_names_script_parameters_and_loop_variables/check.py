"""The build model compiles the written scripts, whose locals are named by
what their blocks tell (parameters, loop variables, numbered where two
locals would share a name, "unused_" where no statement reads them), back
into the given file, and warns of nothing."""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)),
                                "..", "_shared"))
from rebuild import check_rebuild  # noqa: E402

check_rebuild(sys.argv[1], ["module_scripts.py", "module_constants.py",
                            "marvek_constant.py"],
              ["scripts.txt"], without_warnings=True)
