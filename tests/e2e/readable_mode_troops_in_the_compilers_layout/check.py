"""module_troops.py compiles back to troops.txt, which the compiler laid
out; the inventory line of 65 items keeps them all."""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)),
                                "..", "_shared"))
from rebuild import check_rebuild  # noqa: E402

check_rebuild(sys.argv[1], ["module_troops.py"], ["troops.txt"])
