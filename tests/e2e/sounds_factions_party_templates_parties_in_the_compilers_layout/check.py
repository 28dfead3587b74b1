"""The records of sounds, factions, party templates and parties in the
compiler's layout compile back to their files; the fixture
sounds_factions_party_templates_parties_read_as_the_game_reads_them
lays the same records out otherwise and gives the same sources."""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)),
                                "..", "_shared"))
from rebuild import check_rebuild  # noqa: E402

check_rebuild(sys.argv[1],
              ["module_sounds.py", "module_factions.py",
               "module_party_templates.py", "module_parties.py"],
              ["sounds.txt", "factions.txt", "party_templates.txt",
               "parties.txt"])
