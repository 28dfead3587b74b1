"""The flags of scenes, scene props and factions, written by the headers'
names and helpers (spr_hit_points(x) where the hit-point window holds more
than its flags, spr_use_time(x), max_player_rating(r)) with the bits that
no name covers as one number, and the names and ranks written with blanks,
compile back to their files, and the build warns of nothing."""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)),
                                "..", "_shared"))
from rebuild import check_rebuild  # noqa: E402

check_rebuild(sys.argv[1],
              ["module_scenes.py", "module_scene_props.py",
               "module_factions.py", "module_constants.py",
               "marvek_constant.py"],
              ["scenes.txt", "scene_props.txt", "factions.txt"],
              without_warnings=True)
