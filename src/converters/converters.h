#ifndef MSREVERSE_CONVERTERS_CONVERTERS_H_
#define MSREVERSE_CONVERTERS_CONVERTERS_H_

#include <string>
#include <string_view>
#include <vector>

#include "tables/tables.h"

// One converter per compiled module file. Each loader reads its file from the
// current directory into its table of the module store (and may throw
// FatalError); each resolving pass rewrites its records in place; each
// writer writes its source into the folder "reversed".

// scripts.txt -> module_scripts.py
void load_scripts();
void resolve_scripts();
void write_module_scripts();

// triggers.txt -> module_triggers.py, and the trigger operations shared with
// the mission templates. `parse_trigger` reads one trigger line's tokens into
// `trigger`; it returns false when the line does not follow the grammar (the
// caller reports the line).
bool parse_trigger(const std::vector<std::string>& tokens,
                   TriggerRecord* trigger);
void resolve_trigger(TriggerRecord& trigger);
void write_trigger(const TriggerRecord& trigger, std::string& out);
void load_triggers();
void resolve_triggers();
void write_module_triggers();

// mission_templates.txt -> module_mission_templates.py
void load_mission_templates();
void resolve_mission_templates();
void write_module_mission_templates();

// conversation.txt -> module_dialogs.py
void load_dialogs();
void resolve_dialogs();
std::string format_dialog_partner(std::string_view partner);
void write_dialog_line(const DialogLineRecord& line, std::string& out);
void write_module_dialogs();

// menus.txt -> module_game_menus.py. `parse_menu_option` reads one piece of
// an options line; it returns false when the piece does not follow the
// grammar (the caller reports the line). An empty piece is a fatal error.
bool parse_menu_option(std::string piece, MenuOptionRecord* option);
void load_menus();
void resolve_menus();
void write_menu_option(const MenuOptionRecord& option, std::string& out);
void write_module_game_menus();

// strings.txt -> module_strings.py
void load_strings();
void write_module_strings();

// troops.txt -> the troop listing, a text file for reading only.
void load_troops();
void format_troop(TroopRecord& troop);
void format_troops();
void write_module_troops();

// The listing's file name inside "reversed".
inline constexpr std::string_view kTroopListingName =
    "module_troops.py.因为关联过多_该文件只可以用来阅读.txt";

#endif  // MSREVERSE_CONVERTERS_CONVERTERS_H_
