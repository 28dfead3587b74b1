"""The dialog partners and the menu flags, spelled by the headers' names,
and the texts, written with blanks, compile back to the mod folder's own
conversation.txt and menus.txt, and the build warns of nothing."""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)),
                                "..", "_shared"))
from rebuild import check_rebuild  # noqa: E402

check_rebuild(sys.argv[1], ["module_dialogs.py", "module_game_menus.py",
                            "module_constants.py", "marvek_constant.py"],
              ["conversation.txt", "menus.txt"], without_warnings=True)
