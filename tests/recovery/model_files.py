"""One writer per compiled file: each takes the build (the loaded lists and
the shared state) and returns the file's bytes, with "\\n" line ends.

The writers run in build order (build_model.STEPS), because the statement
blocks that they compile fill the globals and the quick strings in that
order.
"""
from model_statements import compile_block
from model_text import (BuildError, as_int, as_text, blanks, fmt_d, fmt_f,
                        id_rule, raw, spaces)

DEFAULT_FACTION_COLOUR = 0xAAAAAA
MAX_SKINS = 16
SKINS_KEPT = 15
TEMPLATE_SLOTS = 6
INVENTORY_PAIRS = 64
TROOP_FIELDS = 16
PASSAGE_EXIT = 100000
BEARING_FACTOR = 3.1415926 / 180.0
BUILTIN_DIALOG_STATES = [
    b"start", b"party_encounter", b"prisoner_liberated", b"enemy_defeated",
    b"party_relieved", b"event_triggered", b"close_window", b"trade",
    b"exchange_members", b"trade_prisoners", b"buy_mercenaries",
    b"view_char", b"training", b"member_chat", b"prisoner_chat",
]


def where(kind, position):
    return "%s record %d" % (kind, position)


def fields(record, minimum, kind, position):
    """The record as a sequence of at least `minimum` fields."""
    if not isinstance(record, (tuple, list)):
        raise BuildError("%s is not a tuple or list: %r"
                         % (where(kind, position), record))
    if len(record) < minimum:
        raise BuildError("%s has %d fields; it needs %d"
                         % (where(kind, position), len(record), minimum))
    return record


def sequence(value, what):
    if not isinstance(value, (tuple, list)):
        raise BuildError("%s must be a list, not %r" % (what, value))
    return value


def joined(pieces):
    return b"".join(pieces)


def trigger_list(triggers, build, what):
    """STL: the trigger count and a line end, per trigger "%f " (interval)
    and its block and a line end, then one more line end."""
    triggers = sequence(triggers, what)
    out = [b"%d\n" % len(triggers)]
    for number, trigger in enumerate(triggers):
        name = "%s trigger %d" % (what, number)
        trigger = sequence(trigger, name)
        if len(trigger) < 2:
            raise BuildError("%s needs an interval and a block" % name)
        out.append(fmt_f(trigger[0], name) + b" "
                   + compile_block(trigger[1], build.state, name) + b"\n")
    out.append(b"\n")
    return joined(out)


# --- strings.txt, skills.txt, music.txt -----------------------------------

def write_strings(build):
    records = build.lists["strings"]
    out = [b"stringsfile version 1\n", b"%d\n" % len(records)]
    for position, record in enumerate(records):
        record = fields(record, 2, "strings", position)
        out.append(b"str_%s %s\n" % (raw(record[0]), spaces(record[1])))
    return joined(out)


def write_skills(build):
    records = build.lists["skills"]
    out = [b"%d\n" % len(records)]
    for position, record in enumerate(records):
        record = fields(record, 5, "skills", position)
        out.append(b"skl_%s %s " % (raw(record[0]), blanks(record[1])))
        out.append(b"%s %s %s\n" % (fmt_d(record[2]), fmt_d(record[3]),
                                    spaces(record[4])))
    return joined(out)


def write_music(build):
    records = build.lists["music"]
    out = [b"%d\n" % len(records)]
    for position, record in enumerate(records):
        record = fields(record, 4, "music", position)
        flags = as_int(record[2], "track flags")
        continuing = as_int(record[3], "track continue flags")
        out.append(b"%s %d %d\n" % (raw(record[1]), flags,
                                    flags | continuing))
    return joined(out)


# --- actions.txt -----------------------------------------------------------

def distinct_actions(records):
    """(the records that compile, {position in the source: position in the
    file}): a record whose name an earlier record has is dropped, and its
    position points at that earlier one."""
    kept = []
    first = {}
    positions = []
    for position, record in enumerate(records):
        record = fields(record, 3, "animations", position)
        name = raw(record[0])
        if name not in first:
            first[name] = len(kept)
            kept.append(record)
        positions.append(first[name])
    return kept, positions


def write_actions(build):
    records = build.lists["animations"]
    for position, record in enumerate(records):
        if not isinstance(record, list):
            raise BuildError("%s must be a list: the step overwrites its "
                             "name" % where("animations", position))
    kept, _ = distinct_actions(records)
    out = [b"%d\n" % len(kept)]
    for record in kept:
        what = "animation %r" % record[0]
        sequences = record[3:]
        out.append(b" %s %s %s " % (raw(record[0]), fmt_d(record[1]),
                                    fmt_d(record[2])))
        out.append(b" %d\n" % len(sequences))
        for sequence_ in sequences:
            sequence_ = sequence(sequence_, what + " sequence")
            if len(sequence_) < 5:
                raise BuildError("%s: a sequence needs 5 fields" % what)
            out.append(b"  %s %s %s %s %s " % (
                fmt_f(sequence_[0]), raw(sequence_[1]), fmt_d(sequence_[2]),
                fmt_d(sequence_[3]), fmt_d(sequence_[4])))
            out.append(fmt_d(sequence_[5]) + b" " if len(sequence_) > 5
                       else b"0 ")
            if len(sequence_) > 6:
                triple = sequence_[6]
                if not isinstance(triple, tuple) or len(triple) != 3:
                    raise BuildError("%s: element 7 must be a tuple of "
                                     "three numbers" % what)
                out.append(b"%s %s %s  " % tuple(fmt_f(v) for v in triple))
            else:
                out.append(b"0.0 0.0 0.0 ")
            out.append(fmt_f(sequence_[7]) + b" \n" if len(sequence_) > 7
                       else b"0.0 \n")
    return joined(out)


# --- meshes.txt, sounds.txt ------------------------------------------------

def write_meshes(build):
    records = build.lists["meshes"]
    out = [b"%d\n" % len(records)]
    for position, record in enumerate(records):
        record = fields(record, 12, "meshes", position)
        out.append(b"mesh_%s %s %s " % (raw(record[0]), fmt_d(record[1]),
                                        blanks(record[2])))
        out.append(b" ".join(fmt_f(value) for value in record[3:12]) + b"\n")
    return joined(out)


def sound_samples(records):
    """(sample table [(file name, flags)], per sound [(table position,
    variant)]): every distinct file name in order of first use, with the
    flags of the first sound that uses it."""
    table = []
    first = {}
    sounds = []
    for position, record in enumerate(records):
        record = fields(record, 3, "sounds", position)
        samples = record[2]
        if not isinstance(samples, list):
            raise BuildError("%s: the samples must be a list: the step "
                             "rewrites them" % where("sounds", position))
        entries = []
        for sample in samples:
            if isinstance(sample, list):
                if len(sample) < 2:
                    raise BuildError("%s: sample %r needs a file name and a "
                                     "variant" % (where("sounds", position),
                                                  sample))
                name, variant = raw(sample[0]), sample[1]
            elif isinstance(sample, bytes):
                name, variant = sample, 0
            else:
                raise BuildError("%s: sample %r must be a file name or a "
                                 "list" % (where("sounds", position), sample))
            if name not in first:
                first[name] = len(table)
                table.append((name, record[1]))
            entries.append((first[name], variant))
        sounds.append(entries)
    return table, sounds


def write_sounds(build):
    records = build.lists["sounds"]
    table, sounds = sound_samples(records)
    out = [b"soundsfile version 3\n", b"%d\n" % len(table)]
    for name, flags in table:
        out.append(b" %s %s\n" % (name, fmt_d(flags)))
    out.append(b"%d\n" % len(records))
    for record, entries in zip(records, sounds):
        out.append(b"snd_%s %s %d " % (raw(record[0]), fmt_d(record[1]),
                                       len(entries)))
        for position, variant in entries:
            out.append(b"%d %s " % (position, fmt_d(variant)))
        out.append(b"\n")
    return joined(out)


# --- skins.txt -------------------------------------------------------------

def write_skins(build):
    records = build.lists["skins"]
    if len(records) > MAX_SKINS:
        build.state.warn("module_skins.py has %d skins: only the first %d "
                         "compile" % (len(records), SKINS_KEPT))
        records = records[:SKINS_KEPT]
    out = [b"skins_file version 1\n", b"%d\n" % len(records)]
    for position, record in enumerate(records):
        record = fields(record, 15, "skins", position)
        what = where("skins", position)
        keys = sequence(record[6], what + " face keys")
        hairs = sequence(record[7], what + " hair meshes")
        beards = sequence(record[8], what + " beard meshes")
        hair_textures = sequence(record[9], what + " hair textures")
        beard_textures = sequence(record[10], what + " beard textures")
        faces = sequence(record[11], what + " face textures")
        voices = sequence(record[12], what + " voices")
        blood_1 = record[15] if len(record) > 15 else 0
        blood_2 = record[16] if len(record) > 16 else 0
        constraints = record[17] if len(record) > 17 else []
        out.append(b"%s %s\n" % (raw(record[0]), fmt_d(record[1])))
        out.append(b" %s %s %s\n" % (raw(record[2]), raw(record[3]),
                                     raw(record[4])))
        out.append(b" %s %d " % (raw(record[5]), len(keys)))
        for key in keys:
            key = sequence(key, what + " face key")
            out.append(b"skinkey_%s %s %s %s %s %s " % (
                id_rule(key[4]), fmt_d(key[0]), fmt_d(key[1]),
                fmt_f(key[2]), fmt_f(key[3]), spaces(key[4])))
        out.append(b"\n%d\n" % len(hairs))
        out.extend(b" %s " % raw(name) for name in hairs)
        out.append(b"\n %d\n" % len(beards))
        out.extend(b"  %s\n" % raw(name) for name in beards)
        out.append(b"\n")
        for textures in (hair_textures, beard_textures):
            out.append(b" %d " % len(textures))
            out.extend(b" %s " % raw(name) for name in textures)
            out.append(b"\n")
        out.append(b" %d " % len(faces))
        for face in faces:
            face = sequence(face, what + " face texture")
            materials = sequence(face[2], what + " hair materials")
            colours = sequence(face[3] if len(face) > 3 else [],
                               what + " hair colours")
            out.append(b" %s %s %d %d " % (raw(face[0]), fmt_d(face[1]),
                                           len(materials), len(colours)))
            out.extend(b" %s " % spaces(name) for name in materials)
            out.extend(b" %s " % fmt_d(colour) for colour in colours)
        out.append(b"\n")
        out.append(b" %d " % len(voices))
        for voice in voices:
            voice = sequence(voice, what + " voice")
            out.append(b" %s %s " % (fmt_d(voice[0]), raw(voice[1])))
        out.append(b"\n")
        out.append(b" %s %s " % (raw(record[13]), fmt_f(record[14])))
        out.append(b"\n%s %s\n" % (fmt_d(blood_1), fmt_d(blood_2)))
        constraints = sequence(constraints, what + " constraints")
        out.append(b"%d\n" % len(constraints))
        for constraint in constraints:
            constraint = sequence(constraint, what + " constraint")
            terms = constraint[2:]
            out.append(b"\n%s %s %d " % (fmt_f(constraint[0]),
                                         fmt_d(constraint[1]), len(terms)))
            for term in terms:
                term = sequence(term, what + " constraint term")
                out.append(b" %s %s" % (fmt_f(term[0]), fmt_d(term[1])))
        out.append(b"\n")
    return joined(out)


# --- map_icons.txt, factions.txt -------------------------------------------

def write_map_icons(build):
    records = build.lists["map_icons"]
    out = [b"map_icons_file version 1\n", b"%d\n" % len(records)]
    for position, record in enumerate(records):
        record = fields(record, 5, "map_icons", position)
        out.append(b"%s %s %s %s %s " % (raw(record[0]), fmt_d(record[1]),
                                         raw(record[2]), fmt_f(record[3]),
                                         fmt_d(record[4])))
        if len(record) >= 8:
            out.append(b"%s %s %s " % tuple(fmt_f(v) for v in record[5:8]))
        else:
            out.append(b"0 0 0 ")
        # Only these two lengths carry triggers; 7 fields or 10 and more
        # lose them.
        triggers = {6: 5, 9: 8}.get(len(record))
        out.append(trigger_list(record[triggers] if triggers else [], build,
                                where("map_icons", position)))
        out.append(b"\n")
    return joined(out)


def faction_relations(records, build):
    """The relation matrix: each faction's own cell its coherence, each
    listed relation both cells, later entries over earlier ones. Targets
    match ids exactly, and the last faction with the id wins."""
    size = len(records)
    matrix = [[0.0] * size for _ in range(size)]
    last = {}
    for position, record in enumerate(records):
        record = fields(record, 5, "factions", position)
        last[raw(record[0])] = position
    for position, record in enumerate(records):
        matrix[position][position] = record[3]
        for relation in sequence(record[4], where("factions", position)):
            relation = sequence(relation, where("factions", position))
            target = last.get(as_text(relation[0], "a relation target"))
            if target is None:
                build.state.warn("faction %r: unknown relation target %r is "
                                 "skipped" % (record[0], relation[0]))
                continue
            matrix[position][target] = relation[1]
            matrix[target][position] = relation[1]
    return matrix


def write_factions(build):
    records = build.lists["factions"]
    matrix = faction_relations(records, build)
    out = [b"factionsfile version 1\n", b"%d\n" % len(records)]
    for position, record in enumerate(records):
        colour = record[6] if len(record) == 7 else DEFAULT_FACTION_COLOUR
        ranks = sequence(record[5], where("factions", position)) \
            if len(record) > 5 else []
        out.append(b"fac_%s %s %s %s \n" % (id_rule(record[0]),
                                            blanks(record[1]),
                                            fmt_d(record[2]), fmt_d(colour)))
        out.extend(b" %s " % fmt_f(value) for value in matrix[position])
        out.append(b"\n")
        out.append(b"%d " % len(ranks))
        out.extend(b" %s " % blanks(rank) for rank in ranks)
    return joined(out)


# --- item_kinds1.txt -------------------------------------------------------

def item_stat_fields(stats):
    """The thirteen numbers printed from an item's packed stats, from
    abundance to swing damage, in file order."""
    def bits(first, width):
        return (stats >> first) & ((1 << width) - 1)

    abundance = bits(110, 8) or 100
    return [
        fmt_f(bits(24, 8) / 4.0), b"%d" % abundance,
        b"%d" % bits(0, 8), b"%d" % bits(8, 8), b"%d" % bits(16, 8),
        b"%d" % bits(32, 8), b"%d" % bits(40, 16), b"%d" % bits(80, 8),
        b"%d" % bits(90, 10), b"%d" % bits(70, 10), b"%d" % bits(100, 8),
        b"%d" % bits(60, 10), b"%d" % bits(50, 10),
    ]


def write_items(build):
    records = build.lists["items"]
    out = [b"itemsfile version 3\n", b"%d\n" % len(records)]
    for position, record in enumerate(records):
        record = fields(record, 8, "items", position)
        what = where("items", position)
        name = blanks(record[1])
        meshes = sequence(record[2], what + " meshes")
        out.append(b" itm_%s %s %s %d " % (id_rule(record[0]), name, name,
                                           len(meshes)))
        for mesh in meshes:
            mesh = sequence(mesh, what + " mesh")
            out.append(b" %s %s " % (raw(mesh[0]), fmt_d(mesh[1])))
        numbers = [fmt_d(record[3]), fmt_d(record[4]), fmt_d(record[5]),
                   fmt_d(record[7])]
        numbers += item_stat_fields(as_int(record[6], what + " stats"))
        out.append(b" " + b" ".join(numbers) + b"\n")
        factions = sequence(record[9], what + " factions") \
            if len(record) > 9 else None
        out.append(b" %d\n" % (len(factions) if factions else 0))
        if factions is not None:
            out.extend(b" %s" % fmt_d(faction) for faction in factions)
            out.append(b"\n")
        out.append(trigger_list(record[8] if len(record) > 8 else [], build,
                                what))
    return joined(out)


# --- scenes.txt, troops.txt ------------------------------------------------

def first_positions(ids):
    first = {}
    for position, record_id in enumerate(ids):
        first.setdefault(record_id, position)
    return first


def write_scenes(build):
    records = build.lists["scenes"]
    scene_ids = first_positions(raw(fields(r, 10, "scenes", p)[0])
                                for p, r in enumerate(records))
    troop_ids = first_positions(build.ids("troops"))
    out = [b"scenesfile version 1\n", b" %d\n" % len(records)]
    for position, record in enumerate(records):
        what = where("scenes", position)
        low = sequence(record[4], what + " minimum corner")
        high = sequence(record[5], what + " maximum corner")
        out.append(b"scn_%s %s %s %s %s %s %s %s %s %s %s " % (
            id_rule(record[0]), blanks(record[0]), fmt_d(record[1]),
            raw(record[2]), raw(record[3]), fmt_f(low[0]), fmt_f(low[1]),
            fmt_f(high[0]), fmt_f(high[1]), fmt_f(record[6]),
            raw(record[7])))
        passages = sequence(record[8], what + " passages")
        out.append(b"\n  %d " % len(passages))
        for passage in passages:
            passage = as_text(passage, what + " passage")
            if passage == b"":
                number = 0
            elif passage == b"exit":
                number = PASSAGE_EXIT
            elif passage in scene_ids:
                number = scene_ids[passage]
            else:
                raise BuildError("%s: passage %r names no scene; the build "
                                 "stops here" % (what, passage))
            out.append(b" %d " % number)
        chests = sequence(record[9], what + " chest troops")
        out.append(b"\n  %d " % len(chests))
        for chest in chests:
            chest = as_text(chest, what + " chest troop")
            if chest not in troop_ids:
                build.state.warn("%s: chest troop %r is unknown and written "
                                 "as 0" % (what, chest))
            out.append(b" %d " % troop_ids.get(chest, 0))
        out.append(b"\n")
        out.append(b" %s " % raw(record[10]) if len(record) > 10 else b" 0 ")
        out.append(b"\n")
    return joined(out)


def padded_troop(record, position):
    record = fields(record, 11, "troops", position)
    if len(record) < TROOP_FIELDS:
        if not isinstance(record, list):
            raise BuildError("%s has %d fields and is no list: the step "
                             "pads it in place" % (where("troops", position),
                                                   len(record)))
        record = record + [0] * (TROOP_FIELDS - len(record))
    return record


def words(value, count, width):
    """`count` words of `width` bits, the lowest first."""
    mask = (1 << width) - 1
    return [(value >> (width * k)) & mask for k in range(count)]


def write_troops(build):
    records = build.lists["troops"]
    out = [b"troopsfile version 2\n", b"%d " % len(records)]
    for position, record in enumerate(records):
        record = padded_troop(record, position)
        what = where("troops", position)
        out.append(b"\ntrp_%s %s %s %s %s %s %s %s %s %s\n  " % (
            id_rule(record[0]), blanks(record[1]), blanks(record[2]),
            blanks(as_text(record[13], what + " image")), fmt_d(record[3]),
            fmt_d(record[4]), fmt_d(record[5]), fmt_d(record[6]),
            fmt_d(record[14]), fmt_d(record[15])))
        inventory = sequence(record[7], what + " inventory")
        out.extend(b"%s 0 " % fmt_d(item) for item in inventory)
        out.extend(b"-1 0 " for _ in range(INVENTORY_PAIRS - len(inventory)))
        out.append(b"\n ")
        attributes = as_int(record[8], what + " attributes")
        out.append(b" %d %d %d %d %d\n" % (
            attributes & 0xFF, (attributes >> 8) & 0xFF,
            (attributes >> 16) & 0xFF, (attributes >> 24) & 0xFF,
            (attributes >> 32) & 0xFF))
        proficiencies = words(as_int(record[9], what + " proficiencies"),
                              7, 10)
        out.append(b"".join(b" %d" % p for p in proficiencies) + b"\n")
        skills = words(as_int(record[10], what + " skills"), 6, 32)
        out.append(b"".join(b"%d " % w for w in skills) + b"\n  ")
        faces = []
        for face in (record[11], record[12]):
            faces.extend(reversed(words(as_int(face, what + " face code"),
                                        4, 64)))
        out.append(b"".join(b"%d " % w for w in faces) + b"\n")
    return joined(out)


# --- particle_systems.txt, scene_props.txt, tableau_materials.txt ----------

def write_particle_systems(build):
    records = build.lists["particle_systems"]
    out = [b"particle_systemsfile version 1\n", b"%d\n" % len(records)]
    for position, record in enumerate(records):
        record = fields(record, 22, "particle_systems", position)
        what = where("particle_systems", position)
        out.append(b"psys_%s %s %s  " % (raw(record[0]), fmt_d(record[1]),
                                         raw(record[2])))
        out.append(b"%s %s %s %s %s %s \n" % (
            fmt_d(record[3]), fmt_f(record[4]), fmt_f(record[5]),
            fmt_f(record[6]), fmt_f(record[7]), fmt_f(record[8])))
        for first in range(9, 19, 2):
            key_1 = sequence(record[first], what + " key")
            key_2 = sequence(record[first + 1], what + " key")
            out.append(b"%s %s   %s %s\n" % (fmt_f(key_1[0]), fmt_f(key_1[1]),
                                             fmt_f(key_2[0]), fmt_f(key_2[1])))
        box = sequence(record[19], what + " emit box")
        velocity = sequence(record[20], what + " emit velocity")
        out.append(b"%s %s %s   %s %s %s   %s \n" % (
            fmt_f(box[0]), fmt_f(box[1]), fmt_f(box[2]), fmt_f(velocity[0]),
            fmt_f(velocity[1]), fmt_f(velocity[2]), fmt_f(record[21])))
        out.append(fmt_f(record[22]) + b" " if len(record) > 22 else b"0.0 ")
        out.append(fmt_f(record[23]) + b" " if len(record) > 23 else b"0.0 ")
        out.append(b"\n")
    return joined(out)


def write_scene_props(build):
    records = build.lists["scene_props"]
    out = [b"scene_propsfile version 1\n", b" %d\n" % len(records)]
    for position, record in enumerate(records):
        record = fields(record, 5, "scene_props", position)
        flags = as_int(record[1], "scene prop flags")
        out.append(b"spr_%s %d %d %s %s " % (raw(record[0]), flags,
                                             (flags >> 20) & 0xFF,
                                             raw(record[2]), raw(record[3])))
        out.append(trigger_list(record[4], build,
                                where("scene_props", position)))
        out.append(b"\n")
    return joined(out)


def write_tableau_materials(build):
    records = build.lists["tableau_materials"]
    out = [b"%d\n" % len(records)]
    for position, record in enumerate(records):
        record = fields(record, 10, "tableau_materials", position)
        out.append(b"tab_%s %s %s " % (raw(record[0]), fmt_d(record[1]),
                                       raw(record[2])))
        out.append(b" ".join(fmt_d(value) for value in record[3:9]))
        out.append(compile_block(record[9], build.state,
                                 where("tableau_materials", position)) + b"\n")
    return joined(out)


# --- presentations.txt, party_templates.txt, parties.txt -------------------

def write_presentations(build):
    records = build.lists["presentations"]
    out = [b"presentationsfile version 1\n", b" %d\n" % len(records)]
    for position, record in enumerate(records):
        record = fields(record, 4, "presentations", position)
        out.append(b"prsnt_%s %s %s " % (raw(record[0]), fmt_d(record[1]),
                                         fmt_d(record[2])))
        out.append(trigger_list(record[3], build,
                                where("presentations", position)))
        out.append(b"\n")
    return joined(out)


def write_party_templates(build):
    records = build.lists["party_templates"]
    out = [b"partytemplatesfile version 1\n", b"%d\n" % len(records)]
    for position, record in enumerate(records):
        record = fields(record, 7, "party_templates", position)
        what = where("party_templates", position)
        out.append(b"pt_%s %s %s %s %s %s " % (
            id_rule(record[0]), blanks(record[1]), fmt_d(record[2]),
            fmt_d(record[3]), fmt_d(record[4]), fmt_d(record[5])))
        members = sequence(record[6], what + " members")
        if len(members) > TEMPLATE_SLOTS:
            build.state.warn("%s has %d members: only the first %d compile"
                             % (what, len(members), TEMPLATE_SLOTS))
            members = members[:TEMPLATE_SLOTS]
        for slot in range(TEMPLATE_SLOTS):
            member = members[slot] if slot < len(members) else None
            if not member:
                out.append(b"-1 ")
                continue
            member = sequence(member, what + " member")
            out.append(b"%s %s %s " % (fmt_d(member[0]), fmt_d(member[1]),
                                       fmt_d(member[2])))
            out.append(fmt_d(member[3]) + b" " if len(member) > 3 else b"0 ")
        out.append(b"\n")
    return joined(out)


def party_reference(value, build, what):
    """A party's menu or AI target: a number as it is; a text id looked up
    like a statement reference (ignoring case, first match), -1 when it
    names nothing."""
    if not isinstance(value, bytes):
        return fmt_d(value, what)
    found = build.state.references.find(value)
    if found is None:
        build.state.warn("%s: %r names nothing and is written as -1"
                         % (what, value))
        return b"-1"
    return b"%d" % found[1]


def write_parties(build):
    records = build.lists["parties"]
    out = [b"partiesfile version 1\n",
           b"%d %d\n" % (len(records), len(records))]
    for position, record in enumerate(records):
        record = fields(record, 11, "parties", position)
        what = where("parties", position)
        location = record[9]
        if not isinstance(location, tuple) or len(location) != 2:
            raise BuildError("%s: the location must be a tuple (x, y)" % what)
        menu = party_reference(record[3], build, what + " menu")
        target = party_reference(record[8], build, what + " AI target")
        out.append(b" 1 %d %d " % (position, position))
        out.append(b"p_%s %s %s " % (id_rule(record[0]), blanks(record[1]),
                                     fmt_d(record[2])))
        out.append(menu + b" ")
        personality = fmt_d(record[6])
        out.append(b"%s %s %s %s %s " % (fmt_d(record[4]), fmt_d(record[5]),
                                         personality, personality,
                                         fmt_d(record[7])))
        out.append(b"%s %s " % (target, target))
        x, y = fmt_f(location[0]), fmt_f(location[1])
        out.append(b"%s %s %s %s %s %s 0.0 " % (x, y, x, y, x, y))
        members = sequence(record[10], what + " members")
        out.append(b"%d " % len(members))
        for member in members:
            member = sequence(member, what + " member")
            out.append(b"%s %s 0 %s " % (fmt_d(member[0]), fmt_d(member[1]),
                                         fmt_d(member[2])))
        bearing = record[11] if len(record) > 11 else 0
        fmt_f(bearing, what + " bearing")
        out.append(b"\n%s\n" % fmt_f(BEARING_FACTOR * bearing))
    return joined(out)


# --- quests.txt, info_pages.txt --------------------------------------------

def write_quests(build):
    records = build.lists["quests"]
    out = [b"questsfile version 1\n", b"%d\n" % len(records)]
    for position, record in enumerate(records):
        record = fields(record, 4, "quests", position)
        out.append(b"qst_%s %s %s " % (raw(record[0]), spaces(record[1]),
                                       fmt_d(record[2])))
        out.append(b"%s " % spaces(record[3]) + b"\n")
    return joined(out)


def write_info_pages(build):
    records = build.lists["info_pages"]
    out = [b"infopagesfile version 1\n", b"%d\n" % len(records)]
    for position, record in enumerate(records):
        record = fields(record, 3, "info_pages", position)
        out.append(b"ip_%s %s %s\n" % (raw(record[0]), spaces(record[1]),
                                       spaces(record[2])))
    return joined(out)


# --- scripts.txt, mission_templates.txt, menus.txt -------------------------

def write_scripts(build):
    records = build.lists["scripts"]
    out = [b"scriptsfile version 1\n", b"%d\n" % len(records)]
    for position, record in enumerate(records):
        record = fields(record, 2, "scripts", position)
        out.append(b"%s -1\n" % raw(record[0]))
        out.append(compile_block(record[1], build.state,
                                 where("scripts", position)) + b"\n")
    return joined(out)


def trigger_line(trigger, build, what):
    """One trigger of triggers.txt or of a mission template: its three
    timings with %f, its conditions and its consequences."""
    trigger = sequence(trigger, what)
    if len(trigger) < 5:
        raise BuildError("%s needs 5 fields" % what)
    return (b"%s %s %s" % (fmt_f(trigger[0]), fmt_f(trigger[1]),
                           fmt_f(trigger[2]))
            + compile_block(trigger[3], build.state, what + " conditions")
            + compile_block(trigger[4], build.state, what + " consequences")
            + b"\n")


def write_mission_templates(build):
    records = build.lists["mission_templates"]
    out = [b"missionsfile version 1\n", b" %d\n" % len(records)]
    for position, record in enumerate(records):
        record = fields(record, 6, "mission_templates", position)
        what = where("mission_templates", position)
        name = raw(record[0])
        out.append(b"mst_%s %s %s  %s\n" % (name, name, fmt_d(record[1]),
                                            fmt_d(record[2])))
        out.append(b"%s \n" % spaces(record[3]))
        out.append(b"\n")
        spawns = sequence(record[4], what + " spawn records")
        out.append(b"%d " % len(spawns))
        for spawn in spawns:
            spawn = sequence(spawn, what + " spawn record")
            if len(spawn) < 6:
                raise BuildError("%s: a spawn record needs 6 fields" % what)
            extras = sequence(spawn[5], what + " spawn record list")
            out.append(b" ".join(fmt_d(value) for value in spawn[:5])
                       + b" %d " % len(extras))
            out.extend(b"%s " % fmt_d(value) for value in extras)
            out.append(b"\n")
        triggers = sequence(record[5], what + " triggers")
        out.append(b"%d\n" % len(triggers))
        for number, trigger in enumerate(triggers):
            out.append(trigger_line(trigger, build,
                                    "%s trigger %d" % (what, number)))
        out.append(b"\n")
    return joined(out)


def write_menus(build):
    records = build.lists["game_menus"]
    out = [b"menusfile version 1\n", b" %d\n" % len(records)]
    for position, record in enumerate(records):
        record = fields(record, 6, "game_menus", position)
        what = where("game_menus", position)
        options = sequence(record[5], what + " options")
        out.append(b"menu_%s %s %s %s" % (raw(record[0]), fmt_d(record[1]),
                                          spaces(record[2]), raw(record[3])))
        out.append(compile_block(record[4], build.state, what))
        out.append(b"%d\n" % len(options))
        for number, option in enumerate(options):
            option_what = "%s option %d" % (what, number)
            option = sequence(option, option_what)
            if len(option) < 4:
                raise BuildError("%s needs 4 fields" % option_what)
            out.append(b" mno_%s " % raw(option[0]))
            out.append(compile_block(option[1], build.state,
                                     option_what + " conditions"))
            out.append(b" %s " % spaces(option[2]))
            out.append(compile_block(option[3], build.state,
                                     option_what + " consequences"))
            out.append(b" %s " % (raw(option[4]) if len(option) > 4 else b"."))
        out.append(b"\n")
    return joined(out)


# --- simple_triggers.txt, triggers.txt, conversation.txt, postfx.txt -------

def write_simple_triggers(build):
    records = build.lists["simple_triggers"]
    out = [b"simple_triggers_file version 1\n", b"%d\n" % len(records)]
    for position, record in enumerate(records):
        what = where("simple_triggers", position)
        record = fields(record, 2, "simple_triggers", position)
        out.append(fmt_f(record[0], what) + b" "
                   + compile_block(record[1], build.state, what) + b"\n")
    return joined(out)


def write_triggers(build):
    records = build.lists["triggers"]
    out = [b"triggersfile version 1\n", b"%d\n" % len(records)]
    for position, record in enumerate(records):
        out.append(trigger_line(record, build, where("triggers", position)))
    return joined(out)


def dialog_states(records):
    """The state list: the built-in states, then each end state in line
    order when first seen."""
    states = list(BUILTIN_DIALOG_STATES)
    for position, record in enumerate(records):
        record = fields(record, 6, "dialogs", position)
        end = raw(record[4])
        if end not in states:
            states.append(end)
    return states


def dialog_ids(records):
    """Each line's id: "dlga_" + start + ":" + end under the id rule. A
    repeated id gets "_2", "_3", ... (the first free one) appended."""
    ids = []
    taken = set()
    for record in records:
        base = b"dlga_" + id_rule(raw(record[1]) + b":" + raw(record[4]))
        line_id = base
        number = 2
        while line_id in taken:
            line_id = b"%s_%d" % (base, number)
            number += 1
        taken.add(line_id)
        ids.append(line_id)
    return ids


def write_conversation(build):
    records = build.lists["dialogs"]
    states = dialog_states(records)
    numbers = first_positions(states)
    out = [b"dialogsfile version 2\n", b"%d\n" % len(records)]
    for position, (record, line_id) in enumerate(zip(records,
                                                     dialog_ids(records))):
        what = where("dialogs", position)
        start = raw(record[1])
        if start not in numbers:
            build.state.warn("%s: start state %r is no state; -1 is written"
                             % (what, start))
        text = spaces(record[3]) or b"NO_TEXT"
        voice = raw(record[6]) if len(record) > 6 else b"NO_VOICEOVER"
        out.append(b"%s %s %d " % (line_id, fmt_d(record[0]),
                                   numbers.get(start, -1)))
        out.append(compile_block(record[2], build.state, what + " conditions"))
        out.append(b"%s " % text)
        out.append(b" %d " % numbers[raw(record[4])])
        out.append(compile_block(record[5], build.state,
                                 what + " consequences"))
        out.append(b"%s " % voice)
        out.append(b"\n")
    return joined(out)


def write_postfx(build):
    records = build.lists["postfx"]
    out = [b"postfx_paramsfile version 1\n", b"%d\n" % len(records)]
    for position, record in enumerate(records):
        record = fields(record, 6, "postfx", position)
        what = where("postfx", position)
        out.append(b"pfx_%s %s %s" % (raw(record[0]), fmt_d(record[1]),
                                      fmt_d(record[2])))
        for group in record[3:6]:
            group = sequence(group, what + " parameters")
            if len(group) != 4:
                raise BuildError("%s: a parameter group needs 4 floats" % what)
            out.append(b"  " + b" ".join(fmt_f(v) for v in group))
        out.append(b"\n")
    return joined(out)
