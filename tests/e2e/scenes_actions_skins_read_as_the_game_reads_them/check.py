"""The same records laid out otherwise (line ends moved, records split
over lines, doubled blanks and tabs, blank lines, CR LF, leading
zeros, plus signs, short floats, last blanks missing, a last line of
one blank, a byte-order mark) compile to files that the game reads
as the same tokens."""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)),
                                "..", "_shared"))
from rebuild import check_rebuild  # noqa: E402

check_rebuild(sys.argv[1],
              ["module_animations.py", "module_skins.py", "module_scenes.py",
               "module_troops.py"],
              ["actions.txt", "skins.txt", "scenes.txt"],
              as_game_reads=True)
