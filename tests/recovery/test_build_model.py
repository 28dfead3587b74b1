"""Tests of the build model: the worked examples of the compiled formats,
the build-wide lists (globals, quick strings, dialog states), the source
loader, and one whole small module built by hand.

Run from the repository root:
    python3 -m unittest discover -s tests/recovery
Every expected byte below was worked out from the format rules, not taken
from the model's output.
"""
import os
import shutil
import subprocess
import sys
import tempfile
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

import assignment_operations  # noqa: E402
import build_model  # noqa: E402
import model_headers  # noqa: E402
from model_loader import rewrite_source  # noqa: E402
from model_text import BuildError  # noqa: E402

SMALL_MODULE = os.path.join(HERE, "small_module")

# Tagged operand values: tag << 56.
VAR = 2 << 56
QSTR = 22 << 56
SCRIPT = 13 << 56
MENU = 12 << 56
LOCAL = 17 << 56


def build_sources(sources, variables=None):
    """Builds {module name: source text} as a partial module. Returns
    ({compiled file: bytes}, warnings)."""
    folder = tempfile.mkdtemp(prefix="build_model_test_")
    try:
        source_dir = os.path.join(folder, "sources")
        export_dir = os.path.join(folder, "export")
        os.makedirs(source_dir)
        for name, text in sources.items():
            with open(os.path.join(source_dir, name + ".py"), "wb") as f:
                f.write(text.encode("utf-8") if isinstance(text, str)
                        else text)
        if variables is not None:
            with open(os.path.join(source_dir, "variables.txt"), "wb") as f:
                f.write(variables)
        warnings = build_model.build(source_dir, export_dir, partial=True)
        outputs = {}
        for name in os.listdir(export_dir):
            with open(os.path.join(export_dir, name), "rb") as f:
                outputs[name] = f.read()
        return outputs, warnings
    finally:
        shutil.rmtree(folder)


STATEMENT_HEADERS = ("from header_common import *\n"
                     "from header_operations import *\n"
                     "from header_triggers import *\n")

# (module, its source, compiled file, the bytes it must compile to). Each
# source is the worked example of its file's format; where an example
# refers to other records, the smallest such records stand beside it.
WORKED_EXAMPLES = [
    ("module_skills",
     'skills = [("rowing", "Rowing", 0x12, 10,'
     ' "Each level speeds up your boats by 5%%."),]\n',
     "skills.txt",
     b"1\nskl_rowing Rowing 18 10 Each_level_speeds_up_your_boats_by_5%%.\n"),
    ("module_music",
     'tracks = [("harbour_theme", "harbour_theme.ogg", 0x10000040, 0x3F),]\n',
     "music.txt",
     b"1\nharbour_theme.ogg 268435520 268435583\n"),
    ("module_animations",
     'animations = [["wave_oar", 0, 0x1000,\n'
     '  [1.5, "oar_anim", 0, 40, 0x2],\n'
     '  [0.8, "oar_anim", 40, 60, 0x2, 0, (0.0, 0.25, 0.0), 0.4]],\n'
     ' ["wave_oar", 7, 7, [1.0, "dropped", 0, 1, 0]]]\n',
     "actions.txt",
     b"1\n"
     b" wave_oar 0 4096  2\n"
     b"  1.500000 oar_anim 0 40 2 0 0.0 0.0 0.0 0.0 \n"
     b"  0.800000 oar_anim 40 60 2 0 0.000000 0.250000 0.000000  0.400000 \n"),
    ("module_meshes",
     'meshes = [("flag_river", 0, "flag_river", 0.0, 0.0, 0.0, -90.0, 0.0,'
     ' 90.0, 1.0, 1.0, 1.0),]\n',
     "meshes.txt",
     b"1\nmesh_flag_river 0 flag_river 0.000000 0.000000 0.000000 -90.000000"
     b" 0.000000 90.000000 1.000000 1.000000 1.000000\n"),
    ("module_sounds",
     'sounds = [("bell_harbour", 0x1701, ["bell_a.ogg", ["bell_b.ogg", 3]]),'
     ' ("splash", 0x2, ["splash.ogg", "bell_a.ogg"])]\n',
     "sounds.txt",
     b"soundsfile version 3\n3\n bell_a.ogg 5889\n bell_b.ogg 5889\n"
     b" splash.ogg 2\n2\n"
     b"snd_bell_harbour 5889 2 0 0 1 3 \n"
     b"snd_splash 2 2 2 0 0 0 \n"),
    ("module_skins",
     'skins = [("goblin", 0, "goblin_body", "goblin_calf_l", "goblin_handL",'
     ' "goblin_head",\n'
     ' [(10, 0, -0.5, 1.0, "Ear Size")], ["goblin_hair_a"], [],'
     ' ["hair_black"], [],\n'
     ' [("goblinface_a", 0xff7f9f6f, ["hair_black"], [0xff101010])],\n'
     ' [(0, "snd_goblin_die")], "skel_human", 0.9, 0, 0,'
     ' [[1.5, 1, (1.0, 0), (-1.0, 1)]]),]\n',
     "skins.txt",
     b"skins_file version 1\n1\n"
     b"goblin 0\n"
     b" goblin_body goblin_calf_l goblin_handL\n"
     b" goblin_head 1 skinkey_ear_size 10 0 -0.500000 1.000000 Ear_Size \n"
     b"1\n"
     b" goblin_hair_a \n"
     b" 0\n"
     b"\n"
     b" 1  hair_black \n"
     b" 0 \n"
     b" 1  goblinface_a 4286553967 1 1  hair_black  4279242768 \n"
     b" 1  0 snd_goblin_die \n"
     b" skel_human 0.900000 \n"
     b"0 0\n"
     b"1\n"
     b"\n"
     b"1.500000 1 2  1.000000 0 -1.000000 1\n"),
    ("module_map_icons",
     'map_icons = [("watchtower", 0, "map_watchtower", 0.4, 0),]\n',
     "map_icons.txt",
     b"map_icons_file version 1\n1\n"
     b"watchtower 0 map_watchtower 0.400000 0 0 0 0 0\n\n\n"),
    ("module_factions",
     'factions = [("river_clans", "River Clans", 0, 0.8,'
     ' [("outlaws", -0.3)], [], 0x3366CC),\n'
     ' ("outlaws", "Outlaws", 0, 0.5, [], ["Cutpurse", "Boss"])]\n',
     "factions.txt",
     b"factionsfile version 1\n2\n"
     b"fac_river_clans River_Clans 0 3368652 \n"
     b" 0.800000  -0.300000 \n"
     b"0 fac_outlaws Outlaws 0 11184810 \n"
     b" -0.300000  0.500000 \n"
     b"2  Cutpurse  Boss "),
    ("module_items",
     'from header_items import *\n'
     'items = [["bone_club", "Bone Club", [("bone_club", 0)], 0x2, 0x4, 30,'
     ' weight(1.75)|spd_rtng(98)|weapon_length(70)|swing_damage(14, 2), 0,'
     ' [], [3]],]\n',
     "item_kinds1.txt",
     b"itemsfile version 3\n1\n"
     b" itm_bone_club Bone_Club Bone_Club 1  bone_club 0  2 4 30 0 1.750000"
     b" 100 0 0 0 0 14336 98 0 70 0 0 526\n"
     b" 1\n"
     b" 3\n"
     b"0\n"
     b"\n"),
    ("module_scenes",
     'scenes = [("ferry_landing", 0x100, "none", "none", (0.0, 0.0),'
     ' (120.0, 120.0), -0.5,'
     ' "0x0000000030000500000d2348000034cd00004b34000059be",'
     ' ["", "exit"], ["ferry_chest"]),]\n',
     "scenes.txt",
     b"scenesfile version 1\n 1\n"
     b"scn_ferry_landing ferry_landing 256 none none 0.000000 0.000000"
     b" 120.000000 120.000000 -0.500000"
     b" 0x0000000030000500000d2348000034cd00004b34000059be \n"
     b"  2  0  100000 \n"
     b"  1  1 \n"
     b" 0 \n"),
    ("module_troops",
     'troops = [["ferryman", "Ferryman", "Ferrymen", 0x10, 0, 0, 3,'
     ' [210, 211], 0x50a0a0808, 0x5a, 0x3,'
     ' 0x1b6db000000000000000000000000000, 0, 0, 0, 0],]\n',
     "troops.txt",
     b"troopsfile version 2\n1 "
     b"\ntrp_ferryman Ferryman Ferrymen 0 16 0 0 3 0 0\n"
     b"  210 0 211 0 " + b"-1 0 " * 62 + b"\n"
     b"  8 8 10 10 5\n"
     b" 90 0 0 0 0 0 0\n"
     b"3 0 0 0 0 0 \n"
     b"  0 0 1976429325532004352 0 0 0 0 0 \n"),
    ("module_particle_systems",
     'particle_systems = [("spray", 0x5, "prt_spray", 50, 1.0, 0.2, -0.1,'
     ' 10.0, 2.0,\n'
     ' (0.0, 0.8), (1.0, 0.0), (0.5, 1.0), (1.0, 0.9), (0.5, 0.7),'
     ' (1.0, 0.3), (0.5, 0.2), (1.0, 0.1), (0.0, 1.0), (1.0, 2.0),\n'
     ' (0.1, 0.1, 0.1), (0.0, 0.0, 1.5), 0.3),\n'
     ' ("smoke", 0, "prt_smoke", 5, 4.0, 0.0, 0.0, 0.0, 0.0,'
     ' (0, 0), (1, 0), (0, 0), (1, 0), (0, 0), (1, 0), (0, 0), (1, 0),'
     ' (0, 1), (1, 1), (0, 0, 0), (0, 0, 0), 0, 25.0, -0.5)]\n',
     "particle_systems.txt",
     b"particle_systemsfile version 1\n2\n"
     b"psys_spray 5 prt_spray  50 1.000000 0.200000 -0.100000 10.000000"
     b" 2.000000 \n"
     b"0.000000 0.800000   1.000000 0.000000\n"
     b"0.500000 1.000000   1.000000 0.900000\n"
     b"0.500000 0.700000   1.000000 0.300000\n"
     b"0.500000 0.200000   1.000000 0.100000\n"
     b"0.000000 1.000000   1.000000 2.000000\n"
     b"0.100000 0.100000 0.100000   0.000000 0.000000 1.500000   0.300000 \n"
     b"0.0 0.0 \n"
     b"psys_smoke 0 prt_smoke  5 4.000000 0.000000 0.000000 0.000000"
     b" 0.000000 \n"
     + b"0.000000 0.000000   1.000000 0.000000\n" * 4
     + b"0.000000 1.000000   1.000000 1.000000\n"
     b"0.000000 0.000000 0.000000   0.000000 0.000000 0.000000   0.000000 \n"
     b"25.000000 -0.500000 \n"),
    ("module_scene_props",
     'scene_props = [("mooring_post", 0x2000, "mooring_post",'
     ' "bo_mooring_post", []),\n'
     ' ("gate", 0x5400000, "gate", "bo_gate", [])]\n',
     "scene_props.txt",
     b"scene_propsfile version 1\n 2\n"
     b"spr_mooring_post 8192 0 mooring_post bo_mooring_post 0\n\n\n"
     b"spr_gate 88080384 84 gate bo_gate 0\n\n\n"),
    ("module_tableau_materials",
     STATEMENT_HEADERS +
     'tableaus = [("pennant_small", 0, "sample_pennant", 256, 256, 0, 0,'
     ' 200, 200, [(cur_tableau_set_background_color, 0xFF888888)]),]\n',
     "tableau_materials.txt",
     b"1\ntab_pennant_small 0 sample_pennant 256 256 0 0 200 200"
     b" 1 1985 1 4287137928 \n"),
    ("module_presentations",
     STATEMENT_HEADERS +
     'presentations = [("harbour_chart", 0, 53,'
     ' [(-60.0, [(presentation_set_duration, 999999)])]),]\n',
     "presentations.txt",
     b"presentationsfile version 1\n 1\n"
     b"prsnt_harbour_chart 0 53 1\n"
     b"-60.000000  1 902 1 999999 \n"
     b"\n"
     b"\n"),
    ("module_party_templates",
     'party_templates = [("smugglers", "Smugglers", 0x3, 0, 4, 0x33,'
     ' [(41, 3, 9), (42, 1, 2, 1)]),\n'
     ' ("Odd One", "Odd", 0, 0, 0, 0, [0, (7, 1, 1)])]\n',
     "party_templates.txt",
     b"partytemplatesfile version 1\n2\n"
     b"pt_smugglers Smugglers 3 0 4 51 41 3 9 0 42 1 2 1 -1 -1 -1 -1 \n"
     b"pt_odd_one Odd 0 0 0 0 -1 7 1 1 0 -1 -1 -1 -1 \n"),
    ("module_parties",
     'parties = [("p%d" % n, "P", 0, 0, 0, 0, 0, 0, 0, (0.0, 0.0), [])'
     ' for n in range(7)]\n'
     'parties += [("ferry_dock", "Ferry Dock", 0x201, 0, 0, 3, 0, 0, 0,'
     ' (41.25, -12.5), [(41, 2, 0)], 135),]\n',
     "parties.txt",
     b"partiesfile version 1\n8 8\n"
     + b"".join(b" 1 %d %d p_p%d P 0 0 0 0 0 0 0 0 0 0.000000 0.000000"
                b" 0.000000 0.000000 0.000000 0.000000 0.0 0 \n0.000000\n"
                % (n, n, n) for n in range(7))
     + b" 1 7 7 p_ferry_dock Ferry_Dock 513 0 0 3 0 0 0 0 0 41.250000"
     b" -12.500000 41.250000 -12.500000 41.250000 -12.500000 0.0 1 41 2 0 0"
     b" \n2.356194\n"),
    ("module_quests",
     'quests = [("find_ferryman", "Find the Ferryman", 0,'
     ' "Someone in {s1} knows where he went."),]\n',
     "quests.txt",
     b"questsfile version 1\n1\n"
     b"qst_find_ferryman Find_the_Ferryman 0"
     b" Someone_in_{s1}_knows_where_he_went. \n"),
    ("module_info_pages",
     'info_pages = [("sailing", "Sailing", "Boats move faster downstream."),'
     ' ("tabs", "A\\tB", "x\\ty z")]\n',
     "info_pages.txt",
     b"infopagesfile version 1\n2\n"
     b"ip_sailing Sailing Boats_move_faster_downstream.\n"
     b"ip_tabs A\tB x\ty_z\n"),
    ("module_scripts",
     'scripts = [("update_ferries", [])]\n',
     "scripts.txt",
     b"scriptsfile version 1\n1\nupdate_ferries -1\n 0 \n"),
    ("module_simple_triggers",
     STATEMENT_HEADERS +
     'simple_triggers = [(24.0, [(call_script, "script_update_ferries")]),]\n',
     "simple_triggers.txt",
     b"simple_triggers_file version 1\n1\n"
     b"24.000000  1 1 1 936748722493063168 \n"),
    ("module_postfx",
     'postfx_params = [("dusk", 0, 2, [120.0, 1.1, 1.2, 9.5],'
     ' [0.8, 1.9, 1.3, 0.2], [0.95, 0.9, 1.6, 1.0]),]\n',
     "postfx.txt",
     b"postfx_paramsfile version 1\n1\n"
     b"pfx_dusk 0 2  120.000000 1.100000 1.200000 9.500000  0.800000 1.900000"
     b" 1.300000 0.200000  0.950000 0.900000 1.600000 1.000000\n"),
]


# The records that an example refers to, by the example's compiled file.
EXAMPLE_HELPERS = {
    "scenes.txt": {"module_troops":
                   'troops = [["dummy", "Dummy", "Dummies", 0, 0, 0, 0, [],'
                   ' 0, 0, 0, 0],\n'
                   ' ["ferry_chest", "Chest", "Chests", 0, 0, 0, 0, [],'
                   ' 0, 0, 0, 0]]\n'},
    "simple_triggers.txt": {"module_scripts":
                            'scripts = [("update_ferries", [])]\n'},
}


class WorkedExamples(unittest.TestCase):

    def test_each_example_compiles_to_its_layout(self):
        for module, source, compiled, expected in WORKED_EXAMPLES:
            sources = dict(EXAMPLE_HELPERS.get(compiled, {}))
            sources[module] = source
            with self.subTest(compiled):
                outputs, warnings = build_sources(sources)
                self.assertEqual(outputs[compiled], expected)
                self.assertEqual(warnings, [])

    def test_menu_and_dialog_lines_keep_the_compiled_spacing(self):
        outputs, _ = build_sources({
            "module_game_menus": STATEMENT_HEADERS +
            'game_menus = [("start_game_0", 0, "Welcome", "none", [],\n'
            '  [("go", [], "Go", [(jump_to_menu, "mnu_c")])]),\n'
            ' ("b", 0, "B", "none", [], []),\n'
            ' ("c", 0, "C", "none", [], [("x", [], "X", [], "door")])]\n',
            "module_dialogs": STATEMENT_HEADERS +
            'from header_dialogs import *\n'
            'dialogs = [[anyone|plyr, "start", [], "Hello.", "close_window",'
            ' []],\n'
            ' [anyone, "start", [], "Here.", "close_window",'
            ' [(call_script, "script_a")]]]\n',
            "module_scripts": 'scripts = [("a", [])]\n',
        })
        self.assertEqual(
            outputs["menus.txt"],
            b"menusfile version 1\n 3\n"
            b"menu_start_game_0 0 Welcome none 0 1\n"
            b" mno_go  0  Go  1 2060 1 864691128455135234  . \n"
            b"menu_b 0 B none 0 0\n"
            b"\n"
            b"menu_c 0 C none 0 1\n"
            b" mno_x  0  X  0  door \n")
        # The second line repeats the first one's id.
        self.assertEqual(
            outputs["conversation.txt"],
            b"dialogsfile version 2\n2\n"
            b"dlga_start:close_window 69631 0  0 Hello.  6  0 NO_VOICEOVER \n"
            b"dlga_start:close_window_2 4095 0  0 Here.  6  1 1 1"
            b" 936748722493063168 NO_VOICEOVER \n")


class BuildLists(unittest.TestCase):

    def test_globals_count_assignments_first_then_reads_in_build_order(self):
        # g_listed starts the list; g_reserved follows right after it; the
        # scripts assign g_assigned and g_early (step 2 skips items, so $x
        # assigned in an item trigger is not listed); the reads then run
        # items before scripts: g_early, read in the item, is found, while
        # $x and g_read (never assigned) get a "$" entry per read.
        outputs, _ = build_sources({
            "module_variables": 'reserved_variables = ["g_reserved"]\n',
            "module_items": STATEMENT_HEADERS +
            'items = [["club", "Club", [], 0, 0, 0, 0, 0,'
            ' [(0.0, [(assign, "$x", "$g_early")])]]]\n',
            "module_scripts": STATEMENT_HEADERS +
            'scripts = [("a", [(assign, "$g_assigned", "$g_listed"),'
            ' (val_add, "$g_listed", "$g_read"), (assign, "$g_early", 0),'
            ' (eq, "$x", "$g_assigned")])]\n',
        }, variables=b"g_listed\r\n\r\n")
        self.assertEqual(outputs["variables.txt"],
                         b"g_listed\ng_reserved\ng_assigned\ng_early\n$x\n"
                         b"$g_read\n$x\n")
        self.assertEqual(outputs["variable_uses.txt"],
                         b"2\n-1\n1\n1\n0\n0\n0\n")
        self.assertIn(b"0.000000  1 2133 2 %d %d \n" % (VAR | 4, VAR | 3),
                      outputs["item_kinds1.txt"])
        self.assertEqual(
            outputs["scripts.txt"].split(b"\n")[3],
            b" 4 2133 2 %d %d 2105 2 %d %d 2133 2 %d 0 31 2 %d %d "
            % (VAR | 2, VAR | 0, VAR | 0, VAR | 5, VAR | 3, VAR | 6, VAR | 2))

    def test_flag_bits_make_an_assignment_a_read_only(self):
        outputs, _ = build_sources({
            "module_scripts": STATEMENT_HEADERS +
            'scripts = [("a", [(neg|assign, "$g", 1),'
            ' (this_or_next|val_add, "$h", 1), (assign, "$h", 2)])]\n',
        })
        # Only the plain assign counts: h is listed at -1, then read twice.
        self.assertEqual(outputs["variables.txt"], b"h\n$g\n")
        self.assertEqual(outputs["variable_uses.txt"], b"1\n0\n")
        self.assertIn(b" 3 %d 2 %d 1 %d 2 %d 1 2133 2 %d 2 "
                      % (0x80000000 | 2133, VAR | 1, 0x40000000 | 2105,
                         VAR | 0, VAR | 0), outputs["scripts.txt"])

    def test_assignment_lists_are_the_headers_two_lists(self):
        # 344 + 9 distinct codes; create_combo_button_overlay (916)
        # assigns, while mouse_get_position (75) and val_abs (2113), which
        # a rule over the names would take, are in neither list.
        lhs = assignment_operations.LHS_OPERATIONS
        global_lhs = assignment_operations.GLOBAL_LHS_OPERATIONS
        self.assertEqual((len(lhs), len(set(lhs))), (344, 344))
        self.assertEqual(global_lhs,
                         [2100, 2101, 2105, 2106, 2107, 2108, 2109, 2110,
                          2111])
        self.assertEqual(set(lhs) & set(global_lhs), set())
        self.assertIn(916, lhs)
        for code in (75, 2113):
            self.assertNotIn(code, lhs + global_lhs)

    def test_quick_strings_in_first_use_order_with_growing_keys(self):
        outputs, _ = build_sources({
            "module_items": STATEMENT_HEADERS +
            'items = [["club", "Club", [], 0, 0, 0, 0, 0,'
            ' [(0.0, [(display_message, "@Later, friend")])]]]\n',
            "module_scripts": STATEMENT_HEADERS +
            'scripts = [("a", [\n'
            ' (display_message, "@A long text that runs past twenty"),\n'
            ' (display_message, "@A long text that runs further"),\n'
            ' (display_message, "@A long text that runs past twenty"),\n'
            ' (display_message, "@A long\ttext that runs far"),\n'
            ' (display_message, "@Later, friend")])]\n',
        })
        self.assertEqual(
            outputs["quick_strings.txt"],
            b"4\n"
            b"qstr_Later_friend Later,_friend\n"
            b"qstr_A_long_text_that_run A_long_text_that_runs_past_twenty\n"
            b"qstr_A_long_text_that_runs A_long_text_that_runs_further\n"
            b"qstr_A_long_text_that_runs_ A_long_text_that_runs_far\n")
        self.assertEqual(
            outputs["scripts.txt"].split(b"\n")[3],
            b" 5 1106 1 %d 1106 1 %d 1106 1 %d 1106 1 %d 1106 1 %d "
            % (QSTR | 1, QSTR | 2, QSTR | 1, QSTR | 3, QSTR | 0))

    def test_dialog_states_are_built_in_then_end_states_in_line_order(self):
        outputs, warnings = build_sources({
            "module_dialogs": STATEMENT_HEADERS +
            'from header_dialogs import *\n'
            'dialogs = [\n'
            ' [anyone, "start", [], "Hi", "guard_talk", []],\n'
            ' [anyone|plyr, "guard_talk", [], "", "close_window", [],'
            ' "voice_1"],\n'
            ' [anyone, "guard_talk", [], "Again", "close_window", []],\n'
            ' [anyone, "nowhere", [], "Lost", "Later State", []],\n'
            ' [party_tpl|other(2)|5, "Later State", [], "Fine",'
            ' "guard_talk", []]]\n',
        })
        self.assertEqual(
            outputs["conversation.txt"],
            b"dialogsfile version 2\n5\n"
            b"dlga_start:guard_talk 4095 0  0 Hi  15  0 NO_VOICEOVER \n"
            b"dlga_guard_talk:close_window 69631 15  0 NO_TEXT  6  0"
            b" voice_1 \n"
            b"dlga_guard_talk:close_window_2 4095 15  0 Again  6  0"
            b" NO_VOICEOVER \n"
            b"dlga_nowhere:later_state 4095 -1  0 Lost  16  0 NO_VOICEOVER \n"
            b"dlga_later_state:guard_talk 2228229 16  0 Fine  15  0"
            b" NO_VOICEOVER \n")
        self.assertEqual(
            outputs["dialog_states.txt"],
            b"start\nparty_encounter\nprisoner_liberated\nenemy_defeated\n"
            b"party_relieved\nevent_triggered\nclose_window\ntrade\n"
            b"exchange_members\ntrade_prisoners\nbuy_mercenaries\nview_char\n"
            b"training\nmember_chat\nprisoner_chat\nguard_talk\nLater State\n")
        self.assertEqual(len(warnings), 1)
        self.assertIn("nowhere", warnings[0])

    def test_build_files_without_statements(self):
        outputs, _ = build_sources({"module_skills": "skills = []\n"})
        self.assertEqual(outputs["tag_uses.txt"], b"\n" * 26)
        self.assertEqual(outputs["quick_strings.txt"], b"0\n")
        self.assertEqual(outputs["variables.txt"], b"")


class Lookups(unittest.TestCase):
    """Which record a repeated id reaches, lookup by lookup."""

    def test_relations_reach_the_last_faction_with_the_id(self):
        outputs, _ = build_sources({"module_factions":
            'factions = [("a", "A", 0, 0.1, [("b", 0.5)], []),'
            ' ("b", "B", 0, 0.2, [], []), ("b", "B2", 0, 0.3, [], [])]\n'})
        relation_lines = outputs["factions.txt"].split(b"\n")[3::2]
        self.assertEqual(relation_lines, [
            b" 0.100000  0.000000  0.500000 ",
            b" 0.000000  0.200000  0.000000 ",
            b" 0.500000  0.000000  0.300000 "])

    def test_passages_and_chest_troops_match_exactly_and_first(self):
        scene = '("%s", 0, "none", "none", (0, 0), (1, 1), 0, "0x0", %s, %s)'
        outputs, warnings = build_sources({
            "module_scenes": "scenes = [%s, %s, %s]\n" % (
                scene % ("s", '["S", "s", "exit", ""]', '["T", "t", "x"]'),
                scene % ("S", "[]", "[]"), scene % ("s", "[]", "[]")),
            "module_troops": "troops = [%s]\n" % ", ".join(
                '["%s", "N", "P", 0, 0, 0, 0, [], 0, 0, 0, 0]' % troop_id
                for troop_id in ("t", "T", "t")),
        })
        lines = outputs["scenes.txt"].split(b"\n")
        self.assertEqual(lines[3], b"  4  1  0  100000  0 ")
        self.assertEqual(lines[4], b"  3  1  0  0 ")
        self.assertEqual(len(warnings), 1)
        self.assertIn("'x'", warnings[0])

    def test_a_repeated_global_is_read_at_its_first_entry(self):
        outputs, _ = build_sources({"module_scripts": STATEMENT_HEADERS +
                                    'scripts = [("a", [(eq, "$g", 0)])]\n'},
                                   variables=b"g\n g \n")
        self.assertEqual(outputs["variables.txt"], b"g\ng\n")
        self.assertEqual(outputs["variable_uses.txt"], b"2\n1\n")


class SourceShapes(unittest.TestCase):
    """Sources that the build cannot compile stop the model."""

    def test_rejected_sources(self):
        cases = [
            # The animations step overwrites each record's name in place.
            ("module_animations", 'animations = [("a", 0, 0)]\n'),
            # The triple of a sequence is one formatting argument.
            ("module_animations",
             'animations = [["a", 0, 0,'
             ' [1.0, "r", 0, 1, 0, 0, [0, 0, 0]]]]\n'),
            # The sounds step rewrites the sample list in place.
            ("module_sounds", 'sounds = [("a", 0, ("x.ogg",))]\n'),
            ("module_sounds", 'sounds = [("a", 0, [("x.ogg", 1)])]\n'),
            ("module_parties",
             'parties = [("p", "P", 0, 0, 0, 0, 0, 0, 0, [0.0, 0.0], [])]\n'),
            # Short troop records are padded in place.
            ("module_troops",
             'troops = [("t", "T", "T", 0, 0, 0, 0, [], 0, 0, 0)]\n'),
            ("module_scenes", 'scenes = [("s", 0, "none", "none", (0, 0),'
             ' (1, 1), 0, "0x0", ["nowhere"], [])]\n'),
            ("module_skills", 'skills = [("a", "A", "flags", 10, "")]\n'),
            ("module_strings", 'strings = [("a",)]\n'),
            ("module_strings", 'strings = [("a", undefined_name)]\n'),
            ("module_strings", 'string_list = []\n'),
            ("module_strings", 'print "a"\nstrings = []\n'),
            # An ID file that the build writes must import: each constant
            # is a Python name, for ids kept as they are and for ids under
            # the identifier rule alike.
            ("module_strings", 'strings = [("party_strength:{reg25}", "")]\n'),
            ("module_quests", 'quests = [("a.b", "A", 0, "")]\n'),
            ("module_troops", 'troops = [["a b:c", "N", "P", 0, 0, 0, 0, [],'
             ' 0, 0, 0, 0, 0]]\n'),
        ]
        for module, source in cases:
            with self.subTest(source):
                with self.assertRaises(BuildError):
                    build_sources({module: source})


class Folders(unittest.TestCase):
    """A whole build needs every file the compiler imports first, and says
    where the sources' ID files disagree with the ones it writes."""

    def setUp(self):
        self.folder = tempfile.mkdtemp(prefix="build_model_folders_")
        self.sources = os.path.join(self.folder, "sources")
        shutil.copytree(os.path.join(SMALL_MODULE, "sources"), self.sources)

    def tearDown(self):
        shutil.rmtree(self.folder)

    def build(self):
        return build_model.build(self.sources,
                                 os.path.join(self.folder, "export"))

    def test_missing_files_stop_a_whole_build(self):
        for name in ("ID_postfx_params.py", "module_constants.py",
                     "module_skins.py", "variables.txt"):
            with self.subTest(name):
                path = os.path.join(self.sources, name)
                os.rename(path, path + ".away")
                with self.assertRaises(BuildError):
                    self.build()
                os.rename(path + ".away", path)

    def test_an_id_file_with_other_values_is_reported(self):
        with open(os.path.join(self.sources, "ID_items.py"), "a") as f:
            f.write("itm_oar = 5\n")
        warnings = self.build()
        self.assertEqual(len(warnings), 1)
        self.assertIn("ID_items", warnings[0])

    def test_command_line(self):
        script = os.path.join(HERE, "build_model.py")
        export = os.path.join(self.folder, "export")
        done = subprocess.run([sys.executable, script, self.sources, export],
                              capture_output=True)
        self.assertEqual((done.returncode, done.stderr), (0, b""))
        self.assertTrue(os.path.exists(os.path.join(export, "skins.txt")))
        os.remove(os.path.join(self.sources, "module_skins.py"))
        done = subprocess.run([sys.executable, script, self.sources, export],
                              capture_output=True)
        self.assertEqual(done.returncode, 1)
        self.assertIn(b"module_skins.py", done.stderr)


class Operands(unittest.TestCase):

    SCRIPTS = (STATEMENT_HEADERS
               + 'scripts = [("Game_Start", [%s]), ("x", [])]\n')

    def script_block(self, statements, extra=None):
        sources = {"module_scripts": self.SCRIPTS % statements}
        sources.update(extra or {})
        outputs, _ = build_sources(sources)
        return outputs["scripts.txt"].split(b"\n")[3]

    def test_operand_spellings(self):
        cases = [
            ("(eq, 5, -7)", b" 1 31 2 5 -7 "),
            ("(eq, reg0, reg65)", b" 1 31 2 %d %d " % (1 << 56, 1 << 56 | 65)),
            ("try_begin, (try_end)", b" 2 4 0 3 0 "),
            ("(neg|this_or_next|eq, 1, 1)", b" 1 %d 2 1 1 " % (0xC000001F)),
            # References are lower-cased; the id matches ignoring case.
            ('(call_script, "SCRIPT_game_start"), (call_script, "script_X")',
             b" 2 1 1 %d 1 1 %d " % (SCRIPT, SCRIPT | 1)),
            # A script reference given as its tagged number.
            ("(call_script, %d)" % (SCRIPT | 1), b" 1 1 1 %d " % (SCRIPT | 1)),
            # The aliases are neg with ge, eq and gt; a name bound to a
            # one-element tuple compiles as its number.
            ("(lt, 1, 2), (neq, 1, 2), (le, 1, spf_is_horseman)",
             b" 3 %d 2 1 2 %d 2 1 2 %d 2 1 2 "
             % (0x80000000 | 30, 0x80000000 | 31, 0x80000000 | 32)),
        ]
        for statements, expected in cases:
            with self.subTest(statements):
                self.assertEqual(self.script_block(statements), expected)

    def test_locals_are_numbered_by_their_first_assignment(self):
        # (statements, compiled block, how many reads of unassigned locals
        # the build reports)
        cases = [
            # assign and store_script_param are in lhs_operations; the
            # assignment is taken before the statement's operands.
            ('(assign, ":b", ":b"), (store_script_param, ":a", 1),'
             ' (assign, ":c", ":a")',
             b" 3 2133 2 %d %d 23 2 %d 1 2133 2 %d %d "
             % (LOCAL, LOCAL, LOCAL | 1, LOCAL | 2, LOCAL | 1), 0),
            # A read before the assignment compiles to -1.
            ('(assign, ":b", ":a"), (assign, ":a", ":c")',
             b" 2 2133 2 %d -1 2133 2 %d -1 " % (LOCAL, LOCAL | 1), 2),
            # An operation that lhs_operations does not list assigns nothing
            # (val_add counts for globals only): its locals are -1, and the
            # locals assigned later take the numbers from 0.
            ('(val_add, ":a", 1), (3802, ":b", ":a"), (assign, ":b", 0),'
             ' (assign, ":a", ":b")',
             b" 4 2105 2 -1 1 3802 2 -1 -1 2133 2 %d 0 2133 2 %d %d "
             % (LOCAL, LOCAL | 1, LOCAL), 3),
        ]
        for statements, expected, unassigned in cases:
            with self.subTest(statements):
                sources = {"module_scripts": self.SCRIPTS % statements}
                outputs, warnings = build_sources(sources)
                self.assertEqual(outputs["scripts.txt"].split(b"\n")[3],
                                 expected)
                self.assertEqual(
                    sum("Usage of unassigned local variable" in w
                        for w in warnings), unassigned)

    def test_a_local_that_nothing_reads_is_told_unless_named_unused(self):
        cases = [
            ('(store_random, ":a", 5), (assign, ":b", ":a")', [b"b"]),
            ('(store_random, ":unused_a", 5), (assign, ":a", ":unused_a")',
             [b"a"]),
            ('(try_for_range, ":unused_i", 0, 5), (try_end)', []),
            ('(try_for_range, ":i", 0, 5), (try_end)', [b"i"]),
            ('(assign, ":a", 1), (assign, ":a", 2)', [b"a"]),
        ]
        for statements, never_read in cases:
            with self.subTest(statements):
                sources = {"module_scripts": self.SCRIPTS % statements}
                _, warnings = build_sources(sources)
                self.assertEqual(
                    [w for w in warnings if "Local variable never used" in w],
                    ["scripts record 0: Local variable never used: %r" % name
                     for name in never_read])

    def test_duplicate_ids_reach_the_first_record_ignoring_case(self):
        block = self.script_block(
            '(jump_to_menu, "mnu_dock"), (jump_to_menu, "mnu_Dock")',
            {"module_game_menus": 'game_menus = [("Dock", 0, "A", "none",'
             ' [], []), ("dock", 0, "B", "none", [], [])]\n'})
        self.assertEqual(block, b" 2 2060 1 %d 2060 1 %d " % (MENU, MENU))

    def test_unknown_references_stop_the_build(self):
        # A call_script that gives its script as a plain number stops the
        # build too.
        for operand in ('"script_missing"', '"zzz_game_start"', '"plain"',
                        '1.5', '1'):
            with self.subTest(operand):
                with self.assertRaises(BuildError):
                    self.script_block("(call_script, %s)" % operand)


class StandInHeaders(unittest.TestCase):
    """Each header gives its own names and helpers and nothing else."""

    def compile_values(self, imports, expressions):
        """The numbers that `expressions` compile to as operands of a script
        that imports the headers `imports`."""
        source = "".join("from %s import *\n" % name for name in imports)
        source += 'scripts = [("a", [%s])]\n' % ", ".join(
            "(eq, %s, 0)" % expression for expression in expressions)
        outputs, _ = build_sources({"module_scripts": source})
        numbers = outputs["scripts.txt"].split(b"\n")[3].split()
        return [int(number) for number in numbers[3::4]]

    def test_names_and_helpers_give_the_checked_numbers(self):
        # (expression, the number the compiled files hold for it)
        cases = [
            ("itp_merchandise|itp_type_goods|itp_consumable|itp_food",
             34144267),
            ("itc_scimitar|itcf_carry_axe_left_hip", 9223388530091229198),
            ("tf_hero|tf_female|tf_unmoveable_in_party_window", 268435473),
            ("110|entry(9)", 589934),
            ("mtef_visitor_source|mtef_team_2", 12304),
            ("af_override_all", 447),
            ("sokf_moveable|sokf_show_hit_point_bar|sokf_destructible"
             "|spr_use_time(2)", 536971264),
            ("7|carries_goods(2)", 562949953421319),
            ("bandit_personality", 312),
            ("menu_text_color(0xFF000000)|mnf_disable_all_keys",
             18374686479671624192),
            ("anyone|plyr|repeat_for_troops", 81919),
            ("max_player_rating(-30)", 33280),
            ("sf_base_att_agi|sf_inactive", 257),
            ("sf_priority_5|sf_vol_9", 2384),
            ("sf_generate|sf_randomize|sf_auto_entry_points", 1792),
            ("mtf_culture_4|mtf_sit_travel", 65544),
            ("pack2f(0.4, 0.9)", 58726),
            # Quarter kilos, truncated (5.8 is 5); the damage type above the
            # damage.
            ("weight(1.45)|thrust_damage(20, blunt)", 5 << 24 | 532 << 60),
        ]
        imports = ["header_common", "header_operations", "header_items",
                   "header_troops", "header_mission_templates",
                   "header_scene_props", "header_parties",
                   "header_game_menus", "header_dialogs", "header_factions",
                   "header_skills", "header_sounds", "header_scenes",
                   "header_music", "header_animations"]
        self.assertEqual(
            self.compile_values(imports, [case[0] for case in cases]),
            [case[1] for case in cases])

    def test_names_that_the_imports_do_not_give_stop_the_build(self):
        # (imports besides header_operations, expression, what the error
        # names besides the source)
        cases = [
            (["header_items"], "itp_type_one_handed_weapon",
             "itp_type_one_handed_weapon"),
            # Registers are header_common's: no other header hands them on.
            (["header_items"], "reg1", "reg1"),
            (["header_common", "header_items"], "tf_hero", "tf_hero"),
            (["header_parties"], "carries_gold(100)", "big_num"),
            (["header_common"], "spf_is_horseman|spf_examine_all_spawn_points",
             "TypeError"),
            (["header_items"], "head_armor(1.5)", "TypeError"),
            (["header_ships"], "0", "No module named header_ships"),
        ]
        for imports, expression, named in cases:
            with self.subTest(expression):
                with self.assertRaises(BuildError) as caught:
                    self.compile_values(["header_operations"] + imports,
                                        [expression])
                self.assertIn("module_scripts.py", str(caught.exception))
                self.assertIn(named, str(caught.exception))

    def test_the_tools_names_are_the_headers(self):
        headers = model_headers.read_header_constants()
        model_headers.add_extra_constants(headers)
        for name, value in model_headers.trigger_interval_names().items():
            self.assertEqual(headers["header_triggers"].get(name), value, name)
        codes = model_headers.operation_codes()
        for name, code in headers["header_operations"].items():
            if name in codes:
                self.assertEqual(codes[name], code, name)


class Loader(unittest.TestCase):
    """String literals become bytes literals with Python 2's bytes."""

    def value(self, source):
        namespace = {}
        exec(rewrite_source(source, "test.py"), namespace)
        return namespace["x"]

    def test_literals_keep_their_bytes(self):
        utf8 = b"# -*- coding: utf-8 -*-\n"
        cases = [
            (b'x = "plain"\n', b"plain"),
            (utf8 + 'x = "é\\xff\\n"\n'.encode("utf-8"), b"\xc3\xa9\xff\n"),
            (utf8 + 'x = r"\\é"\n'.encode("utf-8"), b"\\\xc3\xa9"),
            (utf8 + 'x = "\\é"\n'.encode("utf-8"), b"\\\xc3\xa9"),
            (b"# -*- coding: latin-1 -*-\r\nx = '\xcd\xea' 'b'\r\n",
             b"\xcd\xeab"),
            (b'x = """a\nb"""\n', b"a\nb"),
            (b'x = 0x10L\n', 16),
            (b'\xef\xbb\xbfx = "\xc3\xa9"\n', b"\xc3\xa9"),
        ]
        for source, expected in cases:
            with self.subTest(source):
                self.assertEqual(self.value(source), expected)

    def test_bytes_above_ascii_need_a_coding_line(self):
        with self.assertRaises(BuildError):
            rewrite_source(b'x = "\xc3\xa9"\n', "test.py")


class SmallModule(unittest.TestCase):
    """A whole module, every file kind, built by hand into small_module/."""

    def test_builds_every_file_as_derived_by_hand(self):
        folder = tempfile.mkdtemp(prefix="build_model_small_")
        try:
            export_dir = os.path.join(folder, "export")
            id_dir = os.path.join(folder, "ids")
            warnings = build_model.build(
                os.path.join(SMALL_MODULE, "sources"), export_dir, id_dir)
            self.assertEqual(warnings, [])
            expected_dir = os.path.join(SMALL_MODULE, "expected")
            for out_dir, names in ((export_dir, "txt"), (id_dir, "py")):
                expected = sorted(n for n in os.listdir(expected_dir)
                                  if n.endswith("." + names))
                self.assertEqual(sorted(os.listdir(out_dir)), expected)
                for name in expected:
                    with self.subTest(name):
                        with open(os.path.join(out_dir, name), "rb") as f:
                            built = f.read()
                        with open(os.path.join(expected_dir, name), "rb") as f:
                            self.assertEqual(built, f.read())
        finally:
            shutil.rmtree(folder)


if __name__ == "__main__":
    unittest.main()
