#ifndef MSREVERSE_CONVERTERS_PARTY_TEMPLATES_H_
#define MSREVERSE_CONVERTERS_PARTY_TEMPLATES_H_

// party_templates.txt -> module_party_templates.py (mode 3).

#include <string>
#include <vector>

#include "converters/contexts.h"

// Per template "pt_ID NAME FLAGS MENU FACTION PERSONALITY ", then six member
// slots, each "TROOP MIN MAX FLAGS " or "-1 " when empty, read as the game
// reads them, as tokens. The compiler writes a template on a line of its
// own; a line of that layout is read by it, so that an empty name (a
// doubled blank) or one that holds a carriage return converts as the
// compiler wrote it.

struct TemplateMember {
  bool empty = false;  // a slot printed as "-1"
  std::string troop;
  std::string minimum;
  std::string maximum;
  std::string flags;
};

struct PartyTemplateRecord {
  std::string id;  // without "pt_", as the identifier rule wrote it
  std::string name;
  std::string flags;
  std::string menu;
  std::string faction;
  std::string personality;
  // The slots up to the last one that holds a member.
  std::vector<TemplateMember> members;
};

// The number of member slots of every template line.
inline constexpr size_t kTemplateSlots = 6;

// Reads party_templates.txt from the current directory: the counted
// templates, and a notice of what follows them. Throws the format error at
// a token that is not what its field needs, and the cut-short error where
// the file ends inside a template; warns once about an id that the
// identifier rule would change.
std::vector<PartyTemplateRecord> load_party_templates(
    const LoadContext& context);

// The source `party_templates = [...]`. The troops, the faction and the
// menu are number fields, written as the ID constants of troops, factions
// and menus where they name their record (menu 0, no menu, stays 0); an
// empty inner slot is 0 and member flags 0 are left out. The flags (see
// append_party_flags), the personality and the members' flags are spelled
// by the names of header_parties, which the source imports after the ID
// files; the name is written with its blanks.
OutputFile write_module_party_templates(
    const std::vector<PartyTemplateRecord>& templates,
    const WriteContext& context);

#endif  // MSREVERSE_CONVERTERS_PARTY_TEMPLATES_H_
