"""The records of the fixture
sounds_factions_party_templates_parties_in_the_compilers_layout, laid
out otherwise as the game reads them alike, give the same sources,
which compile to the same tokens."""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)),
                                "..", "_shared"))
from rebuild import check_rebuild  # noqa: E402

check_rebuild(sys.argv[1],
              ["module_sounds.py", "module_factions.py",
               "module_party_templates.py", "module_parties.py"],
              ["sounds.txt", "factions.txt", "party_templates.txt",
               "parties.txt"],
              as_game_reads=True)
