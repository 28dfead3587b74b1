#!/usr/bin/env python3
"""Regenerates src/tables/header_names_table.inc from data/header_names/:
the headers' names (header_constants.tsv, with each name's family and kind
from families.tsv), the operation aliases and other facts of
header_constants_extra.tsv, and the operand roles of operand_roles.tsv.
Run it after changing the data; the tests fail while the committed table
differs from what the data gives.

    generate-header-names.py [--output FILE]   write the table (default: the
                                               committed one)
    generate-header-names.py --check FILE      generate into a temporary file
                                               and fail unless FILE is equal

The data is checked on the way: a name without a family, a family row that
no header defines, a float that is no whole number or a role that names no
family stops the script with a message, so that no table is written from
data that the tool's reading of it does not fit."""
import argparse
import csv
import filecmp
import os
import re
import sys
import tempfile

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
DATA = os.path.join(ROOT, "data", "header_names")
TABLE = os.path.join(ROOT, "src", "tables", "header_names_table.inc")

NAME_KINDS = {
    "flag": "kFlag", "enum": "kEnum", "mask": "kMask", "shift": "kShift",
    "compound": "kCompound", "register": "kRegister", "const": "kConst",
}
EXTRA_KINDS = {
    "op_alias": "kOperationAlias", "op_flag": "kOperationFlag",
    "op_same_code": "kSharedCode", "duplicate": "kDuplicate",
    "rebound": "kRebound", "tuple": "kTuple",
}
ROLE_KINDS = {
    "string_register": "kStringRegister",
    "position_register": "kPositionRegister",
}
IDENTIFIER = re.compile(r"^[A-Za-z_][A-Za-z0-9_]*$")


class DataError(Exception):
    pass


def read_tsv(name, columns):
    path = os.path.join(DATA, name)
    with open(path, encoding="utf-8", newline="") as f:
        rows = list(csv.reader(f, delimiter="\t", quoting=csv.QUOTE_NONE))
    if not rows or rows[0] != columns:
        raise DataError("%s: the columns are not %s" % (name, "\t".join(columns)))
    for number, row in enumerate(rows[1:], start=2):
        if len(row) != len(columns):
            raise DataError("%s line %d: %d columns, not %d"
                            % (name, number, len(row), len(columns)))
    return rows[1:]


def cpp_text(text):
    if any(ord(c) < 0x20 or ord(c) > 0x7E for c in text):
        raise DataError("a text outside printable ASCII: %r" % text)
    return '"%s"' % text.replace("\\", "\\\\").replace('"', '\\"')


def value_of(text, where):
    """The value kind and 64-bit value that the C++ table holds for a value
    text of the data: whole numbers that fit 64 bits as they are, negative
    ones and whole floats in two's complement, wider numbers only as text."""
    if re.fullmatch(r"-?[0-9]+", text):
        number = int(text)
        if number < 0:
            if number < -(1 << 63):
                raise DataError("%s: %s is below the 64-bit range" % (where, text))
            return "kNegative", number & ((1 << 64) - 1)
        if number >= 1 << 64:
            return "kWide", 0
        return "kWhole", number
    if re.fullmatch(r"-?[0-9]+\.[0-9]+", text):
        number = float(text)
        if number != int(number) or abs(number) >= 1 << 63:
            raise DataError("%s: the float %s is no whole 64-bit number" % (where, text))
        return "kFloat", int(number) & ((1 << 64) - 1)
    raise DataError("%s: %r is no number" % (where, text))


def load_names():
    constants = read_tsv("header_constants.tsv", ["header", "name", "value"])
    families = read_tsv("families.tsv",
                        ["family", "header", "name", "value", "kind", "field"])
    extras = read_tsv("header_constants_extra.tsv",
                      ["kind", "header", "name", "value", "note"])

    family_of = {}
    for family, header, name, value, kind, field in families:
        if name in family_of:
            raise DataError("families.tsv: %s is listed twice" % name)
        if kind not in NAME_KINDS:
            raise DataError("families.tsv: %s has the kind %r" % (name, kind))
        family_of[name] = (family, header, value, kind, field)
    tuples = {name: (header, value) for kind, header, name, value, _ in extras
              if kind == "tuple"}

    # Each header's names stay together in the data's order; the names bound
    # to one-element tuples have no position in it and follow their header's
    # numeric names.
    headers = []
    rows_of = {}
    seen = set()
    last_header = None
    for header, name, value in constants:
        if not IDENTIFIER.match(name) or not IDENTIFIER.match(header):
            raise DataError("header_constants.tsv: %r %r is no identifier" % (header, name))
        if name in seen:
            raise DataError("header_constants.tsv: %s is defined twice" % name)
        seen.add(name)
        if name not in family_of:
            raise DataError("families.tsv lacks %s" % name)
        family, family_header, family_value, kind, field = family_of[name]
        if (family_header, family_value) != (header, value):
            raise DataError("%s: families.tsv has %s %s, header_constants.tsv %s %s"
                            % (name, family_header, family_value, header, value))
        if header != last_header:
            if header in rows_of:
                raise DataError("header_constants.tsv: %s's names are not together" % header)
            headers.append(header)
            rows_of[header] = []
            last_header = header
        value_kind, number = value_of(value, name)
        rows_of[header].append((header, name, family, kind, value_kind, number, value, field))
    for name, (family, header, value, kind, field) in family_of.items():
        if name in seen:
            continue
        if tuples.get(name) != (header, value):
            raise DataError("families.tsv: %s is neither a header constant nor a tuple" % name)
        value_kind, number = value_of(value, name)
        if value_kind != "kWhole":
            raise DataError("%s: a tuple of %s" % (name, value))
        if header not in rows_of:
            headers.append(header)
            rows_of[header] = []
        rows_of[header].append((header, name, family, kind, "kTuple", number, value, field))
        seen.add(name)
    for name in tuples:
        if name not in family_of:
            raise DataError("families.tsv lacks the tuple %s" % name)

    rows = [row for header in headers for row in rows_of[header]]
    if len(rows) >= 1 << 16:
        raise DataError("more rows than 16-bit indexes hold")
    index_of = {row[1]: i for i, row in enumerate(rows)}

    extra_rows = []
    for kind, header, name, value, note in extras:
        if kind not in EXTRA_KINDS:
            raise DataError("header_constants_extra.tsv: the kind %r" % kind)
        value_kind, number = value_of(value, name)
        if value_kind != "kWhole":
            raise DataError("header_constants_extra.tsv: %s is %s" % (name, value))
        other = ""
        if kind == "op_alias":
            match = re.match(r"neg\|([a-z_]+) ", note)
            if not match or name not in index_of:
                raise DataError("header_constants_extra.tsv: the alias %s" % name)
            other = match.group(1)
        elif kind == "op_same_code":
            match = re.fullmatch(r"shares code with ([a-z_]+)", note)
            if not match:
                raise DataError("header_constants_extra.tsv: the code of %s" % name)
            other = match.group(1)
        elif kind == "duplicate":
            match = re.match(r"also defined in (header_[a-z_]+) \(kept there, value ([0-9]+)\)", note)
            if not match or name not in index_of or match.group(2) != value \
                    or rows[index_of[name]][0] != match.group(1):
                raise DataError("header_constants_extra.tsv: the duplicate %s" % name)
            other = match.group(1)
        elif kind in ("op_flag", "rebound", "tuple"):
            if name not in index_of or rows[index_of[name]][5] != number:
                raise DataError("header_constants_extra.tsv: %s is not as the table has it" % name)
        extra_rows.append((kind, header, name, number, other))
    return headers, rows, index_of, extra_rows


def load_roles(families):
    roles = read_tsv("operand_roles.tsv",
                     ["code", "name", "position", "param_name", "role",
                      "author_uses_named", "author_uses_other"])
    by_key = {}
    for code, name, position, _, role, _, _ in roles:
        if not role:
            continue
        if role in ROLE_KINDS:
            kind, family = ROLE_KINDS[role], ""
        elif role.startswith("family:") and role[len("family:"):] in families:
            kind, family = "kFamily", role[len("family:"):]
        else:
            raise DataError("operand_roles.tsv: %s %s has the role %r" % (name, position, role))
        key = (int(code), int(position))
        if not 0 < key[1] < 256 or not 0 <= key[0] < 1 << 30:
            raise DataError("operand_roles.tsv: %s %s" % (code, position))
        # Names that share a code share their rows.
        if key in by_key and by_key[key][1:] != (kind, family):
            raise DataError("operand_roles.tsv: %s %s has two roles" % (code, position))
        by_key.setdefault(key, (name, kind, family))
    return [(key, by_key[key]) for key in sorted(by_key)]


def generate(out):
    headers, rows, index_of, extra_rows = load_names()
    families = {}
    for i, row in enumerate(rows):
        families.setdefault(row[2], []).append(i)
    roles = load_roles(families)

    w = out.write
    w("// The headers' names, checked against real compiled files. Made by\n")
    w("// scripts/generate-header-names.py from data/header_names/; do not edit.\n")
    w("// Included by header_names.cpp only.\n\n")

    w("// Every name: header, name, family, kind, value kind, value, value text,\n")
    w("// field note. Each header's names together, in definition order.\n")
    w("constexpr HeaderName kHeaderNameRows[] = {\n")
    for header, name, family, kind, value_kind, number, text, field in rows:
        w("    {%s, %s, %s, HeaderNameKind::%s, HeaderValueKind::%s, %dull, %s, %s},\n"
          % (cpp_text(header), cpp_text(name), cpp_text(family), NAME_KINDS[kind],
             value_kind, number, cpp_text(text), cpp_text(field)))
    w("};\n\n")

    w("// The headers in the data's order: header, first row, row count.\n")
    w("constexpr HeaderRange kHeaderRanges[] = {\n")
    first = 0
    for header in headers:
        count = sum(1 for row in rows if row[0] == header)
        w("    {%s, %d, %d},\n" % (cpp_text(header), first, count))
        first += count
    w("};\n\n")

    w("// Each family's names in definition order, the families one after\n")
    w("// another in kFamilyRanges' order.\n")
    w("constexpr const HeaderName* kFamilyMembers[] = {\n")
    ordered = sorted(families)
    for family in ordered:
        w("    // %s\n" % family)
        members = families[family]
        for start in range(0, len(members), 6):
            w("    %s,\n" % ", ".join("&kHeaderNameRows[%d]" % i
                                      for i in members[start:start + 6]))
    w("};\n\n")
    w("// The families sorted by name: family, first member, member count.\n")
    w("constexpr FamilyRange kFamilyRanges[] = {\n")
    first = 0
    for family in ordered:
        w("    {%s, %d, %d},\n" % (cpp_text(family), first, len(families[family])))
        first += len(families[family])
    w("};\n\n")

    w("// The rows sorted by name, for lookups by name.\n")
    w("constexpr uint16_t kRowsByName[] = {\n")
    by_name = sorted(range(len(rows)), key=lambda i: rows[i][1])
    for start in range(0, len(by_name), 16):
        w("    %s,\n" % ", ".join(str(i) for i in by_name[start:start + 16]))
    w("};\n\n")

    w("// Aliases, shared codes, duplicates and tuples: kind, header, name,\n")
    w("// value, the other name or header.\n")
    w("constexpr HeaderExtra kHeaderExtraRows[] = {\n")
    for kind, header, name, number, other in extra_rows:
        w("    {HeaderExtraKind::%s, %s, %s, %dull, %s},\n"
          % (EXTRA_KINDS[kind], cpp_text(header), cpp_text(name), number, cpp_text(other)))
    w("};\n\n")

    w("// The operand positions that have a role, by code and position: code,\n")
    w("// position, an operation of that code, role, family.\n")
    w("constexpr OperandRoleRow kOperandRoleRows[] = {\n")
    for (code, position), (name, kind, family) in roles:
        w("    {%d, %d, %s, OperandRoleKind::%s, %s},\n"
          % (code, position, cpp_text(name), kind, cpp_text(family)))
    w("};\n")


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--output", default=TABLE)
    parser.add_argument("--check", metavar="FILE")
    args = parser.parse_args()
    try:
        if args.check:
            with tempfile.TemporaryDirectory() as folder:
                fresh = os.path.join(folder, "header_names_table.inc")
                with open(fresh, "w", encoding="ascii", newline="\n") as out:
                    generate(out)
                if not filecmp.cmp(fresh, args.check, shallow=False):
                    print("%s differs from what data/header_names/ gives; run "
                          "scripts/generate-header-names.py" % args.check)
                    return 1
            return 0
        with open(args.output, "w", encoding="ascii", newline="\n") as out:
            generate(out)
    except DataError as error:
        print("data/header_names: %s" % error, file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
