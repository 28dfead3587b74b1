"""The written post effects and particle systems compile back to their
files: every float, 22, 23 and 24 fields, an empty mesh and one ending in
blanks, raw ids with a blank, a quote and a backslash. The one system with
a rotation damping but no speed cannot come back: its speed is rebuilt as
a number where the file had the literal."""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)),
                                "..", "_shared"))
from rebuild import check_rebuild  # noqa: E402

mod = sys.argv[1]
with open(os.path.join(mod, "particle_systems.txt"), "rb") as f:
    given = f.read()
assert given.count(b"\n0.0 0.500000 ") == 1
check_rebuild(mod, ["module_postfx.py", "module_particle_systems.py"],
              ["postfx.txt", "particle_systems.txt"],
              {"particle_systems.txt": given.replace(
                  b"\n0.0 0.500000 ", b"\n0.000000 0.500000 ")})
