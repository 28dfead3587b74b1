#ifndef MSREVERSE_CONVERTERS_LAYOUT_H_
#define MSREVERSE_CONVERTERS_LAYOUT_H_

// The shared pieces of the object files that mode 3 turns back into
// complete sources (items, factions, scenes, ...). Their loaders read a file
// as tokens (base/tokens.h), as the game does; a line that holds raw texts,
// which may hold blanks, is read by the compiler's layout where it keeps it:
// fields apart at single blanks, numbers in the compiler's own spelling,
// texts as raw bytes.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/input.h"
#include "base/tokens.h"
#include "converters/contexts.h"
#include "tables/field_spelling.h"

// ---- Lines read by their layout ----

// How a line of the file fits the compiler's layout of a record line.
enum class LineFit {
  kNo,
  kYes,
  // It fits with an empty text field, which the game does not see: it
  // reads the next token in its place.
  kWithEmptyText,
};

// Whether the line before `after` (a reader at a line's start) ends its
// record: see take_fitting_line.
bool ends_record_line(const TokenReader& after, std::string_view next_prefix);

// Reads a record line that holds raw texts, which may hold blanks, by the
// compiler's layout: when the next token begins a line and `fit(line)`
// (which fills the caller's record) takes that whole line, moves past it
// and returns true. A fit with an empty text is taken only where the line
// ends its record anyway: the record is the last of its count, the file
// ends, or the next line begins with `next_prefix` (not empty), the start
// of the next record. Otherwise returns false with `reader` unchanged, and
// the caller reads the same fields as tokens from a fresh record, as the
// game reads them.
template <typename Fit>
bool take_fitting_line(TokenReader& reader, std::string_view next_prefix,
                       Fit fit) {
  std::string_view line;
  if (!peek_whole_line(reader, &line)) return false;
  const LineFit how = fit(line);
  if (how == LineFit::kNo) return false;
  TokenReader after = reader;
  skip_whole_line(after);
  if (how == LineFit::kWithEmptyText && !ends_record_line(after, next_prefix)) {
    return false;
  }
  reader = after;
  return true;
}

// The fit of a line that does not end its record: one with an empty text
// is no fit, since the game reads the next token in the text's place, so
// that the line is read as tokens.
inline LineFit inside_record(LineFit fit) {
  return fit == LineFit::kWithEmptyText ? LineFit::kNo : fit;
}

// ---- Records read by their layout ----

// The lines of a file one after the other from a line's start, as the
// compiler laid them out: an empty line and a line of blanks are lines too,
// though the token stream does not show them (a list of empty raw texts
// leaves a line of blanks).
struct LayoutLines {
  std::string_view content;
  size_t at = 0;  // the start of the next line
  int line = 1;   // the number of the next line
};

// Stores the next line, without its line end (carriage returns before its
// line feed left out), into `line` and returns true; false at the end of
// the file.
bool next_layout_line(LayoutLines& lines, std::string_view* line);

// The lines from the line that the next token of `reader` begins; false
// when the next token does not begin a line.
bool layout_lines_at(const TokenReader& reader, LayoutLines* lines);

// Moves `reader` to the start of the next line of `lines`.
void move_to_layout_line(TokenReader& reader, const LayoutLines& lines);

// Reads a record of several lines by the compiler's layout: when the next
// token begins a line and `fit(lines)`, reading the record's lines from
// that one on with next_layout_line, returns true (it fills the caller's
// record only as a candidate), moves past the last line that it read and
// returns true. With a `next_prefix` the record is taken only where it
// ends as take_fitting_line's lines with an empty text do. Otherwise
// returns false with `reader` unchanged, and the caller reads the record as
// tokens from a fresh record, as the game reads it.
//
// A record in its layout keeps every empty text that its lines show, also
// one that stands inside the record (the game reads the next token in its
// place), since the compiler wrote it so; read as tokens, such a record
// would be misread.
template <typename Fit>
bool take_fitting_record(TokenReader& reader, std::string_view next_prefix,
                         Fit fit) {
  LayoutLines lines;
  if (!layout_lines_at(reader, &lines) || !fit(lines)) return false;
  TokenReader after = reader;
  move_to_layout_line(after, lines);
  if (!next_prefix.empty() && !ends_record_line(after, next_prefix)) {
    return false;
  }
  reader = after;
  return true;
}

// ---- Fields ----

// The fields of `line` between single blanks: two blanks in a row give an
// empty field, and so do a blank at either end. Views into `line`.
std::vector<std::string_view> split_fields(std::string_view line);

// The fields joined by single blanks, as they stood in their line.
std::string join_fields(std::span<const std::string_view> fields);

// ---- Numbers ----

// Whether `field` is an integer as "%d" prints one: "0", or an optional "-"
// and digits without a leading zero. Only such fields are written bare into
// a source, where they compile to the same text.
bool is_decimal(std::string_view field);

// The value of a decimal field that fits in 64 bits, else nothing.
std::optional<int64_t> decimal_value(std::string_view field);

// The value of a decimal field that fits in 64 bits unsigned, else nothing.
std::optional<uint64_t> unsigned_value(std::string_view field);

// Whether `field` is a float as "%f" prints one: an optional "-", digits, a
// point and exactly six digits.
bool is_fixed6(std::string_view field);

// Appends a Python float literal that parses to the double nearest to the
// "%f" text `fixed6` (which must pass is_fixed6): the shortest text that
// round-trips ("0.05", "-0.0", "1e-05", "100.0"). "%f" of that double gives
// `fixed6` back; returns false, appending `fixed6` itself, in the one case
// where no double does (a text beyond the precision of a double, which no
// compiler prints).
bool append_float_literal(std::string& out, std::string_view fixed6);

// The "%f" text of `value`, six decimals, correctly rounded.
std::string fixed6_text(double value);

// Appends the flag field `flags`, a "%d" text, spelled by the headers' names
// of `field` as tables/field_spelling.h gives them ("sf_generate|
// sf_randomize", "qf_random_quest|0x40", "0"); the source must import the
// headers of field_headers(field). A value of which no name or helper
// covers a bit stays the number it is ("4", not "0x4"), and so does a
// number below 0 or beyond 64 bits, to which no spelling evaluates.
void append_flags_by_names(std::string& out, std::string_view flags,
                           RecordField field,
                           const FieldSpellOptions& options = {});

// ---- Texts and ids ----

// How a quoted text writes the "_" of its bytes.
enum class Underscores {
  kKept,
  // As blanks: for a text that the compiler writes with its blanks turned
  // into "_" (a record's name, a description), as its authors write it. The
  // compile turns each blank back into the "_" that it was.
  kAsBlanks,
};

// Appends `texts` (raw bytes) as a Python list of quoted texts, "[]" when
// there are none: "['a', 'b']", each through append_quoted_bytes, or
// append_quoted_bytes_with_blanks (below) as `underscores` says.
void append_quoted_list(std::string& out, std::span<const std::string> texts,
                        Underscores underscores = Underscores::kKept);

// Appends a normalised text (see append_quoted) that the compiler writes
// with its blanks turned into "_" (the texts of dialog lines, menus and
// strings) as append_quoted does, but with a blank for each "_": the
// compile turns them back into the same bytes, and the source reads as its
// authors wrote it. Only "_" changes; the literal stays as safe as
// append_quoted makes it.
void append_quoted_with_blanks(std::string& out, std::string_view text);

// The same for a text of raw bytes (see append_quoted_bytes), such as the
// names of parties, party templates and face keys: every quote and
// backslash is escaped, and each "_" is written as a blank. Never for ids,
// file, mesh or resource names, which keep their underscores.
void append_quoted_bytes_with_blanks(std::string& out, std::string_view bytes);

// The compiler's identifier rule: blanks, tabs, "'", "`", "(", ")" and "-"
// become "_", "," and "|" are dropped, and letters are lower-cased.
std::string identifier_rule(std::string_view text);

// Whether `name` can be a Python name of an ID constant: ASCII letters,
// digits and "_", not starting with a digit, not empty.
bool is_python_name(std::string_view name);

// Whether `prefix` + `id` can be the name of an ID constant: a Python name,
// and `id` not empty. A bare prefix would be a Python name too, but the
// writers never spell one, so that no text from the input can pass for a
// header's name.
bool is_id_constant_name(std::string_view prefix, std::string_view id);

// The file "ID_<kind>.py" of a kind whose ids are `ids` (raw bytes, in file
// order): one line "<prefix><id> = <position>" per id. An id that names no
// constant (see is_id_constant_name) is written as a comment that quotes
// it, so that the file imports; the compiler writes its own file at its
// step.
OutputFile write_id_file(std::string_view file_name, std::string_view prefix,
                         std::span<const std::string> ids);

// How the build writes the ID constants of a kind: from the ids as the
// compiled file has them, or from what the identifier rule makes of them
// (troops, factions, items, scenes, party templates, parties). In the
// second case the build rewrites the kind's ID file at its step under the
// ruled ids, and the later steps import that file.
enum class IdSpelling { kRaw, kRuled };

// The ids under which the sources write records with `ids` (raw bytes, in
// file order), so that the ID file that the build writes from them imports:
// an id stays where prefix + id (for ruled ids: + the identifier rule of
// it) is a Python name; any other becomes one, its bytes other than ASCII
// letters, digits and "_" turned into "_" (ruled ids: of its ruled form).
// A rewritten id never meets the id of another record ignoring case (a
// "_2", "_3", ... is added until it is free), while ids that met before
// still do, so that every lookup reaches the record that it reached.
std::vector<std::string> ids_as_python_names(std::string_view prefix,
                                             std::span<const std::string> ids,
                                             IdSpelling spelling);

// The constants of records with `ids`, in file order. A record is named by
// its constant when that constant is the last one of its name in the ID file
// that the build writes, so that Python's rebinding leaves it to this
// record; for ruled ids also only when the rule leaves the id as it is (an
// upper-case id of another compiler is renamed by the build, and a later
// step would not find the constant).
IdConstants id_constants(std::string_view prefix,
                         std::vector<std::string> ids,
                         IdSpelling spelling = IdSpelling::kRaw);

// Appends the ID constant of record `index` when it names that record,
// otherwise the number `index` itself (also for an index that is negative
// or beyond the records): both compile to the same value.
void append_id_constant(std::string& out, const IdConstants& constants,
                        int64_t index);

#endif  // MSREVERSE_CONVERTERS_LAYOUT_H_
