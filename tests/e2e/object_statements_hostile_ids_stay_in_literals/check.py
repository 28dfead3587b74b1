#!/usr/bin/env python3
"""Every id and raw text of the object files with statements reads back as
its input bytes, inside the literals of the written sources; and nothing of
the input stands outside a literal: each module holds its imports and its
one list, each ID file only comments."""
import ast
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)),
                                "..", "_shared"))
from read_back import literal_bytes, literals  # noqa: E402

COMMENT = b"# not a Python name: "

PROP_0 = b'"),("evil'
PROP_1 = b"sp ace\x00nul"
TABLEAU = b"it's\\n"
PRESENTATION = b"#comment\xc3 ("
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
    "ID_scene_props.py": (None, [b"spr_" + PROP_0, b"spr_" + PROP_1]),
    "ID_tableau_materials.py": (None, [b"tableau_" + TABLEAU]),
    "ID_presentations.py": (None, [b"prsnt_" + PRESENTATION]),
}

failed = False
for name, (list_name, want) in sorted(WANT.items()):
    path = os.path.join(sys.argv[1], "reversed", name)
    if list_name:
        got = literals(path)
    else:
        # An id that is no Python name stands quoted in a comment.
        with open(path, "rb") as f:
            lines = f.read().decode("ascii").splitlines()
        got = [literal_bytes(line[len(COMMENT):line.rindex(" = ")])
               for line in lines if line.startswith(COMMENT.decode())]
    if got != want:
        print("%s reads back %r, want %r" % (name, got, want))
        failed = True
    with open(path, "rb") as f:
        body = ast.parse(f.read()).body
    others = [node for node in body if not isinstance(node, ast.ImportFrom)]
    targets = [t.id for node in others if isinstance(node, ast.Assign)
               for t in node.targets if isinstance(t, ast.Name)]
    if len(others) != (1 if list_name else 0) or \
            targets != ([list_name] if list_name else []):
        print("%s defines more than its list: %s" % (name, ast.dump(
            ast.Module(body=others, type_ignores=[]))))
        failed = True
sys.exit(1 if failed else 0)
