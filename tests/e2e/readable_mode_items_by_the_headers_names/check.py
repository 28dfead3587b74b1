"""The items written by the headers' names compile back to item_kinds1.txt:
the stat helpers of each item type, flags that share a bit read by the
item's type, bits that no name covers as a number, compounds of the
capabilities, mesh and modifier bits, and names with blanks."""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)),
                                "..", "_shared"))
from rebuild import check_rebuild  # noqa: E402

check_rebuild(sys.argv[1], ["module_items.py", "module_constants.py",
                            "marvek_constant.py"],
              ["item_kinds1.txt"], without_warnings=True)
