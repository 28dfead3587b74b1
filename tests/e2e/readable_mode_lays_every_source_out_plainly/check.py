"""The sources of every statement file, laid out four blanks a level
without banners and with a blank line between records, compile back to
the mod folder's own compiled files, and the build warns of nothing."""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)),
                                "..", "_shared"))
from rebuild import check_rebuild  # noqa: E402

check_rebuild(sys.argv[1],
              ["module_scripts.py", "module_triggers.py",
               "module_mission_templates.py", "module_game_menus.py",
               "module_simple_triggers.py", "module_dialogs.py",
               "module_constants.py", "marvek_constant.py", "variables.txt"],
              ["scripts.txt", "triggers.txt", "mission_templates.txt",
               "menus.txt", "simple_triggers.txt", "conversation.txt"],
              as_game_reads=True, without_warnings=True)
