#ifndef MSREVERSE_CONVERTERS_MENUS_H_
#define MSREVERSE_CONVERTERS_MENUS_H_

// menus.txt -> module_game_menus.py, each menu with its options.

#include <string>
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
void write_menu_option(const MenuOptionRecord& option, std::string& out);
OutputFile write_module_game_menus(const std::vector<MenuRecord>& menus,
                                   const WriteContext& context);

#endif  // MSREVERSE_CONVERTERS_MENUS_H_
