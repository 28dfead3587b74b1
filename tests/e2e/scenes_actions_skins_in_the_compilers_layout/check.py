"""The written animations, skins and scenes compile back to their files
byte for byte: every tail of a sequence, raw texts with blanks,
counted lists of passages, chest troops, face keys, textures, voices
and constraints, the floats as this compiler prints them."""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)),
                                "..", "_shared"))
from rebuild import check_rebuild  # noqa: E402

check_rebuild(sys.argv[1],
              ["module_animations.py", "module_skins.py", "module_scenes.py",
               "module_troops.py"],
              ["actions.txt", "skins.txt", "scenes.txt"])
