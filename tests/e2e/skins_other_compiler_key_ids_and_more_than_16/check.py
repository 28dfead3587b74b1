"""The written skins compile to what this compiler makes of them: the first
15 skins only, and the face key ids as the identifier rule makes them of
the key names."""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)),
                                "..", "_shared"))
from rebuild import check_rebuild  # noqa: E402

mod = sys.argv[1]
with open(os.path.join(mod, "skins.txt"), "rb") as f:
    lines = f.read().split(b"\n")
# Every skin of the file takes 15 lines after the header and count lines.
kept = lines[2:2 + 15 * 15]
want = b"\n".join([lines[0], b"15"] + kept) + b"\n"
want = (want.replace(b"skinkey_wrong", b"skinkey_right_key")
        .replace(b"skinkey_also_wrong", b"skinkey_other"))
check_rebuild(mod, ["module_skins.py"], ["skins.txt"], {"skins.txt": want})
