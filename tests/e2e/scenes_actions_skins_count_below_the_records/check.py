"""Only the counted records are converted: the written sources compile to
the files without what follows them."""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)),
                                "..", "_shared"))
from rebuild import check_rebuild  # noqa: E402

mod = sys.argv[1]
want = {}
for name, kept_lines in (("actions.txt", 2), ("skins.txt", 17),
                         ("scenes.txt", 6)):
    with open(os.path.join(mod, name), "rb") as f:
        want[name] = b"\n".join(f.read().split(b"\n")[:kept_lines]) + b"\n"
check_rebuild(mod, ["module_animations.py", "module_skins.py",
                    "module_scenes.py"],
              ["actions.txt", "skins.txt", "scenes.txt"], want)
