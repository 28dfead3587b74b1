"""The written scene props, tableau materials, presentations and simple
triggers compile back to the compiler's own files: raw ids, meshes and
materials with blanks (a mesh name that ends in one), blocks on the
tableau's line, trigger lists empty and not, and interval names (the mod's
variables.txt is the build's starting list of globals)."""
import os
import shutil
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)),
                                "..", "_shared"))
from rebuild import check_rebuild  # noqa: E402

mod = sys.argv[1]
shutil.copy(os.path.join(mod, "variables.txt"), os.path.join(mod, "reversed"))
check_rebuild(mod, ["module_scene_props.py", "module_tableau_materials.py",
                    "module_presentations.py", "module_simple_triggers.py",
                    "module_constants.py", "marvek_constant.py",
                    "variables.txt"],
              ["scene_props.txt", "tableau_materials.txt",
               "presentations.txt", "simple_triggers.txt"])
