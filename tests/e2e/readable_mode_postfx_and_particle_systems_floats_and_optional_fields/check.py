"""The written post effects and particle systems compile back to their
files: every float, 22, 23 and 24 fields, an empty mesh and one ending in
blanks. The ids with a blank, a quote and a backslash, which no ID file
can hold, come back renamed. The one system with a rotation damping but no
speed cannot come back: its speed is rebuilt as a number where the file
had the literal."""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)),
                                "..", "_shared"))
from rebuild import check_rebuild  # noqa: E402

mod = sys.argv[1]
CHANGED = {
    "particle_systems.txt": [(b"\n0.0 0.500000 ", b"\n0.000000 0.500000 "),
                             (b"\npsys_big smoke ", b"\npsys_big_smoke "),
                             (b'\npsys_odd"one\\ ', b"\npsys_odd_one_ ")],
    "postfx.txt": [(b"\npfx_night sky ", b"\npfx_night_sky "),
                   (b'\npfx_q"\\ ', b"\npfx_q__ ")],
}
want = {}
for name, pairs in CHANGED.items():
    with open(os.path.join(mod, name), "rb") as f:
        data = f.read()
    for old, new in pairs:
        assert data.count(old) == 1, (name, old)
        data = data.replace(old, new)
    want[name] = data
check_rebuild(mod, ["module_postfx.py", "module_particle_systems.py"],
              ["postfx.txt", "particle_systems.txt"], want)
