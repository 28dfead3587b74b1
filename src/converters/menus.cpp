// menus.txt -> reversed/module_game_menus.py
#include "converters/converters.h"

bool parse_menu_option(std::string, MenuOptionRecord*) { return false; }
void load_menus() {}
void resolve_menus() {}
void write_menu_option(const MenuOptionRecord&, std::string&) {}
void write_module_game_menus() {}
