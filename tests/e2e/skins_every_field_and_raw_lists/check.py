"""The written skins compile back to skins.txt byte for byte: raw meshes,
lists of raw texts with blanks, an empty text and a trailing blank, tabs in
key names and hair materials, face textures with and without hair
materials and colours, voices, constraints with and without terms, a quote,
a backslash and a stray byte."""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)),
                                "..", "_shared"))
from rebuild import check_rebuild  # noqa: E402

check_rebuild(sys.argv[1], ["module_skins.py"], ["skins.txt"])
