"""The written quests and info pages compile back to their files: ids with
blanks, quotes, backslashes and tabs, texts with a NUL, a lone carriage
return, stray bytes and UTF-8, an empty name and text, repeated ids and
an empty id."""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)),
                                "..", "_shared"))
from rebuild import check_rebuild  # noqa: E402

check_rebuild(sys.argv[1], ["module_quests.py", "module_info_pages.py"],
              ["quests.txt", "info_pages.txt"])
