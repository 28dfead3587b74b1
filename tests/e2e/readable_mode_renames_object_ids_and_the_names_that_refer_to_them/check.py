"""The build model compiles the written troops, scenes, sounds and skins
with the renamed ids: the ID files that it writes import, the chest troop,
the passage, the troop's scene constant and the skin's voice follow the
records that they named, and the compiled files come back as the mod
folder's own but for the renamed ids."""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)),
                                "..", "_shared"))
from rebuild import check_rebuild  # noqa: E402

mod = sys.argv[1]
RENAMED = {
    "troops.txt": (b"trp_chest:a ", b"trp_chest_a "),
    "scenes.txt": (b"scn_sea.side Sea.Side ", b"scn_sea_side sea_side "),
    "sounds.txt": (b"snd_bell:x ", b"snd_bell_x "),
    "skins.txt": (b" 0 snd_bell:x ", b" 0 snd_bell_x "),
}
want = {}
for name, (old, new) in RENAMED.items():
    with open(os.path.join(mod, name), "rb") as f:
        data = f.read()
    assert data.count(old) == 1, (name, old)
    want[name] = data.replace(old, new)
check_rebuild(mod, ["module_troops.py", "module_scenes.py", "module_sounds.py",
                    "module_skins.py"], sorted(RENAMED), want=want)
