"""Stand-ins for the Module System's header modules.

The sources star-import header_* modules. Each header is served its own
names and nothing else, as the game maker's header defines them:

- the numeric names of data/header_names/header_constants.tsv, in
  definition order (an integer, or a float where the header binds one);
- the bindings of header_constants_extra.tsv: the operation aliases and
  flags, the operation names that share a code, the names a second header
  defines again, and the names bound to a one-element tuple;
- the helper functions below, written from the formulas of
  data/header_names/helpers.md;
- header_operations: the operation codes of the tool's own table
  (src/tables/operation_names.cpp), so that the model and the tool name
  the same codes, and the assignment lists of assignment_operations.py;
- header_triggers: the ti_ names of the tool's table (name_tables.cpp)
  where the data lacks one.

A header does not hand on the names of the headers it imports: a source
gets only the names of the headers it imports itself, so a name that none
of them defines fails the build. A header the data does not know is no
module at all.
"""
import os
import re

import assignment_operations
from model_text import BuildError

REPOSITORY = os.path.dirname(os.path.dirname(os.path.dirname(
    os.path.abspath(__file__))))
NAMES_DIR = os.path.join(REPOSITORY, "data", "header_names")
CONSTANTS_TABLE = os.path.join(NAMES_DIR, "header_constants.tsv")
EXTRA_TABLE = os.path.join(NAMES_DIR, "header_constants_extra.tsv")
OPERATION_TABLE = os.path.join(REPOSITORY, "src", "tables",
                               "operation_names.cpp")
INTERVAL_TABLE = os.path.join(REPOSITORY, "src", "tables", "name_tables.cpp")

# A row is {code, "name"}, in the operation table maybe with a third
# column (the assignment flag, which the model does not read).
_ROW = re.compile(r'\{\s*(-?\d+)\s*,\s*"([A-Za-z_][A-Za-z0-9_]*)"\s*'
                  r'(?:,\s*[A-Za-z_][A-Za-z0-9_]*\s*)?\}')
_INTEGER = re.compile(r"^-?[0-9]+$")
_FLOAT = re.compile(r"^-?[0-9]+\.[0-9]+$")

# Operand tags, bits 56 to 63 of an operand.
TAG_REGISTER = 1
TAG_VARIABLE = 2
TAG_QUICK_STRING = 22
TAG_LOCAL = 17
TAG_SHIFT = 56

# The headers' bignum, 2^126: helpers OR it into their argument before
# masking, so it survives only where no mask follows.
BIGNUM = 1 << 126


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


def _number(text, where):
    if _INTEGER.match(text):
        return int(text)
    if _FLOAT.match(text):
        return float(text)
    raise BuildError("%s: %r is no number" % (where, text))


def _tsv_rows(path, columns):
    """The rows of a tab-separated table under its heading `columns`.
    Another heading or a short row stops the model: the tables are the
    repository's own, and a changed one must be read anew."""
    with open(path, encoding="utf-8") as f:
        lines = f.read().split("\n")
    name = os.path.basename(path)
    if lines[0].split("\t") != columns:
        raise BuildError("%s: the heading is not %s" % (name,
                                                        "\t".join(columns)))
    rows = []
    for number, line in enumerate(lines[1:], start=2):
        if not line:
            continue
        row = line.split("\t")
        if len(row) < len(columns):
            raise BuildError("%s line %d: %d fields" % (name, number,
                                                        len(row)))
        rows.append(row)
    return rows


def read_header_constants():
    """{header: {name: value}} of header_constants.tsv, in definition
    order."""
    headers = {}
    for header, name, value in _tsv_rows(CONSTANTS_TABLE,
                                         ["header", "name", "value"]):
        headers.setdefault(header, {})[name] = _number(
            value, "header_constants.tsv %s" % name)
    return headers


def add_extra_constants(headers):
    """Adds the bindings of header_constants_extra.tsv to `headers`. A name
    bound twice in one header keeps its final value, which is the one that
    header_constants.tsv holds already."""
    columns = ["kind", "header", "name", "value", "note"]
    for kind, header, name, value, _ in _tsv_rows(EXTRA_TABLE, columns):
        value = _number(value, "header_constants_extra.tsv %s" % name)
        names = headers.setdefault(header, {})
        if kind in ("op_alias", "op_flag", "op_same_code", "duplicate"):
            names[name] = value
        elif kind == "tuple":
            # The header binds these with a trailing comma: OR-ing two of
            # them fails, as it does in the build.
            names[name] = (value,)
        elif kind != "rebound":
            raise BuildError("header_constants_extra.tsv: unknown kind %r"
                             % kind)


# --- the helper functions, by header ---------------------------------------
# Each is the header's formula over its bit window. Arguments are not
# converted: a float where the header masks an integer fails as it does in
# the build.

def reg(n):
    if n < 0:
        # The header reports the number and then calls a function that it
        # does not define, which stops the build.
        raise NameError("reg(%d): a register number cannot be negative" % n)
    return (TAG_REGISTER << TAG_SHIFT) | n


def _find_first(records, record_id, same):
    for position, record in enumerate(records):
        if same(record[0], record_id):
            return position
    return -1


def find_object(objects, object_id):
    return _find_first(objects, object_id,
                       lambda a, b: a.lower() == b.lower())


def _exactly(a, b):
    return a == b


def find_troop(troops, troop_id):
    return _find_first(troops, troop_id, _exactly)


def find_faction(factions, faction_id):
    return _find_first(factions, faction_id, _exactly)


def find_string(strings, string_id):
    return _find_first(strings, string_id, _exactly)


def head_armor(x):
    return x & 0xff


def body_armor(x):
    return (x & 0xff) << 8


def leg_armor(x):
    return (x & 0xff) << 16


def weight(w):
    # Quarter kilos, truncated: 1.3 is 1.25.
    return (int(4.0 * w) & 0xff) << 24


def difficulty(x):
    return (x & 0xff) << 32


def hit_points(x):
    # Bits 40 to 55: the upper six overlap the swing damage.
    return (x & 0xffff) << 40


def swing_damage(damage, damage_type):
    return ((damage_type << 8 | (damage & 0xff)) & 0x3ff) << 50


def thrust_damage(damage, damage_type):
    return ((damage_type << 8 | (damage & 0xff)) & 0x3ff) << 60


def weapon_length(x):
    return (x & 0x3ff) << 70


def spd_rtng(x):
    return (x & 0xff) << 80


def shoot_speed(x):
    return (x & 0x3ff) << 90


def max_ammo(x):
    return (x & 0xff) << 100


def abundance(x):
    return (x & 0xff) << 110


def custom_kill_info(x):
    # Bits 56 to 58 of the item flags, not of the stats.
    return (x & 7) << 56


def horse_speed(x):
    return shoot_speed(x)


def horse_maneuver(x):
    return spd_rtng(x)


def horse_charge(x):
    return thrust_damage(x, 0)


def horse_scale(x):
    return weapon_length(x)


def food_quality(x):
    return head_armor(x)


def accuracy(x):
    return leg_armor(x)


def shield_width(x):
    return weapon_length(x)


def shield_height(x):
    return shoot_speed(x)


def _bits(y, first, width):
    return (y >> first) & ((1 << width) - 1)


def get_weight(y):
    return 0.25 * _bits(y, 24, 8)


def get_abundance(y):
    # An empty window reads as the default, 100.
    return _bits(y, 110, 8) or 100


def get_head_armor(y):
    return _bits(y, 0, 8)


def get_body_armor(y):
    return _bits(y, 8, 8)


def get_leg_armor(y):
    return _bits(y, 16, 8)


def get_difficulty(y):
    return _bits(y, 32, 8)


def get_hit_points(y):
    return _bits(y, 40, 16)


def get_swing_damage(y):
    return _bits(y, 50, 10)


def get_thrust_damage(y):
    return _bits(y, 60, 10)


def get_weapon_length(y):
    return _bits(y, 70, 10)


def get_speed_rating(y):
    return _bits(y, 80, 8)


def get_missile_speed(y):
    return _bits(y, 90, 10)


def get_max_ammo(y):
    return _bits(y, 100, 8)


def level(v):
    # Clamped, not wrapped; bignum's bit lands at bit 158, which the troops
    # step does not read.
    return (BIGNUM | min(v, 255)) << 32


def _proficiency(k):
    def helper(x):
        return (x & 0x3ff) << (10 * k)
    return helper


PROFICIENCIES = ["wp_one_handed", "wp_two_handed", "wp_polearm",
                 "wp_archery", "wp_crossbow", "wp_throwing", "wp_firearm"]


def entry(n):
    return (n << 16) & 0xff0000


def max_player_rating(r):
    return ((100 - r) << 8) & 0xff00


def menu_text_color(c):
    return c << 32


def other(t):
    return t << 20


def xsize(n):
    return (n & 1023) << 12


def ysize(n):
    return (n & 1023) << 22


def carries_goods(x):
    return ((BIGNUM | x) << 48) & 0xff000000000000


def carries_gold(x):
    # The header's helper refers to big_num, which no header defines: every
    # call fails with a NameError.
    return ((big_num | min(max(x, 0), 10000) // 20) << 56)  # noqa: F821


def spr_hit_points(x):
    return (x & 0xff) << 20


def spr_use_time(x):
    return (x & 0xff) << 28


def get_spr_hit_points(y):
    return _bits(y, 20, 8)


def get_spr_use_time(y):
    return _bits(y, 28, 8)


def acf_anim_length(x):
    return (x << 24) & 0xff000000


def get_byte(f):
    if f == 0.0:
        return 0
    return min(max(int(f * 255), 1), 255)


def pack2f(a, b):
    return get_byte(b) << 8 | get_byte(a)


def pack4f(a, b, c, d):
    return (get_byte(d) << 24 | get_byte(c) << 16 | get_byte(b) << 8
            | get_byte(a))


def ti_val(x):
    return x


def helper_functions():
    """{header: {name: function}} of every helper the model offers."""
    troops = {name: _proficiency(k) for k, name in enumerate(PROFICIENCIES)}
    troops.update(level=level, entry=entry, find_troop=find_troop)
    items = {function.__name__: function for function in (
        head_armor, body_armor, leg_armor, weight, difficulty, hit_points,
        swing_damage, thrust_damage, weapon_length, spd_rtng, shoot_speed,
        max_ammo, abundance, custom_kill_info, horse_speed, horse_maneuver,
        horse_charge, horse_scale, food_quality, accuracy, shield_width,
        shield_height, get_weight, get_abundance, get_head_armor,
        get_body_armor, get_leg_armor, get_difficulty, get_hit_points,
        get_swing_damage, get_thrust_damage, get_weapon_length,
        get_speed_rating, get_missile_speed, get_max_ammo)}
    return {
        "header_common": {"reg": reg, "find_object": find_object},
        "header_items": items,
        "header_troops": troops,
        "header_factions": {"max_player_rating": max_player_rating,
                            "find_faction": find_faction},
        "header_game_menus": {"menu_text_color": menu_text_color},
        "header_dialogs": {"other": other},
        "header_mission_templates": {"xsize": xsize, "ysize": ysize},
        "header_parties": {"carries_goods": carries_goods,
                           "carries_gold": carries_gold},
        "header_scene_props": {"spr_hit_points": spr_hit_points,
                               "spr_use_time": spr_use_time,
                               "get_spr_hit_points": get_spr_hit_points,
                               "get_spr_use_time": get_spr_use_time},
        "header_animations": {"acf_anim_length": acf_anim_length,
                              "get_byte": get_byte, "pack2f": pack2f,
                              "pack4f": pack4f},
        "header_triggers": {"ti_val": ti_val},
        "header_strings": {"find_string": find_string},
    }


def header_namespaces():
    """{header module name: its names}, for every header the model knows."""
    headers = read_header_constants()
    add_extra_constants(headers)
    operations = headers.setdefault("header_operations", {})
    for name, code in operation_codes().items():
        operations.setdefault(name, code)
    operations["lhs_operations"] = list(assignment_operations.LHS_OPERATIONS)
    operations["global_lhs_operations"] = list(
        assignment_operations.GLOBAL_LHS_OPERATIONS)
    triggers = headers.setdefault("header_triggers", {})
    for name, value in trigger_interval_names().items():
        triggers.setdefault(name, value)
    for header, functions in helper_functions().items():
        headers.setdefault(header, {}).update(functions)
    return headers
