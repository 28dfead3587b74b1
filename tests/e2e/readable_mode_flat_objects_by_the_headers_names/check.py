"""Every flag field of quests, skills, presentations, map icons, meshes,
postfx and particle systems, written by the headers' names with the bits
that no name covers as one number, and the names and texts written with
blanks, compile back to their files, and the build warns of nothing."""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)),
                                "..", "_shared"))
from rebuild import check_rebuild  # noqa: E402

check_rebuild(sys.argv[1],
              ["module_quests.py", "module_skills.py",
               "module_presentations.py", "module_map_icons.py",
               "module_meshes.py", "module_postfx.py",
               "module_info_pages.py", "module_particle_systems.py",
               "module_constants.py", "marvek_constant.py"],
              ["quests.txt", "skills.txt", "presentations.txt",
               "map_icons.txt", "meshes.txt", "postfx.txt", "info_pages.txt",
               "particle_systems.txt"],
              without_warnings=True)
