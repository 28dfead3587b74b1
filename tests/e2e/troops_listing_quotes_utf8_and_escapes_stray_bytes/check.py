"""Python 2 reads the ids and names of the troop listing, and the ids of its
upgrade lines, back as the bytes of troops.txt."""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)),
                                "..", "_shared"))
from read_back import literals  # noqa: E402

LISTING = "module_troops.py.因为关联过多_该文件只可以用来阅读.txt"
soldier = "兵".encode()
gbk = b"\xcd\xea"
want = [soldier, "士兵".encode(), "士兵们".encode(),
        gbk, b"GBK_\xcd\xea\xb3\xc9", "骑".encode() + b"\xb1\xf8",
        b"guard", 'Say_"是"'.encode(), b"Back\\",
        soldier, b"guard",
        b"guard", gbk, b"guard"]
got = literals(os.path.join(sys.argv[1], "reversed", LISTING))
if got != want:
    print("read back:", got)
    print("want:     ", want)
    sys.exit(1)
