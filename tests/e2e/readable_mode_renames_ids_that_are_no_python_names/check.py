"""The build model compiles the written sources with the renamed ids: each
ID file that it writes imports, and the compiled files come back as the mod
folder's own but for the renamed ids. The references to the renamed
records (script operands) compile to the same numbers."""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)),
                                "..", "_shared"))
from rebuild import check_rebuild  # noqa: E402

mod = sys.argv[1]


def given(name):
    with open(os.path.join(mod, name), "rb") as f:
        return f.read()


RENAMED = {
    "strings.txt": [(b"str_party_strength:{reg25^{s58} ",
                     b"str_party_strength__reg25__s58_ "),
                    (b"str_A:b ", b"str_A_b_2 "), (b"str_a:b ", b"str_a_b_2 "),
                    (b"str_a;b ", b"str_a_b_3 ")],
    "scripts.txt": [(b"init.game -1", b"init_game -1")],
    "menus.txt": [(b"menu_dock-side ", b"menu_dock_side ")],
    "mission_templates.txt": [(b"mst_town.fight town.fight ",
                               b"mst_town_fight town_fight ")],
}
want = {}
for name, pairs in RENAMED.items():
    data = given(name)
    for old, new in pairs:
        assert data.count(old) == 1, (name, old)
        data = data.replace(old, new)
    want[name] = data
check_rebuild(mod, ["module_strings.py", "module_scripts.py",
                    "module_game_menus.py", "module_mission_templates.py",
                    "module_constants.py", "marvek_constant.py"],
              sorted(RENAMED), want=want)
