"""The records of skills, music, meshes, particle systems, postfx,
quests and info pages in the compiler's layout compile back to their
files; readable_mode_flat_objects_read_as_the_game_reads_them lays
the same records out otherwise and gives the same sources."""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)),
                                "..", "_shared"))
from rebuild import check_rebuild  # noqa: E402

check_rebuild(sys.argv[1],
              ["module_skills.py", "module_music.py", "module_meshes.py",
               "module_particle_systems.py", "module_postfx.py",
               "module_quests.py", "module_info_pages.py"],
              ["skills.txt", "music.txt", "meshes.txt",
               "particle_systems.txt", "postfx.txt", "quests.txt",
               "info_pages.txt"])
