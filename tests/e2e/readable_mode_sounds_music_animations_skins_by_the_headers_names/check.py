"""Sounds, tracks, actions and skins whose flags are spelled by the
headers' names (the length of an action by acf_anim_length, its pack
words by pack2f and pack4f) compile back to their files without a
warning."""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)),
                                "..", "_shared"))
from rebuild import check_rebuild  # noqa: E402

check_rebuild(sys.argv[1],
              ["module_sounds.py", "module_music.py", "module_animations.py",
               "module_skins.py"],
              ["sounds.txt", "music.txt", "actions.txt", "skins.txt"],
              without_warnings=True)
