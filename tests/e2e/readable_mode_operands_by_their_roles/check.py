"""The build model compiles the written scripts, whose plain operands are
spelled by their roles (string and position registers, a key, sound and
text flags from two headers that only these names make the source import),
back into the given file."""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)),
                                "..", "_shared"))
from rebuild import check_rebuild  # noqa: E402

check_rebuild(sys.argv[1], ["module_scripts.py", "module_constants.py",
                            "marvek_constant.py"],
              ["scripts.txt"], without_warnings=True)
