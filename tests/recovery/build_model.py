#!/usr/bin/env python3
"""A model of the Module System's build, for round-trip tests.

    build_model.py SOURCES_DIR EXPORT_DIR [--id-dir DIR] [--partial]

Loads the module sources in SOURCES_DIR (module_*.py, ID_*.py,
module_constants.py, module_variables.py and the starting variables.txt)
and writes every compiled file into EXPORT_DIR, as the game maker's build
would: the 27 module files, variables.txt, variable_uses.txt,
quick_strings.txt, tag_uses.txt and dialog_states.txt, with "\\n" line ends.
The ID_*.py files that the build rewrites go to --id-dir (by default a
temporary folder that is removed), never over the inputs.

--partial builds a folder that holds only some module files: a missing
module counts as an empty list and its compiled file is not written, and
the ID files, module_variables.py and variables.txt may be missing too.

Warnings (what the build reports and survives) go to standard error; a
source that the build cannot compile stops the model with exit status 1.
"""
import argparse
import collections
import os
import re
import shutil
import sys
import tempfile

import model_files as files
import model_headers
from model_loader import SourceFolder
from model_statements import BuildState, References, count_assignments
from model_text import BuildError, as_text, id_rule, raw

TAG_FILE_LINES = 26
QUEST_TAG = 7 << 56

Kind = collections.namedtuple("Kind", [
    "key",          # the model's name for the kind
    "module",       # the source module
    "list_name",    # the list that the module defines
    "compiled",     # the compiled file
    "writer",       # model_files function that writes it
    "id_file",      # the ID file, or None
    "id_prefix",    # prefix of the ID constants
    "id_form",      # how the ID file spells the id (raw or id_rule)
    "reference",    # prefix of statement references, or None
    "tag",          # operand tag of those references
])

# Every kind, in build order.
KINDS = [
    Kind("strings", "module_strings", "strings", "strings.txt",
         files.write_strings, "ID_strings", "str_", raw, "str", 3),
    Kind("skills", "module_skills", "skills", "skills.txt",
         files.write_skills, "ID_skills", "skl_", raw, "skl", 19),
    Kind("music", "module_music", "tracks", "music.txt",
         files.write_music, "ID_music", "track_", raw, "track", 23),
    Kind("animations", "module_animations", "animations", "actions.txt",
         files.write_actions, "ID_animations", "anim_", raw, "anim", 25),
    Kind("meshes", "module_meshes", "meshes", "meshes.txt",
         files.write_meshes, "ID_meshes", "mesh_", raw, "mesh", 20),
    Kind("sounds", "module_sounds", "sounds", "sounds.txt",
         files.write_sounds, "ID_sounds", "snd_", raw, "snd", 16),
    Kind("skins", "module_skins", "skins", "skins.txt",
         files.write_skins, None, None, None, None, None),
    Kind("map_icons", "module_map_icons", "map_icons", "map_icons.txt",
         files.write_map_icons, "ID_map_icons", "icon_", raw, "icon", 18),
    Kind("factions", "module_factions", "factions", "factions.txt",
         files.write_factions, "ID_factions", "fac_", id_rule, "fac", 6),
    Kind("items", "module_items", "items", "item_kinds1.txt",
         files.write_items, "ID_items", "itm_", id_rule, "itm", 4),
    Kind("scenes", "module_scenes", "scenes", "scenes.txt",
         files.write_scenes, "ID_scenes", "scn_", id_rule, "scn", 10),
    Kind("troops", "module_troops", "troops", "troops.txt",
         files.write_troops, "ID_troops", "trp_", id_rule, "trp", 5),
    Kind("particle_systems", "module_particle_systems", "particle_systems",
         "particle_systems.txt", files.write_particle_systems,
         "ID_particle_systems", "psys_", raw, "psys", 14),
    Kind("scene_props", "module_scene_props", "scene_props",
         "scene_props.txt", files.write_scene_props, "ID_scene_props",
         "spr_", raw, "spr", 15),
    Kind("tableau_materials", "module_tableau_materials", "tableaus",
         "tableau_materials.txt", files.write_tableau_materials,
         "ID_tableau_materials", "tableau_", raw, "tableau", 24),
    Kind("presentations", "module_presentations", "presentations",
         "presentations.txt", files.write_presentations, "ID_presentations",
         "prsnt_", raw, "prsnt", 21),
    Kind("party_templates", "module_party_templates", "party_templates",
         "party_templates.txt", files.write_party_templates,
         "ID_party_templates", "pt_", id_rule, "pt", 8),
    Kind("parties", "module_parties", "parties", "parties.txt",
         files.write_parties, "ID_parties", "p_", id_rule, "p", 9),
    Kind("quests", "module_quests", "quests", "quests.txt",
         files.write_quests, "ID_quests", "qst_", raw, "qst", 7),
    Kind("info_pages", "module_info_pages", "info_pages", "info_pages.txt",
         files.write_info_pages, "ID_info_pages", "ip_", raw, None, None),
    Kind("scripts", "module_scripts", "scripts", "scripts.txt",
         files.write_scripts, "ID_scripts", "script_", raw, "script", 13),
    Kind("mission_templates", "module_mission_templates",
         "mission_templates", "mission_templates.txt",
         files.write_mission_templates, "ID_mission_templates", "mst_", raw,
         "mt", 11),
    Kind("game_menus", "module_game_menus", "game_menus", "menus.txt",
         files.write_menus, "ID_menus", "menu_", raw, "mnu", 12),
    Kind("simple_triggers", "module_simple_triggers", "simple_triggers",
         "simple_triggers.txt", files.write_simple_triggers, None, None,
         None, None, None),
    Kind("triggers", "module_triggers", "triggers", "triggers.txt",
         files.write_triggers, None, None, None, None, None),
    Kind("dialogs", "module_dialogs", "dialogs", "conversation.txt",
         files.write_conversation, None, None, None, None, None),
    Kind("postfx", "module_postfx", "postfx_params", "postfx.txt",
         files.write_postfx, "ID_postfx_params", "pfx_", raw, None, None),
]
KIND = {kind.key: kind for kind in KINDS}

# The order in which the build first imports the modules: the 21 that the
# shared operations file star-imports, then those that their own steps
# import.
IMPORT_ORDER = [
    "strings", "skills", "music", "meshes", "sounds", "items", "troops",
    "factions", "quests", "party_templates", "parties", "scenes", "scripts",
    "mission_templates", "game_menus", "particle_systems", "scene_props",
    "presentations", "map_icons", "tableau_materials", "animations",
    "skins", "info_pages", "postfx", "simple_triggers", "triggers",
    "dialogs",
]


class Build:
    """The loaded lists ({kind key: list}, a missing module in a partial
    build: no entry) and the state that the steps share."""

    def __init__(self, lists, state):
        self.lists = lists
        self.state = state

    def ids(self, key):
        """The source ids of a kind's records, in file order (none for a
        module that a partial build lacks)."""
        return [as_text(record[0], "an id")
                for record in self.lists.get(key, [])]


# --- loading ---------------------------------------------------------------

def load_lists(folder, partial):
    """{kind key: the list its module defines}, importing the modules in
    the build's order. Modules missing from a partial build are left out."""
    lists = {}
    for key in IMPORT_ORDER:
        kind = KIND[key]
        if partial and not folder.has(kind.module):
            continue
        module = folder.load(kind.module)
        if not hasattr(module, kind.list_name):
            raise BuildError("%s.py defines no list %s"
                             % (kind.module, kind.list_name))
        records = getattr(module, kind.list_name)
        if not isinstance(records, (list, tuple)):
            raise BuildError("%s.%s is not a list" % (kind.module,
                                                      kind.list_name))
        lists[key] = records
    return lists


def load_reserved_variables(folder, partial):
    if partial and not folder.has("module_variables"):
        return []
    module = folder.load("module_variables")
    names = getattr(module, "reserved_variables", None)
    if not isinstance(names, (list, tuple)):
        raise BuildError("module_variables.py defines no list "
                         "reserved_variables")
    return [as_text(name, "a reserved variable") for name in names]


def check_imports_exist(folder):
    """Every module that the build's first import needs: the ID files and
    module_constants.py must be there and import."""
    folder.load("module_constants")
    for kind in KINDS:
        if kind.id_file:
            folder.load(kind.id_file)


def read_starting_globals(sources_dir, partial):
    """The names of the sources folder's variables.txt: each line stripped,
    empty ones skipped, in file order, duplicates kept."""
    path = os.path.join(sources_dir, "variables.txt")
    if partial and not os.path.exists(path):
        return []
    try:
        with open(path, "rb") as f:
            data = f.read()
    except OSError as error:
        raise BuildError("cannot read %s: %s" % (path, error))
    return [line.strip() for line in data.split(b"\n") if line.strip()]


# --- references and the global variables step ------------------------------

def reference_ids(build, kind):
    """The ids that references of `kind` reach, spelled as its ID constants
    spell them, by position in the compiled file."""
    if kind.key == "animations":
        kept, _ = files.distinct_actions(build.lists["animations"])
        return [raw(record[0]) for record in kept]
    return [kind.id_form(record_id) for record_id in build.ids(kind.key)]


def make_references(build):
    references = References()
    for kind in KINDS:
        if kind.reference and kind.key in build.lists:
            references.add_kind(kind.reference, kind.tag,
                                reference_ids(build, kind))
    return references


def assignment_blocks(lists):
    """(block, where) of every block that the global variables step reads,
    in its order: triggers, scene-prop triggers, dialog lines, menus,
    mission-template triggers, presentation triggers, scripts, simple
    triggers."""
    def records(key):
        return enumerate(lists.get(key, []))

    for n, trigger in records("triggers"):
        yield trigger[3], "triggers record %d conditions" % n
        yield trigger[4], "triggers record %d consequences" % n
    for n, prop in records("scene_props"):
        for trigger in prop[4]:
            yield trigger[1], "scene_props record %d trigger" % n
    for n, line in records("dialogs"):
        yield line[2], "dialogs record %d conditions" % n
        yield line[5], "dialogs record %d consequences" % n
    for n, menu in records("game_menus"):
        yield menu[4], "game_menus record %d" % n
        for option in menu[5]:
            yield option[1], "game_menus record %d option conditions" % n
            yield option[3], "game_menus record %d option consequences" % n
    for n, template in records("mission_templates"):
        for trigger in template[5]:
            yield trigger[3], "mission_templates record %d conditions" % n
            yield trigger[4], "mission_templates record %d consequences" % n
    for n, presentation in records("presentations"):
        for trigger in presentation[3]:
            yield trigger[1], "presentations record %d trigger" % n
    for n, script in records("scripts"):
        yield script[1], "scripts record %d" % n
    for n, trigger in records("simple_triggers"):
        yield trigger[1], "simple_triggers record %d" % n


def count_global_assignments(build, reserved):
    for name in reserved:
        build.state.globals.assign(name)
    for block, where in assignment_blocks(build.lists):
        count_assignments(block, build.state, where)


# --- outputs ---------------------------------------------------------------

_PYTHON_NAME = re.compile(rb"^[A-Za-z_][A-Za-z0-9_]*$")


def id_line(id_file, constant, value):
    """One line of an ID file. A constant that is no Python name stops the
    build: the file would not import, and every later step imports it."""
    if not _PYTHON_NAME.match(constant):
        raise BuildError("%s.py as the build writes it does not import: %r "
                         "is no Python name" % (id_file, constant))
    return b"%s = %d\n" % (constant, value)


def id_file_text(build, kind):
    """The ID file of one kind: "<prefix><id> = <position>" per record."""
    records = build.lists[kind.key]
    if kind.key == "animations":
        _, positions = files.distinct_actions(records)
    else:
        positions = range(len(records))
    lines = [id_line(kind.id_file,
                     kind.id_prefix.encode() + kind.id_form(record[0]),
                     position)
             for record, position in zip(records, positions)]
    if kind.key == "quests":
        lines += [id_line(kind.id_file, b"qsttag_" + kind.id_form(record[0]),
                          QUEST_TAG | position)
                  for position, record in enumerate(records)]
    return b"".join(lines)


def build_files(build):
    """{file name: bytes} of every compiled file, the steps run in build
    order."""
    out = {}
    for kind in KINDS:
        if kind.key in build.lists:
            out[kind.compiled] = kind.writer(build)
    if "dialogs" in build.lists:
        states = files.dialog_states(build.lists["dialogs"])
        out["dialog_states.txt"] = b"".join(s + b"\n" for s in states)
    state = build.state
    out["variables.txt"] = b"".join(n + b"\n" for n in state.globals.names)
    out["variable_uses.txt"] = b"".join(b"%d\n" % n
                                        for n in state.globals.uses)
    quick = state.quick_strings
    out["quick_strings.txt"] = b"%d\n" % len(quick.keys) + b"".join(
        b"%s %s\n" % pair for pair in zip(quick.keys, quick.texts))
    out["tag_uses.txt"] = b"\n" * TAG_FILE_LINES
    return out


_ID_LINE = re.compile(rb"^([A-Za-z_][A-Za-z0-9_]*) = (-?\d+)$")


def compare_id_files(folder, id_files, warn):
    """Warns where a source ID file gives a constant another value than the
    ID file that the build writes: the model imported the sources' values
    throughout, while the build's later steps would see its own."""
    for name, text in id_files.items():
        module = folder.modules.get(name)
        if module is None:
            continue
        written = {}
        for line in text.split(b"\n"):
            match = _ID_LINE.match(line)
            if match:
                written[match.group(1).decode()] = int(match.group(2))
        differing = sorted(
            constant for constant, value in vars(module).items()
            if isinstance(value, int) and not constant.startswith("_")
            and written.get(constant) != value)
        if differing:
            warn("%s.py in the sources differs from the one the build writes:"
                 " %s" % (name, ", ".join(differing[:5])
                          + (" ..." if len(differing) > 5 else "")))


def build(sources_dir, export_dir, id_dir=None, partial=False):
    """Builds SOURCES_DIR into EXPORT_DIR (and the ID files into `id_dir`
    when given). Returns the warnings; raises BuildError when the build
    cannot go on."""
    warnings = []
    folder = SourceFolder(sources_dir, model_headers.header_namespaces())
    lists = load_lists(folder, partial)
    reserved = load_reserved_variables(folder, partial)
    if not partial:
        check_imports_exist(folder)
    header = folder.load("header_operations")
    lhs_codes = list(header.lhs_operations) + list(
        header.global_lhs_operations)
    current = Build(lists, None)
    try:
        current.state = BuildState(make_references(current), lhs_codes,
                                   warnings, header.lhs_operations)
        for name in read_starting_globals(sources_dir, partial):
            current.state.globals.append(name, 1)
        count_global_assignments(current, reserved)
        outputs = build_files(current)
        id_files = {kind.id_file: id_file_text(current, kind)
                    for kind in KINDS if kind.id_file and kind.key in lists}
    except (IndexError, TypeError) as error:
        # A record too short or of the wrong shape for a field that the
        # writers do not check one by one.
        raise BuildError("a record is malformed: %s: %s"
                         % (type(error).__name__, error))
    compare_id_files(folder, id_files, current.state.warn)
    write_folder(export_dir, outputs)
    if id_dir is not None:
        write_folder(id_dir, {name + ".py": text
                              for name, text in id_files.items()})
    return warnings


def write_folder(folder, contents):
    os.makedirs(folder, exist_ok=True)
    for name, data in contents.items():
        with open(os.path.join(folder, name), "wb") as f:
            f.write(data)


def main(argv):
    parser = argparse.ArgumentParser(
        description="Compiles Module System sources the way the build does.")
    parser.add_argument("sources_dir")
    parser.add_argument("export_dir")
    parser.add_argument("--id-dir", help="where the ID_*.py files go "
                        "(default: a temporary folder, removed afterwards)")
    parser.add_argument("--partial", action="store_true",
                        help="build only the module files that are there")
    args = parser.parse_args(argv)
    id_dir = args.id_dir or tempfile.mkdtemp(prefix="build_model_ids_")
    try:
        warnings = build(args.sources_dir, args.export_dir, id_dir,
                         args.partial)
    except BuildError as error:
        print("build_model: error: %s" % error, file=sys.stderr)
        return 1
    finally:
        if not args.id_dir:
            shutil.rmtree(id_dir, ignore_errors=True)
    for warning in warnings:
        print("build_model: warning: %s" % warning, file=sys.stderr)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
