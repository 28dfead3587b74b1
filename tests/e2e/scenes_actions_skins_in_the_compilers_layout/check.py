"""The written animations, skins and scenes compile back to their files
byte for byte: every tail of a sequence, raw texts with blanks,
counted lists of passages, chest troops, face keys, textures, voices
and constraints, the floats as this compiler prints them. The action
name "stand still" is no Python name: it is renamed stand_still, which
the rebuilt file holds."""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)),
                                "..", "_shared"))
from rebuild import check_rebuild  # noqa: E402

mod = sys.argv[1]

def renamed(name, old, new):
    """The compiled file of the mod folder with the id that mode 3 renamed
    (it is no Python name, which the build's ID file needs)."""
    with open(os.path.join(mod, name), "rb") as f:
        return f.read().replace(old, new)

check_rebuild(mod,
              ["module_animations.py", "module_skins.py", "module_scenes.py",
               "module_troops.py"],
              ["actions.txt", "skins.txt", "scenes.txt"],
              want={"actions.txt": renamed("actions.txt", b" stand still ",
                                           b" stand_still ")})
