"""The lines off their layout that the game reads (a rotation speed of 0
written "0", one blank before a group of post effects, a quest line
without its final blank) compile to the same tokens."""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)),
                                "..", "_shared"))
from rebuild import check_rebuild  # noqa: E402

check_rebuild(sys.argv[1],
              ["module_particle_systems.py", "module_postfx.py",
               "module_quests.py"],
              ["particle_systems.txt", "postfx.txt", "quests.txt"],
              as_game_reads=True)
