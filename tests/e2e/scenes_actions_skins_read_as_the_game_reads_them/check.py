"""The same records laid out otherwise (line ends moved, records split
over lines, doubled blanks and tabs, blank lines, CR LF, leading
zeros, plus signs, short floats, last blanks missing, a last line of
one blank, a byte-order mark) compile to files that the game reads
as the same tokens. The action name "stand still" is no Python name: it
is renamed stand_still, which the rebuilt file holds."""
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
              as_game_reads=True,
              want={"actions.txt": renamed("actions.txt", b" stand still ",
                                           b" stand_still ")})
