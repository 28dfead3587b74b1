#ifndef MSREVERSE_CONVERTERS_CONVERTERS_H_
#define MSREVERSE_CONVERTERS_CONVERTERS_H_

#include <cstddef>
#include <cstdint>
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

// How many tokens of each number line of a troop `format_troop` uses;
// `load_troops` refuses a shorter line, so that no token past the end of a
// line is ever read.
inline constexpr size_t kTroopLineTokens = 10;
inline constexpr size_t kAttributeTokens = 5;
inline constexpr size_t kProficiencyTokens = 7;
inline constexpr size_t kSkillTokens = 6;
inline constexpr size_t kFaceKeyTokens = 8;

// Reads one face key token as a 64-bit word: leading white space, an
// optional sign and decimal digits up to the first other byte (no digits
// give 0). Compiled files write the words unsigned, so a value up to
// 18446744073709551615 is that unsigned value, and a negative value is its
// two's complement. Returns false, with `word` set to all ones, when the
// value does not fit in 64 bits (above 18446744073709551615 or below
// -9223372036854775808).
bool parse_face_key_word(std::string_view token, uint64_t* word);

// The listing's file name inside "reversed".
inline constexpr std::string_view kTroopListingName =
    "module_troops.py.因为关联过多_该文件只可以用来阅读.txt";

#endif  // MSREVERSE_CONVERTERS_CONVERTERS_H_
