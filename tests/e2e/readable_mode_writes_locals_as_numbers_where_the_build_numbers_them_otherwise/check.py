"""The build model compiles the written scripts, menus and dialogs back
into the compiled files: the blocks whose locals are written as numbers
keep their bytes, and the locals written by name compile to their
numbers."""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)),
                                "..", "_shared"))
from rebuild import check_rebuild  # noqa: E402

check_rebuild(sys.argv[1],
              ["module_scripts.py", "module_game_menus.py", "module_dialogs.py",
               "module_constants.py", "marvek_constant.py"],
              ["scripts.txt", "menus.txt", "conversation.txt"])
