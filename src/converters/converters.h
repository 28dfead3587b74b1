#ifndef MSREVERSE_CONVERTERS_CONVERTERS_H_
#define MSREVERSE_CONVERTERS_CONVERTERS_H_

#include <array>
#include <cstddef>
#include <cstdint>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/input.h"
#include "base/output.h"
#include "base/reporter.h"
#include "statements/statements.h"
#include "tables/operand_kinds.h"
#include "tables/run_mode.h"

// One converter per compiled module file, each in three phases:
//   load_X      reads the file from the current directory and returns its
//               records (throws FatalError on a file it cannot read);
//   resolve_X   spells the records' numbers as the sources write them;
//   write_X     turns the const records into the text of the source.
// A writer never parses and never reports; the driver saves what it
// returns. Texts in the records are normalised lines (quotes and
// backslashes escaped) and are written through `append_quoted`.

// What a loader reads besides its file.
struct LoadContext {
  RunMode mode = RunMode::kCompilable;
  Reporter* reporter = nullptr;
};


// The ID constants of one kind of record, for number fields that refer to
// its records (see converters/layout.h): record k is named by
// "<prefix><id k>" when that is a Python name and no later record has the
// same id (Python rebinding lets the last one win).
struct IdConstants {
  std::string prefix;
  std::vector<std::string> ids;
  std::vector<bool> named;  // one per record
};

// The ID constants of every kind that mode 3 converts, by operand tag; a
// kind whose file was not converted has none, and its number fields stay
// numbers.
struct ModuleIds {
  std::array<IdConstants, kOperandTagCount> by_tag;
};

// What a writer reads besides its records.
struct WriteContext {
  RunMode mode = RunMode::kCompilable;
  const ModuleIds* ids = nullptr;  // mode 3 only
};

// ---- scripts.txt -> module_scripts.py ----

struct ScriptRecord {
  std::string id;  // the script's name token
  StatementBlock block;
};

std::vector<ScriptRecord> load_scripts(const LoadContext& context);
void resolve_scripts(std::vector<ScriptRecord>& scripts,
                     const ResolveContext& context);
OutputFile write_module_scripts(const std::vector<ScriptRecord>& scripts);

// ---- triggers.txt -> module_triggers.py ----

// One trigger: three timing texts and two blocks; shared by the triggers of
// triggers.txt and those of the mission templates.
struct TriggerRecord {
  std::string interval;  // as loaded a plain number; resolved maybe a ti_ name
  std::string delay;
  std::string rearm;
  StatementBlock conditions;
  StatementBlock consequences;
};

// Reads one trigger: its three timings, numbers in any spelling kept as
// "%f" prints them, then its conditions and its consequences. Throws the
// file's format error (see base/tokens.h) on a trigger it cannot read.
void read_trigger(TokenReader& reader, TriggerRecord* trigger);
void resolve_trigger(TriggerRecord& trigger, const ResolveContext& context);
void write_trigger(const TriggerRecord& trigger, std::string& out);

// One trigger of a simple trigger list, as the object files with triggers
// (items, map icons, scene props, presentations) hold them: "%f " and a
// statement block on a line of its own.
struct SimpleTrigger {
  std::string interval;  // the "%f" text as compiled
  StatementBlock block;
};

// Reads one trigger of a simple trigger list: its interval (any spelling,
// kept as "%f" prints it) and its block.
SimpleTrigger read_simple_trigger(TokenReader& reader);

// Reads the `count` triggers of a simple trigger list.
std::vector<SimpleTrigger> read_simple_triggers(TokenReader& reader,
                                                int64_t count);
void resolve_simple_triggers(std::vector<SimpleTrigger>& triggers,
                             const ResolveContext& context);
// Appends "[" and, per trigger, "(interval," (its ti_ name when it has one,
// else a float literal), the block and "),", then "]".
void write_simple_triggers(const std::vector<SimpleTrigger>& triggers,
                           std::string& out);

std::vector<TriggerRecord> load_triggers(const LoadContext& context);
void resolve_triggers(std::vector<TriggerRecord>& triggers,
                      const ResolveContext& context);
OutputFile write_module_triggers(const std::vector<TriggerRecord>& triggers);

// ---- mission_templates.txt -> module_mission_templates.py ----

struct SpawnRecord {
  std::string entry_point;
  std::string spawn_flags;
  std::string alter_flags;
  std::string ai_flags;
  std::string troop_count;
  std::vector<std::string> items;  // the overriding items, as many as listed
};

struct MissionTemplateRecord {
  std::string id;    // token 0 of the template ("mst_...")
  std::string name;  // token 1: what references spell as "mt_" + name
  std::string flags;
  std::string mission_type;
  std::string description;
  std::vector<SpawnRecord> spawn_records;
  std::vector<TriggerRecord> triggers;
};

std::vector<MissionTemplateRecord> load_mission_templates(
    const LoadContext& context);
void resolve_mission_templates(std::vector<MissionTemplateRecord>& templates,
                               const ResolveContext& context);
OutputFile write_module_mission_templates(
    const std::vector<MissionTemplateRecord>& templates);

// ---- conversation.txt -> module_dialogs.py ----

struct DialogLineRecord {
  std::string partner;      // the partner number as read
  std::string start_state;  // the start state's number as read
  StatementBlock conditions;
  std::string text;  // empty for the compiler's NO_TEXT
  std::string end_state;  // the end state's number as read
  StatementBlock consequences;
  std::string voice_over;  // "NO_VOICEOVER" when the line has none

  // Filled by resolve_dialogs.
  std::string partner_expression;  // the partner as flag names
  std::string start_state_name;
  std::string end_state_name;  // empty when the state has no name
};

// The dialog lines and the names of their states. The compiled file keeps
// no state names; the loader takes them from the lines' identifiers (or, in
// the readable mode, from the module's own list of states).
struct DialogTable {
  std::vector<DialogLineRecord> lines;
  std::map<int32_t, std::string> state_names;  // the first name stays
  // The number that holds each name: distinct states never share one.
  std::map<std::string, int32_t, std::less<>> state_numbers;
  int32_t made_up_state_counter = 0;
};

// One dialog line as the file holds it: the texts are views into the
// file's bytes, unescaped, and the numbers are "%d" texts whatever their
// spelling in the file.
struct DialogLineTokens {
  std::string_view id;  // the line's identifier, "dlga_a:b"
  std::string partner;
  std::string start_state;
  StatementBlock conditions;
  std::string_view text;  // "NO_TEXT" for the compiler's empty text
  std::string end_state;
  StatementBlock consequences;
  std::string_view voice_over;  // "NO_VOICEOVER" when the line has none
};

// Reads the next dialog line of a conversation file as the game reads it:
// identifier, partner, start state, conditions, text, end state,
// consequences, voice-over, tokens apart at any blanks, tabs and line ends.
// `line` must be empty. Throws the file's format error (see base/tokens.h)
// at a token that is not what the line needs there, and the cut-short error
// when the file ends inside a counted line. Shared by the loader and the
// conversation merge.
void read_dialog_line(TokenReader& reader, DialogLineTokens* line);

// Reads conversation.txt: its header "dialogsfile version 2" (any other
// first line is skipped, as hand-edited files have their own; another
// version is refused), its count and exactly that many lines; what follows
// them is told once and not converted.
DialogTable load_dialogs(const LoadContext& context);
void resolve_dialogs(DialogTable& dialogs, const ResolveContext& context);
std::string format_dialog_partner(std::string_view partner);
void write_dialog_line(const DialogLineRecord& line, std::string& out);
OutputFile write_module_dialogs(const DialogTable& dialogs);

// ---- menus.txt -> module_game_menus.py ----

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
OutputFile write_module_game_menus(const std::vector<MenuRecord>& menus);

// ---- strings.txt -> module_strings.py ----

struct StringRecord {
  std::string id;    // identifier token less its "str_" prefix
  std::string text;  // second token, or empty
};

// Reads strings.txt (see strings.cpp for the rule that tells an empty text
// from a record split over lines); an empty file holds no strings.
std::vector<StringRecord> load_strings(const LoadContext& context);
OutputFile write_module_strings(const std::vector<StringRecord>& strings);

// ---- troops.txt -> the troop listing, a text file for reading only ----

struct TroopRecord {
  std::string id;  // token 0 of the troop line less "trp_"
  std::string name;
  std::string plural_name;
  std::string image;
  std::string flags;
  std::string scene;
  std::string reserved;
  std::string faction;
  std::string upgrade1;  // the first upgrade target's number as read
  std::string upgrade2;
  // The compiler's inventory line of the pairs, split at " 0".
  std::vector<std::string> inventory;
  // Mode 3 only: the inventory's words while it is loaded.
  std::vector<std::string> inventory_words;
  // The numbers of the number lines, "%d" texts; emptied by format_troop.
  std::vector<std::string> attribute_tokens;
  std::vector<std::string> proficiency_tokens;
  std::vector<std::string> skill_tokens;
  std::vector<std::string> face_key_tokens;

  // Mode 3 only, in place of the lists above, which stay empty: the numbers
  // of the number lines, for the compilable source. The items are the first
  // words of the inventory's pairs, less the padding of empty slots.
  std::vector<int64_t> items;
  std::array<uint64_t, 5> attribute_values{};  // strength ... level
  std::array<uint64_t, 7> proficiency_values{};
  std::array<uint64_t, 6> skill_values{};
  std::array<uint64_t, 8> face_words{};  // both face codes, first word first

  // Filled by format_troop.
  std::string attributes;
  std::string proficiencies;
  std::string skills;
  std::string face_key1;
  std::string face_key2;
  std::string upgrade_target1;  // the target's id, or the number as read
  std::string upgrade_target2;
  std::string upgrade_statement;  // empty: no upgrade
};

struct TroopTable {
  std::vector<TroopRecord> troops;
  bool file_found = false;  // a missing troops.txt reads as empty
};

// Reads troops.txt as the game reads it: the header "troopsfile version 2"
// (any other first line is skipped; another version is refused), the count
// and exactly that many troops, each of 10 fields, 64 inventory pairs (or
// an inventory line of more in the compiler's layout, which holds every
// item), 5 attributes, 7 proficiencies, 6 skill words and 8 face key words;
// what follows is told once. Throws the file's format error at a field
// that the game cannot read, and at a face key word beyond 64 bits.
TroopTable load_troops(const LoadContext& context);
// Fills the formatted fields of `troop` from its token lists, names its
// upgrade targets from `troops`, and empties the token lists.
void format_troop(TroopRecord& troop, const std::vector<TroopRecord>& troops,
                  Reporter& reporter);
void format_troops(TroopTable& troops, Reporter& reporter);
OutputFile write_troop_listing(const TroopTable& troops);

// Mode 3: module_troops.py, a source that the compiler turns back into
// troops.txt, from the numbers that the loader of mode 3 keeps (it has
// checked that every number is one as the compiler prints it, and warned
// where the file holds what no source gives: a non-zero inventory
// modifier, a packed part beyond its bits). The number fields that refer to
// factions, items, scenes and troops are their ID constants where these
// name the record, else numbers; the packed numbers are whole integers.
OutputFile write_module_troops(const TroopTable& troops,
                               const WriteContext& context);

// How many tokens of each number line of a troop `format_troop` uses;
// `load_troops` reads exactly that many.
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

// The listing's file name inside "reversed", in the chosen language.
inline std::string_view troop_listing_name() {
  return message_text(MessageId::kTroopListingFileName);
}

#endif  // MSREVERSE_CONVERTERS_CONVERTERS_H_
