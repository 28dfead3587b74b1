"""The written quests and info pages compile back to their files: texts
with a NUL, a lone carriage return, stray bytes and UTF-8, an empty name
and text, repeated ids and an empty id; the ids with blanks, quotes,
backslashes and tabs, which no ID file can hold, come back renamed."""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)),
                                "..", "_shared"))
from rebuild import check_rebuild  # noqa: E402

mod = sys.argv[1]
CHANGED = {
    "quests.txt": [(b'\nqst_say "hi" ', b"\nqst_say__hi_ ")],
    "info_pages.txt": [(b"\nip_tab\tbed ", b"\nip_tab_bed "),
                       (b'\nip_a b"\\ ', b"\nip_a_b__ ")],
}
want = {}
for name, pairs in CHANGED.items():
    with open(os.path.join(mod, name), "rb") as f:
        data = f.read()
    for old, new in pairs:
        assert data.count(old) == 1, (name, old)
        data = data.replace(old, new)
    want[name] = data
check_rebuild(mod, ["module_quests.py", "module_info_pages.py"],
              ["quests.txt", "info_pages.txt"], want)
