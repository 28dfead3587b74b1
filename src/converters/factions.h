#ifndef MSREVERSE_CONVERTERS_FACTIONS_H_
#define MSREVERSE_CONVERTERS_FACTIONS_H_

// factions.txt -> module_factions.py (mode 3).

#include <string>
#include <vector>

#include "converters/contexts.h"

// Per faction the file holds "fac_ID NAME FLAGS COLOUR ", the faction's row
// of the relation matrix (" %f " per faction) and its ranks ("%d " and
// " %s " per rank), read as the game reads them, as tokens. The compiler
// puts the first and the second on a line each and the ranks on the line
// of the next faction's first; lines of that layout are read by it, so
// that an empty name or rank (a doubled blank) or one that holds a carriage
// return converts as the compiler wrote it. The source lists each relation
// once, by the id of the other faction; the compiler sets both cells of the
// matrix from it.

struct FactionRelation {
  std::string other_id;  // the id that reaches the other faction
  std::string value;     // the "%f" text of the matrix cell
};

struct FactionRecord {
  std::string id;  // without "fac_", as the identifier rule wrote it
  std::string name;
  std::string flags;
  std::string colour;
  std::string coherence;  // the "%f" text of the faction's own cell
  std::vector<FactionRelation> relations;  // as the source lists them
  std::vector<std::string> ranks;
};

// Reads factions.txt from the current directory and chooses, for every
// pair of factions whose cell is not "0.000000", the faction that lists it:
// the earlier one, or the later one where the earlier one's id would reach
// another faction (the last faction with an id wins). Tells what follows
// the counted factions. Throws the format error at a token that is not what
// its field needs, and the cut-short error where the file ends inside a
// faction. Warns about a pair whose
// two cells differ (the earlier faction's row is kept), a pair that no id
// can express (left out) and, once, an id that the identifier rule would
// change.
std::vector<FactionRecord> load_factions(const LoadContext& context);

// The source `factions = [...]`: (id, name, flags, coherence, relations,
// ranks), and the colour when it is not the compiler's default. The name
// and the ranks are written with blanks for their "_", the flags by the
// names and the max_player_rating(r) helper of header_factions, which the
// source imports.
OutputFile write_module_factions(const std::vector<FactionRecord>& factions,
                                 const WriteContext& context);

#endif  // MSREVERSE_CONVERTERS_FACTIONS_H_
