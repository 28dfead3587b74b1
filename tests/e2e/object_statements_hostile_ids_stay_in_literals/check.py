#!/usr/bin/env python3
"""Every raw text of the object files with statements reads back as its
input bytes, inside the literals of the written sources, and the hostile
ids, which no ID file can hold, read back as the Python names that they
were renamed to, in the records and in the references alike; nothing of
the input stands outside a literal: each module holds its imports and its
one list, each ID file only the constants of the renamed ids."""
import ast
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)),
                                "..", "_shared"))
from read_back import literals  # noqa: E402

# '"),("evil', 'sp ace\x00nul', "it's\\n" and '#comment\xc3 (' renamed.
PROP_0 = b"_____evil"
PROP_1 = b"sp_ace_nul"
TABLEAU = b"it_s_n"
PRESENTATION = b"_comment___"
WANT = {
    "module_scene_props.py": (
        "scene_props",
        [PROP_0, b"m\\", b'bo"\r"x',
         b"spr_" + PROP_0, b"spr_" + PROP_1,
         b"tableau_" + TABLEAU, b"prsnt_" + PRESENTATION,
         PROP_1, b"\xff\xfe", "中".encode("utf-8")]),
    "module_tableau_materials.py": (
        "tableaus",
        [TABLEAU, b'"""', b"spr_" + PROP_1, b"spr_" + PROP_0]),
    "module_presentations.py": ("presentations", [PRESENTATION]),
}
CONSTANTS = {
    "ID_scene_props.py": [b"spr_" + PROP_0, b"spr_" + PROP_1],
    "ID_tableau_materials.py": [b"tableau_" + TABLEAU],
    "ID_presentations.py": [b"prsnt_" + PRESENTATION],
}


def assigned_names(body):
    return [t.id.encode() for node in body if isinstance(node, ast.Assign)
            for t in node.targets if isinstance(t, ast.Name)]


failed = False
for name, (list_name, want) in sorted(WANT.items()):
    path = os.path.join(sys.argv[1], "reversed", name)
    got = literals(path)
    if got != want:
        print("%s reads back %r, want %r" % (name, got, want))
        failed = True
    with open(path, "rb") as f:
        body = ast.parse(f.read()).body
    others = [node for node in body if not isinstance(node, ast.ImportFrom)]
    if len(others) != 1 or assigned_names(others) != [list_name.encode()]:
        print("%s defines more than its list: %s" % (name, ast.dump(
            ast.Module(body=others, type_ignores=[]))))
        failed = True
for name, want in sorted(CONSTANTS.items()):
    with open(os.path.join(sys.argv[1], "reversed", name), "rb") as f:
        body = ast.parse(f.read()).body
    if assigned_names(body) != want or len(body) != len(want):
        print("%s defines %s, want %r" % (name, ast.dump(
            ast.Module(body=body, type_ignores=[])), want))
        failed = True
sys.exit(1 if failed else 0)
