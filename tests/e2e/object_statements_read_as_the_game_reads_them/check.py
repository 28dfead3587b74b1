"""The same scene props, tableau materials, presentations and simple
triggers as in object_statements_in_the_compilers_layout, laid out
otherwise (byte-order marks, a count without its line, records split over
lines and a record on the count's line, tabs and doubled blanks, an empty
line fewer and more between records, a last line holding one blank, CR LF
and LF, leading zeros, plus signs, short floats such as -60, 0.5 and 1e8,
blocks without their last blank), convert to the same sources; these
compile back to the same tokens as the game reads them."""
import os
import shutil
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "_shared"))
from rebuild import check_rebuild  # noqa: E402

SAME_AS = os.path.join(HERE, "..", "object_statements_in_the_compilers_layout",
                       "expected", "files", "reversed")

mod = sys.argv[1]
for name in sorted(os.listdir(SAME_AS)):
    with open(os.path.join(SAME_AS, name), "rb") as f:
        want = f.read()
    with open(os.path.join(mod, "reversed", name), "rb") as f:
        if f.read() != want:
            sys.exit("reversed/%s differs from the compiler's layout" % name)
shutil.copy(os.path.join(mod, "variables.txt"), os.path.join(mod, "reversed"))
check_rebuild(mod, ["module_scene_props.py", "module_tableau_materials.py",
                    "module_presentations.py", "module_simple_triggers.py",
                    "module_constants.py", "marvek_constant.py",
                    "variables.txt"],
              ["scene_props.txt", "tableau_materials.txt",
               "presentations.txt", "simple_triggers.txt"],
              as_game_reads=True)
