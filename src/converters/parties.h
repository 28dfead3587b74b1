#ifndef MSREVERSE_CONVERTERS_PARTIES_H_
#define MSREVERSE_CONVERTERS_PARTIES_H_

// parties.txt -> module_parties.py (mode 3).

#include <string>
#include <string_view>
#include <vector>

#include "converters/contexts.h"

// A header, the count of parties twice, then per party " 1 POSITION
// POSITION p_ID NAME FLAGS MENU TEMPLATE FACTION PERSONALITY PERSONALITY
// BEHAVIOUR TARGET TARGET X Y X Y X Y 0.0 COUNT" with "TROOP NUMBER 0 FLAGS"
// per member and a closing blank, then the bearing in radians ("%f") alone
// on a line, read as the game reads them, as tokens. A party's first line
// in the compiler's layout is read by it, so that an empty name (a doubled
// blank) or one that holds a carriage return converts as the compiler wrote
// it. Several fields are copies of others; the source gives each once.

struct PartyMember {
  std::string troop;
  std::string count;
  std::string flags;
};

struct PartyRecord {
  std::string id;  // without "p_", as the identifier rule wrote it
  std::string name;
  std::string flags;
  std::string menu;
  std::string party_template;
  std::string faction;
  std::string personality;
  std::string ai_behaviour;
  std::string ai_target;
  std::string x;  // "%f" texts of the location's first copy
  std::string y;
  std::vector<PartyMember> members;
  std::string bearing;  // the degrees that the source writes; empty: none
};

// The bearing in degrees that a source gives for a party whose compiled
// bearing is `radians` (a "%f" text): the compiler prints
// (3.1415926 / 180.0) * degrees. Whole degrees when they give `radians`
// back, else the value rounded to the fewest decimals that does ("-0.0"
// keeps the sign of "-0.000000"). `exact` tells whether one was found; if
// not, the text is the nearest value, which prints differently.
struct Bearing {
  std::string degrees;
  bool exact = false;
};
Bearing bearing_in_degrees(std::string_view radians);

// Reads parties.txt from the current directory: the parties of the first
// count, and a notice of what follows them. Throws the format error at a
// token that is not what its field needs, and the cut-short error where the
// file ends inside a party. Warns where the two counts differ, and, naming
// the party, where a copy differs from the field it copies (the first is
// kept; numbers compared by their value, the literal "0.0" as written),
// where no bearing in
// degrees gives the compiled one back, and, once, about an id that the
// identifier rule would change.
std::vector<PartyRecord> load_parties(const LoadContext& context);

// The source `parties = [...]`. The template, the faction, the members'
// troops, the menu and the AI target are number fields, written as ID
// constants where they name their record (menu and AI target 0, none, stay
// 0); the bearing is left out when it is 0. The flags (see
// append_party_flags), the personality, the AI behaviour and the members'
// flags are spelled by the names of header_parties, which the source
// imports after the ID files; the name is written with its blanks.
OutputFile write_module_parties(const std::vector<PartyRecord>& parties,
                                const WriteContext& context);

#endif  // MSREVERSE_CONVERTERS_PARTIES_H_
