#!/usr/bin/env python3
"""Regenerates src/base/gbk_table.inc: the GBK bytes of every non-ASCII
character in the tool's sources. Run it after adding a message."""
import glob
import os
import re

root = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
table = os.path.join(root, "src", "base", "gbk_table.inc")
chars = set()
for path in glob.glob(os.path.join(root, "src", "**", "*.*"), recursive=True):
    if path.endswith((".cpp", ".h")):
        with open(path, encoding="utf-8") as f:
            chars.update(c for c in f.read() if ord(c) > 0x7F)
with open(table, encoding="utf-8") as f:
    for match in re.finditer(r"\{0x([0-9A-F]+), 0x", f.read()):
        chars.add(chr(int(match.group(1), 16)))
with open(table, "w", encoding="utf-8") as f:
    f.write("// Code points used by the tool's messages and their GBK (code page 936)\n")
    f.write("// bytes, sorted by code point. Made by scripts/update-gbk-table.py.\n")
    for c in sorted(chars):
        try:
            gbk = c.encode("gbk")
        except UnicodeEncodeError:
            continue
        if len(gbk) == 2:
            f.write("{0x%04X, 0x%02X%02X},  // %s\n" % (ord(c), gbk[0], gbk[1], c))
