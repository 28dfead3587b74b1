"""Every name and mesh of the hostile items and map icons stays inside its
literal: each module holds only its imports and its one list, and the
build compiles the sources back to the very bytes of both files (quotes,
backslashes, a NUL, a tab, a stray byte, UTF-8, a mesh name that ends in a
blank), but for the hostile ids, which no ID file can hold and which come
back renamed."""
import ast
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)),
                                "..", "_shared"))
from rebuild import check_rebuild  # noqa: E402

mod = sys.argv[1]
failed = False
for name, list_name in (("module_items.py", "items"),
                        ("module_map_icons.py", "map_icons")):
    with open(os.path.join(mod, "reversed", name), "rb") as f:
        body = ast.parse(f.read()).body
    others = [node for node in body if not isinstance(node, ast.ImportFrom)]
    targets = [t.id for node in others for t in node.targets] \
        if all(isinstance(node, ast.Assign) for node in others) else None
    if targets != [list_name]:
        print("%s defines more than its list: %s" % (name, ast.dump(
            ast.Module(body=others, type_ignores=[]))))
        failed = True
if failed:
    sys.exit(1)
RENAMED = {"item_kinds1.txt": (b' itm_q"uote\\#x ', b" itm_q_uote__x "),
           "map_icons.txt": (b'\n"); import os # ', b"\n____import_os__ ")}
want = {}
for name, (old, new) in RENAMED.items():
    with open(os.path.join(mod, name), "rb") as f:
        data = f.read()
    assert data.count(old) == 1, (name, old)
    want[name] = data.replace(old, new)
check_rebuild(mod, ["module_items.py", "module_map_icons.py",
                    "module_constants.py", "marvek_constant.py"],
              ["item_kinds1.txt", "map_icons.txt"], want)
