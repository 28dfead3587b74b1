"""Python reads the quoted texts of module_mission_templates.py back as the
input bytes: the name and description with quotes and a backslash, and the
references to that template."""
import ast
import os
import sys

mod = sys.argv[1]
with open(os.path.join(mod, "reversed", "module_mission_templates.py"),
          "rb") as f:
    tree = ast.parse(f.read())
texts = [node.value for node in ast.walk(tree)
         if isinstance(node, ast.Constant) and isinstance(node.value, str)]
want = {'"quoted\\name"': 1, 'Battle_"x"': 1, 'mt_"quoted\\name"': 2,
        "mt_town_default": 1}
for text, count in want.items():
    if texts.count(text) != count:
        print("%r read back %d times, want %d; texts: %r"
              % (text, texts.count(text), count, texts))
        sys.exit(1)
