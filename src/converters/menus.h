#ifndef MSREVERSE_CONVERTERS_MENUS_H_
#define MSREVERSE_CONVERTERS_MENUS_H_

// menus.txt -> module_game_menus.py, each menu with its options.

#include <string>
#include <string_view>
#include <vector>

#include "converters/contexts.h"
#include "statements/statements.h"

struct MenuOptionRecord {
  std::string id;  // its token less "mno_" (whole when it lacks it)
  StatementBlock conditions;
  std::string text;
  StatementBlock consequences;
  std::string door;  // the option's last token; "." when it has none
};

struct MenuRecord {
  std::string id;  // first token less its first five characters
  std::string flags;
  std::string text;
  std::string mesh;
  StatementBlock block;
  std::vector<MenuOptionRecord> options;  // as many as its count gives
};

std::vector<MenuRecord> load_menus(const LoadContext& context);
void resolve_menus(std::vector<MenuRecord>& menus,
                   const ResolveContext& context);
// Appends `option` as the menu's list holds it; in mode 3 its text has a
// blank for each "_" (the door's text, which the compiler writes as it is,
// keeps its own) and it is laid out plainly at level 3 of its menu.
void write_menu_option(const MenuOptionRecord& option,
                       const WriteContext& context, std::string& out);

// Appends a menu's flags field `flags` (a "%d" text) as mode 3 writes it:
// the game menus header's mnf_ names and menu_text_color(0xAARRGGBB) for
// bits 32-63, bits that no name covers as one hex number. A value that is
// negative or beyond 64 bits is written as the number itself.
void append_menu_flag_names(std::string& out, std::string_view flags);
// Mode 3 lays the menus out plainly (four blanks a level, a blank line
// between menus, no banner); modes 0 and 1 as their listing always has.
OutputFile write_module_game_menus(const std::vector<MenuRecord>& menus,
                                   const WriteContext& context);

#endif  // MSREVERSE_CONVERTERS_MENUS_H_
