#ifndef MSREVERSE_TABLES_TABLES_H_
#define MSREVERSE_TABLES_TABLES_H_

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "statements/statements.h"

// The reference tables: the process-wide run state and module store, the
// fixed name tables, the check of the variables file and the constants
// module.

// ---- Records of the module store, one table per compiled file. ----

struct TroopRecord {
  std::string id;           // token 0 of the troop line less 4 characters
  std::string name;         // token 1
  std::string plural_name;  // token 2
  std::string token4;
  std::string token5;
  std::string token6;
  std::string token7;
  std::vector<std::string> inventory;  // inventory line split at " 0"
  std::vector<std::string> attribute_tokens;  // emptied by format_troop
  std::string attributes;     // filled by format_troop
  std::string proficiencies;  // filled by format_troop
  std::string skills;         // filled by format_troop
  std::string upgrade_statement;  // filled by format_troop; empty: none
  std::vector<std::string> proficiency_tokens;  // emptied by format_troop
  std::vector<std::string> skill_tokens;  // emptied by format_troop
  std::vector<std::string> face_key_tokens;  // emptied by format_troop
  std::string face_key1;  // filled by format_troop
  std::string face_key2;  // filled by format_troop
  std::string token3;
  std::string upgrade1;  // token 8; format_troop puts the target's id here
  std::string upgrade2;  // token 9; likewise
};

struct DialogLineRecord {
  std::string partner;      // as loaded a number; resolved a flag expression
  std::string start_state;  // the start state's number as read
  StatementBlock conditions;
  std::string text;
  std::string end_state;  // the end state's number as read
  StatementBlock consequences;
  std::string voice_over;  // "NO_VOICEOVER" when the line has none
};

struct ScriptRecord {
  std::string id;  // first token of the name line, unchanged
  StatementBlock block;
};

// One trigger: three timing texts and two blocks; shared by the simple
// triggers and the triggers of mission templates.
struct TriggerRecord {
  std::string interval;
  std::string delay;
  std::string rearm;
  StatementBlock conditions;
  StatementBlock consequences;
};

struct SpawnRecord {
  std::string value1;
  std::string value2;
  std::string value3;
  std::string value4;
  std::string value5;
  std::vector<std::string> extra_values;  // tokens 6 onwards
};

struct MissionTemplateRecord {
  std::string id;    // token 0 of the header line ("mst_...")
  std::string name;  // token 1: what references spell as "mt_" + name
  std::string flags;
  std::string type;
  std::string description;
  std::string spawn_count;
  std::vector<SpawnRecord> spawn_records;
  std::vector<TriggerRecord> triggers;
};

struct MenuOptionRecord {
  std::string id;
  StatementBlock conditions;
  std::string text;
  StatementBlock consequences;
  std::string last_token;  // "." when the option has none
};

struct MenuRecord {
  std::string id;  // first token less its first five characters
  std::string flags;
  std::string text;
  std::string fourth_token;
  StatementBlock block;
  int32_t option_count = 0;  // as the menu line states it
  std::vector<MenuOptionRecord> options;
};

struct StringRecord {
  std::string id;    // identifier token less its first four characters
  std::string text;  // second token, or empty
};

// Every loaded record, by value, in file order: a record's number is its
// position in its table, counted from 0.
struct ModuleStore {
  std::vector<TroopRecord> troops;
  std::vector<DialogLineRecord> dialogs;
  std::map<int32_t, std::string> dialog_state_names;  // first name wins
  // The number that holds each name: distinct states never share one.
  std::map<std::string, int32_t, std::less<>> dialog_state_numbers;
  int32_t made_up_state_counter = 0;
  std::vector<ScriptRecord> scripts;
  std::vector<TriggerRecord> triggers;
  std::vector<MissionTemplateRecord> mission_templates;
  std::vector<MenuRecord> menus;
  std::vector<StringRecord> strings;
};

// The names that the readable mode (run mode 3) writes in place of numbers,
// one list per operand tag (see tables/readable_names.h). Entry k of a list
// is the name of value k, already escaped by `normalize_line`. A list is empty
// when its kind has no names file or the file could not be opened.
struct ReadableNames {
  std::array<std::vector<std::string>, 27> by_tag;
};

// The process-wide state of a run.
struct RunState {
  int32_t run_mode = 0;  // the number that the user typed
  ModuleStore store;
  ReadableNames readable_names;  // filled in run mode 3 only
  bool output_failed = false;  // a written file could not be written
};

// The state of the current run. Empty at start.
RunState& run_state();

// Forgets everything of the previous run, so that one process (a test, a
// fuzzer) can run many conversions.
void reset_run_state();

// Checked access by position: the identifier of record `index` of a table,
// or nothing when `index` is not less than the table's size.
std::optional<std::string_view> troop_id_at(uint32_t index);
std::optional<std::string_view> script_id_at(uint32_t index);
std::optional<std::string_view> mission_template_name_at(uint32_t index);
std::optional<std::string_view> menu_id_at(uint32_t index);
std::optional<std::string_view> string_id_at(uint32_t index);

// ---- Name tables. ----

// Fills the operation and trigger timing tables; calling it again is
// harmless.
void build_name_tables();

// The name of operation `code`, or an empty text when it has none.
std::string_view operation_name(int32_t code);

// The "ti_" name whose value equals `value` exactly, or an empty text.
std::string_view trigger_interval_name(double value);

// The number of operations with a name (for tests).
size_t operation_name_count();

// ---- The variables file and the constants module. ----

// Reports, with a key wait, when `file_name` cannot be opened; the run goes
// on either way.
void check_variables_file(std::string_view file_name);

// Writes "reversed/marvek_constant.py".
void write_constants_module();

#endif  // MSREVERSE_TABLES_TABLES_H_
