#ifndef MSREVERSE_BASE_TOKENS_H_
#define MSREVERSE_BASE_TOKENS_H_

// Reading a compiled file as the game reads it: a stream of tokens apart at
// runs of blanks, tabs, carriage returns and line feeds. A line end is one
// more blank, so a record may be split over lines in any way and a line of
// blanks only parts two tokens; the layout that the compiler gives a file
// is one of many that the game reads alike. Numbers are read by their
// value: "02", "+2" and "2" are one number, and so are "-0.2" and
// "-0.200000".
//
// A reader is a plain value: copying it keeps a place to come back to.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/fatal_error.h"
#include "base/input.h"
#include "base/messages.h"
#include "base/reporter.h"

struct TokenReader {
  std::string_view file;     // the file's name, for its errors
  std::string_view content;  // the bytes read; must outlive the reader
  size_t at = 0;             // the first byte not yet read
  int line = 1;              // the line that `at` is on, counted from 1
  int token_line = 1;        // the line of the token read last
  // Whether a line end (or the start of the file) stands between the token
  // read last and the byte at `at`.
  bool line_start = true;
  // The record being read, counted from 1, of the `record_count` that the
  // file's count announces; 0 outside a counted list. A file that ends
  // inside such a record is cut short, and its error says which.
  int64_t record = 0;
  int64_t record_count = 0;
};

// A reader at the start of `file`'s bytes, past a UTF-8 byte-order mark
// (editors put one there; it is no part of the file). `file` must outlive
// the reader.
TokenReader token_reader(const TextFile& file);

struct Token {
  std::string_view text;  // a view into the reader's content
  int line = 0;
};

// Stores the next token into `token` and moves past it; returns false, at
// the end of the file, with `reader` unchanged.
bool next_token(TokenReader& reader, Token* token);

// The next token without moving past it; false at the end of the file.
bool peek_token(const TokenReader& reader, Token* token);

// Whether only separators remain.
bool at_end(const TokenReader& reader);

// Whether the next token is the first of its line.
bool at_line_start(const TokenReader& reader);

// When the next token is the first of its line, stores that whole line
// into `line` (every byte between its line ends, carriage returns before
// its line feed left out) and returns true; otherwise returns false.
// Loaders read a line that holds raw texts by its layout this way, since
// a raw text may hold blanks.
bool peek_whole_line(const TokenReader& reader, std::string_view* line);

// Moves past the line that peek_whole_line gives, to the start of the next
// line. Only valid after peek_whole_line returned true.
void skip_whole_line(TokenReader& reader);

// ---- Numbers ----

// Appends to `out` the "%d" text of `token` when it is a whole number as
// the game reads one (an optional sign, then decimal digits; leading zeros
// and "+" go, "-0" is "0"; any size) and returns true; otherwise appends
// nothing and returns false.
bool append_integer(std::string& out, std::string_view token);

// Appends to `out` the "%f" text (six decimals, correctly rounded) of the
// value of `token` when it is a decimal number in any spelling ("-60",
// "0.9", ".5", "1e-05"; no "inf", "nan" or hexadecimal) and returns true;
// otherwise appends nothing and returns false.
bool append_fixed6(std::string& out, std::string_view token);

// ---- Reading fields; each throws the file's format error on a token that
// is not what it reads, and the cut-short error at the end of the file ----

// The next token, whatever it holds. `what` names it in the error.
std::string_view read_token(TokenReader& reader,
                            MessageId what = MessageId::kExpectText,
                            std::string_view what_arg = {});

// The "%d" text of the next token, a whole number.
std::string read_integer(TokenReader& reader);

// The value of the next token, a whole number that fits in 64 bits.
int64_t read_int64(TokenReader& reader);

// The next token as a 64-bit word, a whole number from
// -9223372036854775808 to 18446744073709551615: compiled files write such
// words unsigned, and a negative number is its two's complement. Sets
// `*negative`, when given, to whether the number is below 0. A whole number
// beyond that range is the format error of a number of at most 64 bits.
uint64_t read_word64(TokenReader& reader, bool* negative = nullptr);

// The value of the next token, a whole number from 0 that fits in 64 bits:
// the count of a list.
int64_t read_count(TokenReader& reader);

// The "%f" text of the next token, a number in any spelling.
std::string read_fixed6(TokenReader& reader);

// The next token less `prefix`, with which it must start.
std::string_view read_prefixed(TokenReader& reader, std::string_view prefix);

// Reads the next token and throws unless it is `word`.
void expect_word(TokenReader& reader, std::string_view word);

// Reads the header "NAME version N" that `expected` gives, as three tokens.
// A header of another version throws the unsupported-version error, since
// the records of another version have another layout. Any other tokens
// throw the format error, unless `lenient` is set: then the first line,
// whatever it holds, is the header (hand-edited files have their own).
void read_header_tokens(TokenReader& reader, std::string_view expected,
                        bool lenient = false);

// Throws the format error of `reader`'s file at `token`: `what` (with
// `what_arg`) was expected there.
[[noreturn]] void throw_unexpected(const TokenReader& reader,
                                   const Token& token, MessageId what,
                                   std::string_view what_arg = {});

// Throws the error of the file's end where `what` was expected: the
// cut-short error inside a counted record, else the format error.
[[noreturn]] void throw_ended(const TokenReader& reader, MessageId what,
                              std::string_view what_arg = {});

// Reads with `read(reader)` and returns true; when what `read` meets is no
// record of the file (it throws the file's format error), leaves `reader`
// where it was and returns false. For the one reader that takes what it can
// of a damaged file (the merge, which pairs such records by their lines);
// every loader lets the error end its file instead.
template <typename Read>
bool try_reading(TokenReader& reader, Read read) {
  const TokenReader start = reader;
  try {
    read(reader);
    return true;
  } catch (const FatalError&) {
    reader = start;
    return false;
  }
}

// ---- Counted lists ----

// Reads `count` records, calling `read(k)` for each (k from 0), with the
// reader's record set for the cut-short error. A count beyond what the
// file holds ends in that error.
template <typename Read>
void read_counted(TokenReader& reader, int64_t count, Read read) {
  const int64_t outer_record = reader.record;
  const int64_t outer_count = reader.record_count;
  reader.record_count = count;
  for (int64_t k = 0; k < count; ++k) {
    reader.record = k + 1;
    read(k);
  }
  reader.record = outer_record;
  reader.record_count = outer_count;
}

// How many records to reserve room for when the file's count announces
// `count`: the count, unless `reader` cannot hold that many (a token takes
// two bytes at least), in which case the file is cut short and nothing is
// reserved, so that a hostile count costs no memory.
size_t most_records(const TokenReader& reader, int64_t count);

// Reads `count` records with `read(reader)`, which returns each, into a
// list with room for them (see most_records).
template <typename Record, typename Read>
std::vector<Record> read_records(TokenReader& reader, int64_t count,
                                 Read read) {
  std::vector<Record> records;
  records.reserve(most_records(reader, count));
  read_counted(reader, count,
               [&](int64_t) { records.push_back(read(reader)); });
  return records;
}

// Tells, once, what follows the last record that the file's count of
// `count` records announces: the game reads no further, so neither does
// the loader. Nothing when only separators remain.
void tell_left_over(const TokenReader& reader, int64_t count,
                    Reporter& reporter);

#endif  // MSREVERSE_BASE_TOKENS_H_
