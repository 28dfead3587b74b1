#!/usr/bin/env python3
"""Writes a large synthetic mod folder for the benchmark.

Usage: generate.py OUT_DIR [MEGABYTES]   (default 50)
       generate.py --unrelated OUT_DIR LINES

The folder holds every module file of the tool (scripts.txt, triggers.txt,
mission_templates.txt, conversation.txt, menus.txt, strings.txt, troops.txt,
variables.txt) with the shapes of real compiled files: long script blocks
with nested try blocks and every operand kind, thousands of dialog lines,
menus with options, troops, mission templates with spawn records and
triggers. The object files of one line or a few per record (meshes.txt,
music.txt, particle_systems.txt, quests.txt, info_pages.txt, postfx.txt),
the object files with statements (scene_props.txt, tableau_materials.txt,
presentations.txt, simple_triggers.txt), the object files that refer to
others (sounds.txt, factions.txt, party_templates.txt, parties.txt,
item_kinds1.txt, map_icons.txt, scenes.txt, actions.txt, skins.txt) are
there with the layouts and record counts of real ones. Every reference
names a record that exists, so the run prints no reports. The names files
that the readable mode reads (quick_strings.txt, skills.txt, ...) are there
too, a few per cent of the size; every named operand kind finds its name.
The inputs of the merge mode
(conversation_old.txt, conversation_new.txt, dialogs.csv) are a synthetic
update of conversation.txt and its translation. The output is the same for
the same size on every run and every machine; its size without the merge
inputs is within a few per cent of MEGABYTES.

With --unrelated, writes only the merge inputs, two conversation files of
LINES lines that have no line in common and a csv for the old one.
"""
import os
import random
import re
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))

# Shares of the whole size, roughly those of a large mod.
SHARES = {"scripts": 0.44, "conversation": 0.20, "troops": 0.10,
          "mission_templates": 0.09, "menus": 0.08, "triggers": 0.05,
          "strings": 0.04}

TRY_BEGIN, TRY_END, ELSE_TRY, TRY_FOR_RANGE = 4, 3, 5, 6
NEG, THIS_OR_NEXT = 0x80000000, 0x40000000
CONDITION_CODES = [30, 31, 32, 33]  # ge, eq, gt, is_between


def operation_codes():
    path = os.path.join(ROOT, "src", "tables", "operation_names.cpp")
    with open(path) as f:
        codes = [int(c) for c in re.findall(r"\{(\d+), \"", f.read())]
    return [c for c in codes if c not in (TRY_BEGIN, TRY_END, ELSE_TRY)]


class Mod:
    """The record counts that references may name, and the random source."""

    def __init__(self, scale):
        self.rng = random.Random(20240917)
        self.codes = operation_codes()
        self.strings = max(10, int(9000 * scale))
        self.troops = max(10, int(2400 * scale))
        self.templates = max(2, int(100 * scale))
        self.menus = max(2, int(500 * scale))
        self.scripts = max(2, int(2600 * scale))
        self.scene_props = max(2, int(1500 * scale))
        self.tableaus = max(2, int(120 * scale))
        self.presentations = max(2, int(150 * scale))
        self.simple_triggers = max(2, int(200 * scale))
        # Entries of each names file (variables, quick strings, objects).
        self.names = max(10, int(2000 * scale))
        # The object files that mode 3 turns back into sources, with the
        # record counts of a large mod.
        self.sounds = max(10, int(900 * scale))
        self.factions = max(3, int(40 * scale))
        self.party_templates = max(2, int(250 * scale))
        self.parties = max(2, int(800 * scale))

    def operand(self):
        """One operand of any kind: a plain or negative number, or a tagged
        value (register, variable, string, item, troop, ..., local)."""
        rng = self.rng
        kind = rng.randrange(30)
        if kind == 0:
            return str(rng.randrange(0, 1000))
        if kind == 1:
            return str(-rng.randrange(1, 100000))
        if kind == 2:
            return str(rng.randrange(0, 1 << 40))
        tag = kind - 2  # 1 to 27: every tag, and one beyond the named ones
        index = {3: self.strings, 5: self.troops, 6: self.factions,
                 8: self.party_templates, 9: self.parties,
                 11: self.templates, 12: self.menus, 13: self.scripts,
                 15: self.scene_props, 16: self.sounds,
                 21: self.presentations, 24: self.tableaus}.get(tag, self.names)
        value = rng.randrange(index)
        if tag in (1, 17):
            value = rng.randrange(0, 64)
        return str((tag << 56) | value)

    def statement(self, code=None):
        rng = self.rng
        if code is None:
            if rng.random() < 0.2:
                code = rng.choice(CONDITION_CODES)
                if rng.random() < 0.3:
                    code |= NEG
                if rng.random() < 0.2:
                    code |= THIS_OR_NEXT
            else:
                code = rng.choice(self.codes)
        count = rng.choice((0, 1, 1, 2, 2, 2, 3, 3, 4, 5))
        operands = [self.operand() for _ in range(count)]
        return " ".join([str(code), str(count)] + operands)

    def block(self, statements, depth=0):
        """A block of about `statements` statements, as "count s1 s2 ...",
        with try blocks nested up to five deep."""
        out = []
        self._fill(out, statements, depth)
        return " ".join([str(len(out))] + out)

    def _fill(self, out, statements, depth):
        rng = self.rng
        while statements > 0:
            if depth < 5 and statements > 4 and rng.random() < 0.15:
                inner = rng.randrange(2, min(statements, 40) + 1)
                head = rng.random()
                if head < 0.2:
                    out.append(" ".join([str(TRY_FOR_RANGE), "3",
                                         self.operand(), "0", "10"]))
                else:
                    out.append("%d 0" % TRY_BEGIN)
                self._fill(out, inner // 2, depth + 1)
                if rng.random() < 0.4:
                    out.append("%d 0" % ELSE_TRY)
                self._fill(out, inner - inner // 2, depth + 1)
                out.append("%d 0" % TRY_END)
                statements -= inner + 2
            else:
                out.append(self.statement())
                statements -= 1

    def words(self, low, high):
        rng = self.rng
        letters = "abcdefghijklmnopqrstuvwxyz"
        return "_".join("".join(rng.choice(letters)
                                for _ in range(rng.randrange(2, 9)))
                        for _ in range(rng.randrange(low, high + 1)))

    def script_length(self):
        """Script lengths as real mods have them: mostly short, some of
        thousands of statements."""
        rng = self.rng
        r = rng.random()
        if r < 0.6:
            return rng.randrange(1, 30)
        if r < 0.95:
            return rng.randrange(30, 300)
        return rng.randrange(300, 3000)


def fill(path, header, budget, make_record):
    """Writes `header`, a format of the file's header and count lines, with
    the number of records, and then records from `make_record` until the file
    holds `budget` bytes; returns the number of records. The count is the
    records' own: the tool reads as many records as it says."""
    written = len(header)
    records = []
    while written < budget:
        record = make_record(len(records))
        records.append(record)
        written += len(record)
    with open(path, "w", newline="\n") as f:
        f.write(header % len(records))
        f.write("".join(records))
    return len(records)


def write_scripts(mod, path, budget):
    def record(i):
        # Scripts past the ones that references name keep their names unique.
        return "script_%d_%s -1\n %s \n" % (i, mod.words(1, 3),
                                           mod.block(mod.script_length()))
    return fill(path, "scriptsfile version 1\n %d\n", budget,
                record)


def write_triggers(mod, path, budget):
    rng = mod.rng

    def record(i):
        interval = rng.choice(("0.000000", "1.000000", "24.000000",
                               "0.500000", "100000000.000000", "-19.000000"))
        return "%s %s %s %s %s \n" % (
            interval, rng.choice(("0.000000", "2.000000")),
            rng.choice(("0.000000", "100000000.000000", "12.000000")),
            mod.block(rng.randrange(0, 8)),
            mod.block(rng.randrange(1, 60)))
    return fill(path, "triggersfile version 1\n%d\n", budget, record)


def write_mission_templates(mod, path, budget):
    rng = mod.rng

    def record(i):
        lines = ["mst_%d_%s %d_%s %d %d" % (i, mod.words(1, 2), i,
                                            mod.words(1, 2),
                                            rng.randrange(0, 1 << 20),
                                            rng.choice((-1, 8, 12))),
                 mod.words(2, 6), " "]
        spawns = rng.randrange(1, 40)
        for k in range(spawns):
            extras = [str(rng.randrange(0, 3000))
                      for _ in range(rng.randrange(0, 4))]
            values = " ".join([str(k), str(rng.randrange(0, 1 << 20)),
                               str(rng.randrange(0, 8)), str(rng.randrange(0, 64)),
                               str(rng.randrange(0, 8)), str(len(extras))]
                              + extras)
            lines.append(("%d " % spawns if k == 0 else "") + values + " ")
        triggers = rng.randrange(5, 40)
        lines.append("%d" % triggers)
        for _ in range(triggers):
            lines.append("%s 0.000000 %s %s %s " % (
                rng.choice(("0.000000", "1.000000", "-19.000000",
                            "-20.000000", "-25.000000", "-26.000000")),
                rng.choice(("0.000000", "100000000.000000")),
                mod.block(rng.randrange(0, 6)),
                mod.block(rng.randrange(1, 50))))
        return "\n".join(lines) + "\n"
    return fill(path, "missionsfile version 1\n %d\n", budget,
                record)


STATES = ["start", "close_window", "member_chat", "prisoner_chat",
          "event_triggered"] + ["state_%d" % i for i in range(3000)]


def dialog_line(dialog, number):
    """The compiled line of a dialog record, its id numbered `number`."""
    start, end, partner, conditions, text, consequences, voice = dialog
    return "dlga_%s:%s.%d %d %d %s %s %d %s %s \n" % (
        STATES[start], STATES[end], number, partner, start, conditions, text,
        end, consequences, voice)


def write_conversation(mod, path, budget):
    rng = mod.rng
    # The records, kept for the files of the merge mode.
    mod.dialogs = []

    def record(i):
        start = rng.randrange(len(STATES))
        end = rng.randrange(len(STATES))
        partner = rng.choice((0xFFF, 0xFFF | 0x10000, 0x20000 | 5,
                              rng.randrange(1, 2400), 0xFFF | 0x3000))
        voice = "NO_VOICEOVER" if rng.random() < 0.97 else mod.words(1, 2)
        dialog = (start, end, partner, mod.block(rng.randrange(0, 4)),
                  mod.words(3, 25), mod.block(rng.randrange(0, 6)), voice)
        mod.dialogs.append(dialog)
        return dialog_line(dialog, i)
    return fill(path, "dialogsfile version 2\n%d\n", budget, record)


def write_merge_files(mod, out):
    """The inputs of the merge mode: conversation_old.txt holds the dialogs
    of conversation.txt; conversation_new.txt a synthetic update of them,
    with one line in a hundred inserted, deleted or given a changed text, and
    a block of lines moved; every id is numbered by its line's position, so
    that every line after a change gets a new id. dialogs.csv holds a
    translation line for nineteen dialogs in twenty of the old file."""
    rng = random.Random(20240918)
    letters = "abcdefghijklmnopqrstuvwxyz"

    def words():
        return "_".join("".join(rng.choice(letters)
                                for _ in range(rng.randrange(2, 9)))
                        for _ in range(rng.randrange(3, 25)))

    old = mod.dialogs
    new = list(old)
    for _ in range(max(4, len(old) // 100)):
        at = rng.randrange(len(new))
        kind = rng.random()
        if kind < 0.35:
            new.insert(at, new[rng.randrange(len(new))][:4] + (words(),) +
                       new[at][5:])
        elif kind < 0.7:
            del new[at]
        else:
            new[at] = new[at][:4] + (words(),) + new[at][5:]
    size = min(40, len(new) // 4)
    at = rng.randrange(len(new) - size)
    block = new[at:at + size]
    del new[at:at + size]
    to = rng.randrange(len(new))
    new[to:to] = block

    for name, dialogs in (("conversation_old.txt", old),
                          ("conversation_new.txt", new)):
        with open(os.path.join(out, name), "w", newline="\n") as f:
            f.write("dialogsfile version 2\n%d\n" % len(dialogs))
            f.write("".join(dialog_line(d, i) for i, d in enumerate(dialogs)))
    with open(os.path.join(out, "dialogs.csv"), "w", newline="\n") as f:
        for i, dialog in enumerate(old):
            if rng.random() < 0.95:
                f.write("dlga_%s:%s.%d|%s\n" % (STATES[dialog[0]],
                                                STATES[dialog[1]], i,
                                                words().replace("_", " ")))


def write_unrelated_merge_files(out, lines):
    """Merge inputs whose two conversation files have no line in common:
    the search's worst case."""
    rng = random.Random(20240919)
    os.makedirs(out, exist_ok=True)
    for name in ("conversation_old.txt", "conversation_new.txt"):
        with open(os.path.join(out, name), "w", newline="\n") as f:
            f.write("dialogsfile version 2\n%d\n" % lines)
            for i in range(lines):
                f.write("dlga_%s_%d:close_window 4095 0 0 %s_%d 1 0 "
                        "NO_VOICEOVER \n" % (name[13:16], i,
                                              "%016x" % rng.getrandbits(64), i))
    with open(os.path.join(out, "dialogs.csv"), "w", newline="\n") as f:
        f.write("".join("dlga_old_%d:close_window|translation %d\n" % (i, i)
                        for i in range(lines)))


def write_menus(mod, path, budget):
    rng = mod.rng

    def record(i):
        options = rng.randrange(1, 12)
        menu = "menu_%d_%s %d %s none %s %d\n" % (
            i, mod.words(1, 2), rng.randrange(0, 1 << 12), mod.words(5, 40),
            mod.block(rng.randrange(0, 40)), options)
        pieces = []
        for k in range(options):
            pieces.append(" mno_%s_%d %s %s %s %s " % (
                mod.words(1, 2), k, mod.block(rng.randrange(0, 5)),
                mod.words(1, 6), mod.block(rng.randrange(0, 25)),
                "." if rng.random() < 0.8 else "door_%d" % k))
        return menu + "".join(pieces) + "\n"
    return fill(path, "menusfile version 1\n %d\n", budget, record)


def write_strings(mod, path, budget):
    return fill(path, "stringsfile version 1\n%d\n", budget,
                lambda i: "str_%d_%s %s\n" % (i, mod.words(1, 3),
                                              mod.words(2, 30)))


def write_troops(mod, path, budget):
    rng = mod.rng

    def record(i):
        slots = rng.randrange(0, 30)
        inventory = " ".join("%d 0" % rng.randrange(0, 900)
                             for _ in range(slots))
        inventory += " -1 0" * (64 - slots)
        upgrade1 = rng.randrange(0, mod.troops) if rng.random() < 0.4 else 0
        upgrade2 = rng.randrange(0, mod.troops) if upgrade1 and rng.random() < 0.5 else 0
        lines = [
            "trp_%d_%s %s %s %d %d %d %d %d %d %d " % (
                i, mod.words(1, 2), mod.words(1, 2), mod.words(1, 2),
                rng.randrange(0, 1 << 30), rng.randrange(0, 60),
                rng.randrange(0, 20), rng.randrange(0, 30),
                rng.randrange(0, 10), upgrade1, upgrade2),
            "  " + inventory,
            " %d %d %d %d %d" % tuple(rng.randrange(3, 40) for _ in range(5)),
            " " + " ".join(str(rng.randrange(0, 400)) for _ in range(7)),
            " " + " ".join(str(rng.randrange(0, 1 << 31)) for _ in range(6)),
            " " + " ".join(str(rng.randrange(0, 1 << 64)) for _ in range(8)),
        ]
        return "\n".join(lines) + "\n"
    return fill(path, "troopsfile version 2\n %d\n", budget,
                record)


def main():
    if sys.argv[1] == "--unrelated":
        write_unrelated_merge_files(sys.argv[2], int(sys.argv[3]))
        return
    out = sys.argv[1]
    megabytes = float(sys.argv[2]) if len(sys.argv) > 2 else 50.0
    total = int(megabytes * 1000 * 1000)
    mod = Mod(megabytes / 50.0)
    os.makedirs(out, exist_ok=True)
    writers = {"scripts": write_scripts, "conversation": write_conversation,
               "troops": write_troops,
               "mission_templates": write_mission_templates,
               "menus": write_menus, "triggers": write_triggers,
               "strings": write_strings}
    # Every reference must name a record: the tables that references index
    # get at least as many records as the operands use.
    minimum = {"scripts": mod.scripts, "troops": mod.troops,
               "mission_templates": mod.templates, "menus": mod.menus,
               "strings": mod.strings}
    for name, writer in writers.items():
        budget = int(total * SHARES[name])
        path = os.path.join(out, name + ".txt")
        count = writer(mod, path, budget)
        if count < minimum.get(name, 0):
            # Too few records for the references: top up with tiny ones.
            sys.exit("%s: %d records, references need %d; raise the size"
                     % (name, count, minimum[name]))
    write_names_files(mod, out)
    write_object_statement_files(mod, out)
    write_sounds(mod, os.path.join(out, "sounds.txt"))
    write_factions(mod, os.path.join(out, "factions.txt"))
    write_party_templates(mod, os.path.join(out, "party_templates.txt"))
    write_parties(mod, os.path.join(out, "parties.txt"))
    write_merge_files(mod, out)
    write_flat_objects(mod, out)
    write_item_objects(mod, out)
    write_scenes_actions_skins(mod, out)


# The names files of the readable mode: file, compiled prefix, token
# position of the identifier.
def write_names_files(mod, out):
    """The lists that name globals, quick strings and skills."""
    with open(os.path.join(out, "variables.txt"), "w", newline="\n") as f:
        f.write("".join("g_%d_%s\n" % (i, mod.words(1, 3))
                        for i in range(mod.names)))
    with open(os.path.join(out, "quick_strings.txt"), "w",
              newline="\n") as f:
        f.write("%d\n" % mod.names)
        f.write("".join("qstr_%d %s\n" % (i, mod.words(1, 12))
                        for i in range(mod.names)))
    # skills.txt with its own random source, as many skills as the operands
    # name.
    rng = random.Random(20240920)
    with open(os.path.join(out, "skills.txt"), "w", newline="\n") as f:
        f.write("%d\n" % mod.names)
        for i in range(mod.names):
            f.write("skl_%d_%s %s %d %d %s\n" % (
                i, mod.words(1, 2), mod.words(1, 2).capitalize(),
                rng.choice((0, 0x1, 0x12, 0x2)), rng.choice((10, 10, 5)),
                mod.words(2, 8)))


def fixed6(value):
    return "%f" % value


def write_flat_objects(mod, out):
    """The object files of one line (or a few) per record: meshes, music,
    particle systems, quests, info pages and postfx, with the shapes of real
    ones. Meshes, tracks, particle systems and quests are as many as the
    operands name; info pages and postfx entries are a few, as in real mods.
    Their own random source leaves the other files as they were."""
    rng = random.Random(20240918)
    words = mod.words
    count = mod.names
    few = max(3, count // 100)

    def angle():
        return rng.choice((0.0, 0.0, 90.0, -90.0, 180.0, rng.uniform(-180, 180)))

    with open(os.path.join(out, "meshes.txt"), "w", newline="\n") as f:
        f.write("%d\n" % count)
        for i in range(count):
            position = [rng.choice((0.0, 0.0, rng.uniform(-5, 5)))
                        for _ in range(3)]
            scale = [rng.choice((1.0, 1.0, rng.uniform(0.1, 3)))] * 3
            values = position + [angle() for _ in range(3)] + scale
            f.write("mesh_%d_%s %d %s %s\n" % (
                i, words(1, 3), rng.choice((0, 0, 1, 0x100)), words(1, 3),
                " ".join(fixed6(v) for v in values)))

    with open(os.path.join(out, "music.txt"), "w", newline="\n") as f:
        f.write("%d\n" % count)
        for i in range(count):
            flags = rng.randrange(0, 1 << 30) & 0x1000007F | 0x40
            more = rng.randrange(0, 1 << 10)
            name = words(1, 3) if rng.random() < 0.9 else words(2, 3).replace(
                "_", " ")
            f.write("%s.%s %d %d\n" % (name, rng.choice(("ogg", "mp3")),
                                       flags, flags | more))

    with open(os.path.join(out, "particle_systems.txt"), "w",
              newline="\n") as f:
        f.write("particle_systemsfile version 1\n%d\n" % count)
        for i in range(count):
            f.write("psys_%d_%s %d prt_%s  %d %s \n" % (
                i, words(1, 3), rng.randrange(0, 64), words(1, 2),
                rng.randrange(1, 500), " ".join(
                    fixed6(rng.uniform(-2, 20)) for _ in range(5))))
            for _ in range(5):
                f.write("%s %s   %s %s\n" % tuple(
                    fixed6(rng.random()) for _ in range(4)))
            f.write("%s %s %s   %s %s %s   %s \n" % tuple(
                fixed6(rng.uniform(0, 3)) for _ in range(7)))
            shape = rng.random()
            if shape < 0.5:
                f.write("0.0 0.0 \n")
            elif shape < 0.7:
                f.write("%s 0.0 \n" % fixed6(rng.uniform(-200, 200)))
            else:
                f.write("%s %s \n" % (fixed6(rng.uniform(-200, 200)),
                                      fixed6(rng.random())))

    with open(os.path.join(out, "quests.txt"), "w", newline="\n") as f:
        f.write("questsfile version 1\n%d\n" % count)
        for i in range(count):
            f.write("qst_%d_%s %s %d %s \n" % (
                i, words(1, 3), words(1, 4), rng.choice((0, 0, 1, 4, 5)),
                words(5, 40)))

    with open(os.path.join(out, "info_pages.txt"), "w", newline="\n") as f:
        f.write("infopagesfile version 1\n%d\n" % few)
        for i in range(few):
            f.write("ip_%d_%s %s %s\n" % (i, words(1, 2), words(1, 3),
                                          words(50, 400)))

    with open(os.path.join(out, "postfx.txt"), "w", newline="\n") as f:
        f.write("postfx_paramsfile version 1\n%d\n" % few)
        for i in range(few):
            groups = "".join("  " + " ".join(fixed6(rng.uniform(0, 10))
                                             for _ in range(4))
                             for _ in range(3))
            f.write("pfx_%d_%s %d %d%s\n" % (i, words(1, 2),
                                             rng.choice((0, 1, 2, 3)),
                                             rng.randrange(0, 4), groups))


def trigger_list(mod, triggers, intervals, length):
    """A simple trigger list: the count ends the record's line, then one
    line per trigger ("%f", two blanks, the block) and an empty line."""
    rng = mod.rng
    lines = ["%d\n" % triggers]
    for _ in range(triggers):
        lines.append("%s  %s \n" % (rng.choice(intervals),
                                    mod.block(length())))
    return "".join(lines) + "\n"


def write_object_statement_files(mod, out):
    """The object files whose records hold statements, as real ones are:
    most scene props without triggers and a few with use, hit and destroy
    triggers; tableaus of one drawing block each; presentations with a long
    load trigger and shorter run and event triggers; simple triggers at
    intervals of hours, of a second and of every frame."""
    rng = mod.rng
    with open(os.path.join(out, "scene_props.txt"), "w", newline="\n") as f:
        f.write("scene_propsfile version 1\n %d\n" % mod.scene_props)
        for i in range(mod.scene_props):
            flags = rng.choice((0, 0, 0x2000, 0x400000, 0x5400000 | 0x2000,
                                rng.randrange(0, 1 << 32)))
            triggers = rng.choice((0, 0, 0, 0, 1, 1, 2, 3))
            f.write("spr_%d_%s %d %d %s bo_%s " % (
                i, mod.words(1, 3), flags, (flags >> 20) & 0xFF,
                mod.words(1, 3), mod.words(1, 3)))
            f.write(trigger_list(mod, triggers,
                                 ("-40.000000", "-42.000000", "-43.000000",
                                  "-44.000000", "-47.000000"),
                                 lambda: rng.randrange(1, 40)))
            f.write("\n")
    with open(os.path.join(out, "tableau_materials.txt"), "w",
              newline="\n") as f:
        f.write("%d\n" % mod.tableaus)
        for i in range(mod.tableaus):
            width = rng.choice((128, 256, 512, 1024))
            f.write("tab_%d_%s %d tableau_mat_%s %d %d %d %d %d %d %s \n" % (
                i, mod.words(1, 3), rng.choice((0, 0, 1, 2)),
                mod.words(1, 2), width, width // rng.choice((1, 2)),
                rng.randrange(-100, 1), rng.randrange(-100, 1),
                rng.randrange(1, 201), rng.randrange(1, 201),
                mod.block(rng.randrange(3, 120))))
    with open(os.path.join(out, "presentations.txt"), "w",
              newline="\n") as f:
        f.write("presentationsfile version 1\n %d\n" % mod.presentations)
        for i in range(mod.presentations):
            f.write("prsnt_%d_%s %d %d " % (
                i, mod.words(1, 3), rng.choice((0, 0, 1, 2)),
                rng.randrange(0, mod.names)))
            f.write(trigger_list(mod, rng.randrange(1, 5),
                                 ("-60.000000", "-61.000000", "-62.000000",
                                  "-63.000000", "-64.000000"),
                                 lambda: mod.script_length()))
            f.write("\n")
    with open(os.path.join(out, "simple_triggers.txt"), "w",
              newline="\n") as f:
        f.write("simple_triggers_file version 1\n%d\n" % mod.simple_triggers)
        for _ in range(mod.simple_triggers):
            f.write("%s  %s \n" % (
                rng.choice(("0.000000", "0.100000", "1.000000", "24.000000",
                            "0.500000", "168.000000")),
                mod.block(rng.randrange(1, 100))))




def write_sounds(mod, path):
    """Sounds of one to four samples, mostly files of their own and now and
    then one that an earlier sound uses; the sample table is the one that
    the compiler derives (first use, flags of the first user)."""
    rng = mod.rng
    table, first = [], {}
    sounds = []
    for i in range(mod.sounds):
        flags = rng.choice((0, 0x1, 0x100, 0x1701, 0x10000, 0x40001))
        entries = []
        for _ in range(rng.choice((1, 1, 1, 2, 2, 3, 4))):
            if table and rng.random() < 0.15:
                name = rng.choice(table)[0]
            else:
                name = "%s_%d.%s" % (mod.words(1, 3), len(table),
                                     rng.choice(("wav", "ogg")))
            if name not in first:
                first[name] = len(table)
                table.append((name, flags))
            variant = rng.randrange(1, 9) if rng.random() < 0.1 else 0
            entries.append("%d %d " % (first[name], variant))
        sounds.append("snd_%d_%s %d %d %s\n" % (
            i, mod.words(1, 2), flags, len(entries), "".join(entries)))
    with open(path, "w", newline="\n") as f:
        f.write("soundsfile version 3\n%d\n" % len(table))
        f.write("".join(" %s %d\n" % entry for entry in table))
        f.write("%d\n" % len(sounds))
        f.write("".join(sounds))


def write_factions(mod, path):
    """A symmetric relation matrix with the coherence on its diagonal; most
    pairs neutral, as in real files, and no ranks."""
    rng = mod.rng
    n = mod.factions
    matrix = [[0.0] * n for _ in range(n)]
    for i in range(n):
        matrix[i][i] = rng.choice((0.0, 0.5, 1.0))
        for j in range(i + 1, n):
            if rng.random() < 0.3:
                value = rng.choice((-1.0, -0.5, -0.05, 0.1, 0.5))
                matrix[i][j] = matrix[j][i] = value
    with open(path, "w", newline="\n") as f:
        f.write("factionsfile version 1\n%d\n" % n)
        for i in range(n):
            if i > 0:
                f.write("0 ")
            f.write("fac_%d_%s %s %d %d \n" % (
                i, mod.words(1, 2), mod.words(1, 3), rng.randrange(0, 3),
                rng.choice((0xAAAAAA, rng.randrange(0, 1 << 24)))))
            f.write("".join(" %s " % fixed6(v) for v in matrix[i]) + "\n")
        f.write("0 ")


def write_party_templates(mod, path):
    rng = mod.rng
    with open(path, "w", newline="\n") as f:
        f.write("partytemplatesfile version 1\n%d\n" % mod.party_templates)
        for i in range(mod.party_templates):
            members = rng.randrange(0, 7)
            slots = []
            for _ in range(members):
                low = rng.randrange(0, 10)
                slots.append("%d %d %d %d " % (
                    rng.randrange(mod.troops), low, low + rng.randrange(0, 40),
                    rng.choice((0, 0, 0, 1))))
            slots.extend(["-1 "] * (6 - members))
            f.write("pt_%d_%s %s %d 0 %d %d %s\n" % (
                i, mod.words(1, 2), mod.words(1, 3), rng.randrange(0, 1 << 12),
                rng.randrange(mod.factions), rng.randrange(0, 256),
                "".join(slots)))


def write_parties(mod, path):
    """Towns, villages and spawned parties: a location with its two copies,
    a few member stacks, and a bearing of whole degrees or none."""
    rng = mod.rng
    with open(path, "w", newline="\n") as f:
        f.write("partiesfile version 1\n%d %d\n"
                % (mod.parties, mod.parties))
        for i in range(mod.parties):
            location = "%s %s" % (fixed6(rng.randrange(-20000, 20000) / 100.0),
                                  fixed6(rng.randrange(-20000, 20000) / 100.0))
            personality = rng.randrange(0, 256)
            target = rng.randrange(mod.parties) if rng.random() < 0.2 else 0
            members = ["%d %d 0 %d " % (rng.randrange(mod.troops),
                                        rng.randrange(1, 50),
                                        rng.choice((0, 0, 1)))
                       for _ in range(rng.randrange(0, 5))]
            bearing = rng.choice((0, 0, rng.randrange(0, 360)))
            f.write(" 1 %d %d p_%d_%s %s %d %d %d %d %d %d %d %d %d "
                    "%s %s %s 0.0 %d %s\n%s\n" % (
                        i, i, i, mod.words(1, 2), mod.words(1, 3),
                        rng.randrange(0, 1 << 30),
                        rng.randrange(mod.menus) if rng.random() < 0.3 else 0,
                        rng.randrange(mod.party_templates),
                        rng.randrange(mod.factions), personality, personality,
                        rng.randrange(0, 10), target, target,
                        location, location, location, len(members),
                        "".join(members),
                        fixed6(3.1415926 / 180.0 * bearing)))


def item_trigger(mod, rng, interval):
    """One trigger line of a simple trigger list: "%f ", a short block."""
    return "%f  %s \n" % (interval, mod.block(rng.randrange(1, 12)))


def write_item_objects(mod, out):
    """item_kinds1.txt and map_icons.txt with the shapes of real ones: items
    of one to three meshes (some names ending in a blank), packed stats
    whose hit points carry the swing damage's low bits, a few with
    merchandise factions or triggers; map icons with and without offsets,
    a few with triggers. As many of each as the operands name. Their own
    random source leaves the other files as they were."""
    rng = random.Random(20240919)
    words = mod.words
    count = mod.names

    with open(os.path.join(out, "item_kinds1.txt"), "w", newline="\n") as f:
        f.write("itemsfile version 3\n%d\n" % count)
        for i in range(count):
            name = words(1, 3)
            meshes = []
            for _ in range(rng.choice((1, 1, 1, 2, 2, 3))):
                mesh = words(1, 3)
                if rng.random() < 0.02:
                    mesh += " "
                meshes.append(" %s %d " % (mesh, rng.choice(
                    (0, 0, 0, 1 << 60, 3 << 60, rng.randrange(0, 1 << 62)))))
            swing = rng.choice((0, 0, rng.randrange(0, 60) |
                                rng.randrange(0, 3) << 8))
            thrust = rng.choice((0, 0, rng.randrange(0, 60) |
                                 rng.randrange(0, 3) << 8))
            hit_points = rng.choice((0, 0, 0, rng.randrange(0, 1024)))
            hit_points |= (swing & 0x3f) << 10
            stats = ["%f" % (rng.randrange(0, 256) / 4.0),
                     str(rng.choice((100, 100, 100, rng.randrange(1, 256))))]
            stats += [str(rng.choice((0, 0, rng.randrange(0, 256))))
                      for _ in range(4)]
            stats += [str(hit_points)]
            stats += [str(rng.choice((0, rng.randrange(0, 256)))),
                      str(rng.choice((0, rng.randrange(0, 1024)))),
                      str(rng.choice((0, rng.randrange(0, 1024)))),
                      str(rng.choice((0, rng.randrange(0, 256)))),
                      str(thrust), str(swing)]
            numbers = [rng.randrange(0, 1 << 40), rng.randrange(0, 1 << 30),
                       rng.randrange(0, 20000), rng.randrange(0, 1 << 20)]
            f.write(" itm_%d_%s %s %s %d %s %s\n" % (
                i, name, name, name, len(meshes), "".join(meshes),
                " ".join([str(n) for n in numbers] + stats)))
            if rng.random() < 0.1:
                factions = [rng.randrange(0, mod.factions)
                            for _ in range(rng.randrange(0, 6))]
                f.write(" %d\n%s\n" % (len(factions), "".join(
                    " %d" % faction for faction in factions)))
            else:
                f.write(" 0\n")
            triggers = rng.randrange(1, 3) if rng.random() < 0.03 else 0
            f.write("%d\n" % triggers)
            for _ in range(triggers):
                f.write(item_trigger(mod, rng, rng.choice((-50.0, 0.5, 1.0))))
            f.write("\n")

    with open(os.path.join(out, "map_icons.txt"), "w", newline="\n") as f:
        f.write("map_icons_file version 1\n%d\n" % count)
        for i in range(count):
            offsets = "0 0 0"
            if rng.random() < 0.3:
                offsets = " ".join("%f" % rng.choice(
                    (0.0, rng.uniform(-1, 3))) for _ in range(3))
            triggers = 1 if rng.random() < 0.05 else 0
            f.write("icon%d_%s %d map_%s %f %d %s %d\n" % (
                i, words(1, 2), rng.choice((0, 0, 1, 2)), words(1, 2),
                rng.choice((0.1, 0.15, 0.2, 0.35, 1.0)),
                rng.choice((0, 0, rng.randrange(0, mod.sounds))), offsets,
                triggers))
            for _ in range(triggers):
                f.write(item_trigger(mod, rng, rng.choice((-70.0, 1.0))))
            f.write("\n\n")


def write_scenes_actions_skins(mod, out):
    """scenes.txt, actions.txt and skins.txt with the shapes of real ones:
    scenes and actions as many as the operands name, passages and chest
    troops that name records that exist, actions of one to a dozen
    sequences with every tail, and a few skins with their dozens of face
    keys, hair meshes and textures. Their own random source leaves the
    other files as they were."""
    rng = random.Random(20240919)
    words = mod.words
    count = mod.names

    def fixed(low, high):
        return "%f" % rng.choice((0.0, 0.0, rng.uniform(low, high)))

    with open(os.path.join(out, "scenes.txt"), "w", newline="\n") as f:
        f.write("scenesfile version 1\n %d\n" % count)
        for i in range(count):
            source_id = "%s_%d_%s" % (rng.choice(("Town", "castle", "Village")),
                                      i, words(1, 2))
            size = rng.choice((100.0, 120.0, 240.0, rng.uniform(50, 400)))
            f.write("scn_%s %s %d %s %s %s %s %f %f %s 0x%048x \n" % (
                source_id.lower(), source_id, rng.choice((0, 0x100, 0x200, 1)),
                rng.choice(("none", "none", "sea_mesh")),
                rng.choice(("none", "bo_" + words(1, 2))),
                fixed(-100, 0), fixed(-100, 0), size, size, fixed(-5, 0),
                rng.getrandbits(190)))
            passages = [rng.choice((0, 100000, rng.randrange(1, count)))
                        for _ in range(rng.choice((0, 0, 1, 2, 4, 12)))]
            chests = [rng.randrange(0, mod.troops)
                      for _ in range(rng.choice((0, 0, 0, 1, 3)))]
            for values in (passages, chests):
                f.write("  %d %s\n" % (len(values), "".join(
                    " %d " % v for v in values)))
            f.write(" %s \n" % rng.choice(("0", "0", "outer_terrain_plain")))

    with open(os.path.join(out, "actions.txt"), "w", newline="\n") as f:
        f.write("%d\n" % count)
        for i in range(count):
            sequences = rng.choice((1, 1, 1, 2, 3, 5, 12))
            f.write(" anim_%d_%s %d %d  %d\n" % (
                i, words(1, 3), rng.randrange(0, 1 << 31),
                rng.choice((0, 0, 0x1000, rng.randrange(0, 1 << 24))),
                sequences))
            for _ in range(sequences):
                first = rng.randrange(0, 5000)
                f.write("  %f %s %d %d %d " % (
                    rng.uniform(0.1, 5), rng.choice(("anim_human", "anim_horse",
                                                     words(1, 2))),
                    first, first + rng.randrange(1, 200),
                    rng.randrange(0, 1 << 30)))
                shape = rng.random()
                if shape < 0.6:
                    f.write("%d 0.0 0.0 0.0 0.0 \n" % rng.choice(
                        (0, 0, rng.randrange(1, 1 << 20))))
                else:
                    blend = "%f" % rng.random() if shape < 0.8 else "0.0"
                    f.write("%d %s %s %s  %s \n" % (
                        rng.randrange(0, 1 << 20), fixed(-1, 1), fixed(-1, 1),
                        fixed(-1, 1), blend))

    with open(os.path.join(out, "skins.txt"), "w", newline="\n") as f:
        skins = min(16, 3 + count // 500)
        f.write("skins_file version 1\n%d\n" % skins)
        for i in range(skins):
            f.write("skin_%d_%s %d\n" % (i, words(1, 2), rng.choice((0, 1))))
            f.write(" %s %s %s\n" % tuple("%s_%d" % (part, i) for part in
                                          ("body", "calf_l", "hand_l")))
            keys = ["%s %s" % (words(1, 1).capitalize(), words(1, 1))
                    for _ in range(rng.randrange(15, 30))]
            f.write(" head_%d %d %s\n" % (i, len(keys), "".join(
                "skinkey_%s %d %d %f %f %s " % (
                    key.lower().replace(" ", "_"), rng.randrange(0, 300),
                    rng.randrange(0, 2), rng.uniform(-1, 1), rng.uniform(-1, 1),
                    key.replace(" ", "_")) for key in keys)))
            hairs = ["hair_%s" % words(1, 1) for _ in range(rng.randrange(5, 25))]
            f.write("%d\n%s\n" % (len(hairs), "".join(" %s " % h for h in hairs)))
            beards = ["beard_%s" % words(1, 1) for _ in range(rng.randrange(0, 20))]
            f.write(" %d\n%s\n" % (len(beards), "".join(
                "  %s\n" % b for b in beards)))
            for textures in range(2):
                names = ["tex_%s" % words(1, 1) for _ in range(rng.randrange(1, 6))]
                f.write(" %d %s\n" % (len(names), "".join(" %s " % n for n in names)))
            faces = rng.randrange(3, 12)
            f.write(" %d " % faces)
            for _ in range(faces):
                materials = ["hair_%s" % words(1, 1) for _ in range(rng.randrange(1, 5))]
                colours = [rng.randrange(0xff000000, 1 << 32)
                           for _ in range(rng.randrange(0, 5))]
                f.write(" face_%s %d %d %d %s%s" % (
                    words(1, 2), rng.randrange(0xff000000, 1 << 32),
                    len(materials), len(colours),
                    "".join(" %s " % m for m in materials),
                    "".join(" %d " % c for c in colours)))
            f.write("\n")
            voices = rng.randrange(2, 8)
            f.write(" %d %s\n" % (voices, "".join(
                " %d snd_%s " % (v, words(1, 2)) for v in range(voices))))
            f.write(" skel_%s %f \n%d %d\n" % (
                words(1, 1), rng.uniform(0.8, 1.2), rng.randrange(0, count),
                rng.randrange(0, count)))
            constraints = rng.randrange(0, 5)
            f.write("%d\n" % constraints)
            for _ in range(constraints):
                terms = rng.randrange(1, 4)
                f.write("\n%f %d %d %s" % (
                    rng.uniform(-1, 2), rng.choice((-2, -1, 1, 2)), terms,
                    "".join(" %f %d" % (rng.uniform(-1, 1),
                                        rng.randrange(0, len(keys)))
                            for _ in range(terms))))
            f.write("\n")


if __name__ == "__main__":
    main()
