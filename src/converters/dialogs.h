#ifndef MSREVERSE_CONVERTERS_DIALOGS_H_
#define MSREVERSE_CONVERTERS_DIALOGS_H_

// conversation.txt -> module_dialogs.py, and the reading of a dialog line.
//
// The reading of one line is shared with the conversation merge.

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "base/tokens.h"
#include "converters/contexts.h"
#include "statements/statements.h"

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

// The partner field `partner` (a "%d" text) as modes 0 and 1 write it: the
// names of its bits tested one by one, the troop and other(t) as numbers.
std::string format_dialog_partner(std::string_view partner);

// Appends the partner field `partner` (a "%d" text) as mode 3 writes it, by
// the dialogs header's names (RecordField::kDialogPartner): "anyone" or the
// troop in bits 0-11 as its ID constant in `ids` where one names it (after
// party_tpl a party template's), else its number; the repeat value in bits
// 12-14 as its one name; other(t) for bits 20-31; bits that no name covers
// as one hex number. A value that is negative or beyond 64 bits, which no
// names spell, is written as the number itself. `ids` may be null: the
// troops are then numbers.
void append_dialog_partner_names(std::string& out, std::string_view partner,
                                 const ModuleIds* ids);

// Appends `line` as the source lists it. In mode 3 the partner is spelled
// by append_dialog_partner_names, the text has a blank for each "_" and the
// line is laid out plainly as a record at level 1 (the caller indents its
// first line); modes 0 and 1 write the partner expression and the text as
// read, laid out as their listing always has been.
void write_dialog_line(const DialogLineRecord& line,
                       const WriteContext& context, std::string& out);
// Mode 3 writes a blank line between the lines, modes 0 and 1 a banner
// over each.
OutputFile write_module_dialogs(const DialogTable& dialogs,
                                const WriteContext& context);

#endif  // MSREVERSE_CONVERTERS_DIALOGS_H_
