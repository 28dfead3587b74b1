"""Python 2 reads the quoted texts of module_mission_templates.py back as the
input bytes: the name and description with quotes and a backslash, and the
references to that template."""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)),
                                "..", "_shared"))
from read_back import literals  # noqa: E402

texts = literals(os.path.join(sys.argv[1], "reversed",
                              "module_mission_templates.py"))
want = {b'"quoted\\name"': 1, b'Battle_"x"': 1, b'mt_"quoted\\name"': 2,
        b"mt_town_default": 1}
for text, count in want.items():
    if texts.count(text) != count:
        print("%r read back %d times, want %d; texts: %r"
              % (text, texts.count(text), count, texts))
        sys.exit(1)
