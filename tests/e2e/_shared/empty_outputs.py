#!/usr/bin/env python3
"""Writes the files that a mode 0 run produces for a mod folder whose module
files hold only their header lines, into expected/files/ of a fixture.

Usage: empty_outputs.py FIXTURE_DIR [MODULE ...]  -- MODULE names the outputs
to write (default: all): troops menus dialogs triggers mission_templates
scripts strings constants.
"""
import os
import sys

CONSTANTS = [("VAR", 2), ("STRING", 3), ("ITEM", 4), ("TROOP", 5),
             ("FACTION", 6), ("QUEST", 7), ("PARTY_TPL", 8), ("PARTY", 9),
             ("SCENE", 10), ("MISSION_TPL", 11), ("MENU", 12), ("SCRIPT", 13),
             ("PARTICLE_SYS", 14), ("SCENE_PROP", 15), ("SOUND", 16),
             ("MICON", 18), ("SKILL", 19), ("MESH", 20), ("PRESENTATION", 21),
             ("QSTR", 22), ("MUSIC", 23), ("TABLEAU", 24), ("ACTION", 25)]


def constants():
    lines = []
    for name, tag in CONSTANTS:
        field = name + "\t       " if name == "MUSIC" else name.ljust(16)
        lines.append("%s= %2d<<56\n" % (field, tag))
    return "".join(lines) + "\n\n"


def imports(names):
    return "".join("from %s import *\n" % n for n in names)


OUTPUTS = {
    "troops": ("module_troops.py.因为关联过多_该文件只可以用来阅读.txt",
               "import random\n\n" + imports(
                   ["header_common", "header_items", "header_troops",
                    "header_skills", "ID_factions", "ID_items"])
               + "from ID_scenes import *\n\n\ntroops = [\n]\n\n"),
    "menus": ("module_game_menus.py", imports(
        ["header_game_menus", "header_parties", "header_items",
         "header_mission_templates", "header_music"])
        + "from header_terrain_types import *\n\n"
        + "from module_constants import *\n\n"
        + "from marvek_constant import *\n\n\ngame_menus = [\n]\n"),
    "dialogs": ("module_dialogs.py", imports(
        ["header_common", "header_dialogs", "header_operations",
         "header_parties", "header_item_modifiers", "header_skills",
         "header_triggers", "ID_troops"])
        + "from ID_party_templates import *\n\n"
        + "from marvek_constant import *\n\n\ndialogs = [\n]\n"),
    "triggers": ("module_triggers.py", imports(
        ["header_common", "header_operations", "header_parties",
         "header_items", "header_skills", "header_triggers",
         "header_troops", "module_constants"])
        + "\nfrom marvek_constant import *\n\n\ntriggers = [\n]"),
    "mission_templates": ("module_mission_templates.py", imports(
        ["header_common", "header_operations", "header_mission_templates",
         "header_animations", "header_sounds", "header_music",
         "header_items", "module_constants"])
        + "\nfrom marvek_constant import *\n\n\nmission_templates = [\n]"),
    "scripts": ("module_scripts.py", imports(
        ["header_common", "header_operations", "module_constants",
         "module_constants", "header_parties", "header_skills",
         "header_mission_templates", "header_items", "header_triggers",
         "header_terrain_types", "header_music", "header_map_icons"])
        + "from ID_animations import *\n\n"
        + "from marvek_constant import *\n\n\nscripts = [\n]\n"),
    "strings": ("module_strings.py", "strings = [\n]"),
    "constants": ("marvek_constant.py", constants()),
}


def main():
    fixture = sys.argv[1]
    wanted = sys.argv[2:] or list(OUTPUTS)
    folder = os.path.join(fixture, "expected", "files", "reversed")
    os.makedirs(folder, exist_ok=True)
    for key in wanted:
        name, text = OUTPUTS[key]
        with open(os.path.join(folder, name), "wb") as f:
            f.write(text.replace("\n", "\r\n").encode("utf-8"))


if __name__ == "__main__":
    main()
