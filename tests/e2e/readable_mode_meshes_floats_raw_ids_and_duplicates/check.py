"""The written meshes compile back to meshes.txt: every float, the raw id
with a blank, the id with a quote, a backslash and a stray byte, and both
copies of a repeated id."""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)),
                                "..", "_shared"))
from rebuild import check_rebuild  # noqa: E402

check_rebuild(sys.argv[1], ["module_meshes.py"], ["meshes.txt"])
