"""The troops written by the headers' names compile back to troops.txt:
the skin and the troop flags, a scene by its ID constant or its number with
its entry point, attributes and level, proficiencies equal and unequal,
skills with a level and a skill that no name spells, names with blanks."""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)),
                                "..", "_shared"))
from rebuild import check_rebuild  # noqa: E402

check_rebuild(sys.argv[1], ["module_troops.py", "module_scenes.py"],
              ["troops.txt", "scenes.txt"], without_warnings=True)
