#ifndef MSREVERSE_CONVERTERS_LAYOUT_H_
#define MSREVERSE_CONVERTERS_LAYOUT_H_

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/input.h"
#include "base/tokens.h"
#include "converters/converters.h"

// The shared pieces of the object files that mode 3 turns back into
// complete sources (items, factions, scenes, ...). Their loaders read each
// line by its layout, as the compiler wrote it: fields apart at single
// blanks, numbers in the compiler's own spelling, texts as raw bytes. A line
// that fits no reading of its layout is a format error of its file.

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

// Reads the header "NAME version N" and the count of records after it, and
// returns the count.
int64_t read_header_and_count(TokenReader& reader, std::string_view header);

// ---- Fields ----

// The fields of `line` between single blanks: two blanks in a row give an
// empty field, and so do a blank at either end. Views into `line`.
std::vector<std::string_view> split_fields(std::string_view line);

// Reads the next line of `file` into `line` (without its line end) and
// returns its fields; throws the malformed-line error of the file when the
// file ends here (the error names the line that is missing).
std::vector<std::string_view> read_fields(TextFile& file, std::string* line);

// Reads the next line and throws the malformed-line error unless it is
// empty.
void read_empty_line(TextFile& file);

// Throws the malformed-line error at the line read last.
[[noreturn]] void throw_malformed(const TextFile& file);

// Reads a line that holds only a count, "%d" as the compiler prints it
// (a leading blank allowed, as some files have one), and returns it; throws
// the malformed-line error for anything else, a negative count included.
int64_t read_count_line(TextFile& file);

// Reads the header line of a file that has one: `expected` exactly, or
// another version of its format (the unsupported-version error), or
// anything else (the malformed-line error).
void read_header_line(TextFile& file, std::string_view expected);

// Throws the malformed-line error unless only empty lines remain: a file
// holds exactly the records that its count announces.
void expect_end_of_file(TextFile& file);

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

// ---- Texts and ids ----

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
