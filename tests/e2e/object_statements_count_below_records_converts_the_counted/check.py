"""Only the counted records are converted: the written sources compile to
the files without what follows their last counted record (the tableau's
block ends where its count says, before the token left on its line)."""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)),
                                "..", "_shared"))
from rebuild import check_rebuild  # noqa: E402

WANT = {
    "scene_props.txt":
        b"scene_propsfile version 1\n 1\nspr_chest 0 0 chest bo_chest 0\n\n\n",
    "tableau_materials.txt":
        b"1\ntab_banner 0 sample_banner 1 1 0 0 1 1 0 \n",
    "presentations.txt":
        b"presentationsfile version 1\n 1\nprsnt_credits 0 0 1\n"
        b"-60.000000  0 \n\n\n",
    "simple_triggers.txt":
        b"simple_triggers_file version 1\n1\n0.000000  0 \n",
}

check_rebuild(sys.argv[1], ["module_scene_props.py",
                            "module_tableau_materials.py",
                            "module_presentations.py",
                            "module_simple_triggers.py",
                            "module_constants.py", "marvek_constant.py"],
              sorted(WANT), WANT)
