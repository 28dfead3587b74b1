"""The records of readable_mode_flat_objects_in_the_compilers_layout,
laid out otherwise as the game reads them alike, give the same
sources, which compile to the same tokens."""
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
               "info_pages.txt"],
              as_game_reads=True)
