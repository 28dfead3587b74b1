"""Stand-ins for the Module System's header modules.

The sources star-import header_* modules. The model serves each one from a
namespace built here: the operation codes and trigger interval names come
from the tool's own tables (src/tables), so the model and the tool name the
same codes; the assignment lists come from assignment_operations.py, the
model's own copy of the header's lists; the few other names are the ones
the written sources use. A
header without a namespace of its own gets the union of all of them, so that
no import fails for a header the model does not know.
"""
import os
import re

import assignment_operations

REPOSITORY = os.path.dirname(os.path.dirname(os.path.dirname(
    os.path.abspath(__file__))))
OPERATION_TABLE = os.path.join(REPOSITORY, "src", "tables",
                               "operation_names.cpp")
INTERVAL_TABLE = os.path.join(REPOSITORY, "src", "tables", "name_tables.cpp")

# A row is {code, "name"}, in the operation table maybe with a third
# column (the assignment flag, which the model does not read).
_ROW = re.compile(r'\{\s*(-?\d+)\s*,\s*"([A-Za-z_][A-Za-z0-9_]*)"\s*'
                  r'(?:,\s*[A-Za-z_][A-Za-z0-9_]*\s*)?\}')

NEG = 0x80000000
THIS_OR_NEXT = 0x40000000

# Operand tags, bits 56 to 63 of an operand.
TAG_REGISTER = 1
TAG_VARIABLE = 2
TAG_QUICK_STRING = 22
TAG_LOCAL = 17
TAG_SHIFT = 56

# Every tag by the kind of value it marks; header_common offers them as
# opmask_<kind>.
OPERAND_TAGS = [
    ("register", 1), ("variable", 2), ("string", 3), ("item", 4),
    ("troop", 5), ("faction", 6), ("quest", 7), ("party_tpl", 8),
    ("party", 9), ("scene", 10), ("mission_tpl", 11), ("menu", 12),
    ("script", 13), ("particle_sys", 14), ("scene_prop", 15), ("sound", 16),
    ("local_variable", 17), ("map_icon", 18), ("skill", 19), ("mesh", 20),
    ("presentation", 21), ("quick_string", 22), ("track", 23),
    ("tableau", 24), ("animation", 25),
]

# Item stats: (helper, first bit, width). Hit points and swing damage share
# bits 50 to 55, as the compiled files show.
ITEM_STAT_WINDOWS = [
    ("head_armor", 0, 8), ("body_armor", 8, 8), ("leg_armor", 16, 8),
    ("difficulty", 32, 8), ("hit_points", 40, 16), ("spd_rtng", 80, 8),
    ("shoot_speed", 90, 10), ("weapon_length", 70, 10), ("max_ammo", 100, 8),
    ("abundance", 110, 8),
]
WEIGHT_WINDOW = (24, 8)
SWING_WINDOW = (50, 10)
THRUST_WINDOW = (60, 10)


def read_table_rows(path):
    """The `{code, "name"}` rows of a C++ table, as (code, name) pairs in
    file order. A table that cannot be read stops the model."""
    with open(path, encoding="utf-8") as f:
        text = f.read()
    return [(int(code), name) for code, name in _ROW.findall(text)]


def operation_codes():
    """Every operation name of the tool's table with its code."""
    return {name: code for code, name in read_table_rows(OPERATION_TABLE)}


def trigger_interval_names():
    """Every ti_ name of the tool's table with its value."""
    return {name: code for code, name in read_table_rows(INTERVAL_TABLE)
            if name.startswith("ti_")}


def _window(first, width):
    mask = (1 << width) - 1

    def helper(value):
        return (int(value) & mask) << first
    return helper


def _damage(window):
    first, width = window
    mask = (1 << width) - 1

    def helper(amount, damage_type):
        return ((int(amount) & 0xFF | int(damage_type) << 8) & mask) << first
    return helper


def _weight(value):
    first, width = WEIGHT_WINDOW
    return (int(value * 4) & ((1 << width) - 1)) << first


def _other(partner):
    return partner << 20


def header_common_names():
    names = {"reg%d" % n: (TAG_REGISTER << TAG_SHIFT) | n for n in range(64)}
    names["reg65"] = (TAG_REGISTER << TAG_SHIFT) | 65
    for kind, tag in OPERAND_TAGS:
        names["opmask_" + kind] = tag << TAG_SHIFT
    names["opmask_quest_index"] = 7 << TAG_SHIFT
    return names


def header_operations_names(codes):
    names = dict(codes)
    names["neg"] = NEG
    names["this_or_next"] = THIS_OR_NEXT
    names["lhs_operations"] = list(assignment_operations.LHS_OPERATIONS)
    names["global_lhs_operations"] = list(
        assignment_operations.GLOBAL_LHS_OPERATIONS)
    return names


def header_dialogs_names():
    return {
        "anyone": 0xFFF, "plyr": 0x10000, "party_tpl": 0x20000,
        "auto_proceed": 0x40000, "multi_line": 0x80000,
        "repeat_for_factions": 0x1000, "repeat_for_parties": 0x2000,
        "repeat_for_troops": 0x3000, "repeat_for_100": 0x4000,
        "repeat_for_1000": 0x5000, "other": _other,
    }


def header_items_names():
    names = header_common_names()
    for helper, first, width in ITEM_STAT_WINDOWS:
        names[helper] = _window(first, width)
    names["weight"] = _weight
    names["swing_damage"] = _damage(SWING_WINDOW)
    names["thrust_damage"] = _damage(THRUST_WINDOW)
    names["itp_merchandise"] = 0x1  # marking merchandise changes no output
    return names


def header_namespaces():
    """{header module name: its names}, and under the key None the union
    that every other header_* module gets."""
    codes = operation_codes()
    headers = {
        "header_common": header_common_names(),
        "header_operations": header_operations_names(codes),
        "header_triggers": trigger_interval_names(),
        "header_dialogs": header_dialogs_names(),
        "header_items": header_items_names(),
    }
    union = {}
    for names in headers.values():
        union.update(names)
    headers[None] = union
    return headers
