"""Every hostile name, file name and rank reads back from its literal as
the input bytes; the hostile ids, which no ID file can hold, read back as
the Python names that they were renamed to."""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)),
                                "..", "_shared"))
from read_back import literals  # noqa: E402

WANT = {
    "module_sounds.py": [b"q_uote_", b'a"b\\c.ogg', b"x\xff\xfey.ogg",
                         b"_x____", u"\u4e2d \u6587\r.ogg".encode("utf-8")],
    "module_factions.py": [b"a_b_", b'N"a\\me\x80', b"Upper", b'r"\\',
                           b"Upper", u"\u4e2d\u6587".encode("utf-8")],
    "module_party_templates.py": [b"t__", b'\x00\r"x'],
    "module_parties.py": [b"__p_", b")(", b"ok",
                          u"\u4e2d".encode("utf-8") + b"\xfe"],
}

failed = False
for name, want in WANT.items():
    got = literals(os.path.join(sys.argv[1], "reversed", name))
    if got != want:
        print(name, "read back:", got)
        print(name, "input:    ", want)
        failed = True
sys.exit(1 if failed else 0)
