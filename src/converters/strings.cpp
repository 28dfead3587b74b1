// strings.txt -> reversed/module_strings.py
//
// The file holds its header, the count, then "str_ID TEXT" per string, read
// as the game reads them: tokens apart at any blanks, tabs and line ends.
// The compiler writes an empty text as "str_x " and a line end, so that the
// next token is the next record's id: a text token that begins a line and
// starts with "str_" is therefore the next record, and the record before it
// has an empty text. Any other next token is the text, also on a line of
// its own, where a record split over lines has it. A token after the text
// that does not start with "str_" is no record: it is skipped with the
// rest of its line, and told (a hand-edited text with a blank keeps its
// first word, as the game shows it).
#include <string>
#include <vector>

#include "converters/strings.h"
#include "converters/counted_records.h"
#include "converters/layout.h"
#include "base/input.h"
#include "base/output.h"
#include "base/text.h"

namespace {

constexpr std::string_view kFileName = "strings.txt";
constexpr std::string_view kHeader = "stringsfile version 1";
constexpr std::string_view kPrefix = "str_";

// Moves past the next token and every other token of its line.
void skip_rest_of_line(TokenReader& reader) {
  Token token;
  do {
    next_token(reader, &token);
  } while (!at_end(reader) && !at_line_start(reader));
}

// Skips what stands where a record should start and is none, a token that
// does not start with "str_", together with the rest of its line: hand-
// edited files hold comment lines, and taking them as strings would move
// every later string reference. Each kind of skipped piece is told once,
// with its first line and its count, and takes no place among the records.
void skip_what_is_no_record(TokenReader& reader, Reporter& reporter) {
  Token token;
  while (peek_token(reader, &token) && !token.text.starts_with(kPrefix)) {
    report_once_per_kind(reporter,
                         at_line_start(reader)
                             ? MessageId::kNotAStringRecord
                             : MessageId::kNotAStringRecordAfterRecord,
                         {token.line}, /*always=*/true);
    skip_rest_of_line(reader);
  }
}

StringRecord read_string(TokenReader& reader, Reporter& reporter) {
  skip_what_is_no_record(reader, reporter);
  StringRecord record;
  record.id = escape_quotes(read_prefixed(reader, kPrefix));
  Token text;
  if (peek_token(reader, &text) &&
      !(at_line_start(reader) && text.text.starts_with(kPrefix))) {
    next_token(reader, &text);
    record.text = escape_quotes(text.text);
  }
  return record;
}

}  // namespace

std::vector<StringRecord> load_strings(const LoadContext& context) {
  return load_counted_records<StringRecord>(
      {.name = kFileName,
       .header = kHeader,
       .any_header_line = true,
       .empty_holds_none = true},
      *context.reporter,
      [&](TokenReader& r) { return read_string(r, *context.reporter); });
}

OutputFile write_module_strings(const std::vector<StringRecord>& strings,
                                const WriteContext& context) {
  const bool readable = context.mode == RunMode::kReadable;
  std::string out("strings = [\n");
  for (const StringRecord& record : strings) {
    out.append(readable ? "    (" : "\t(");
    append_quoted(out, record.id);
    out.push_back(',');
    if (readable) {
      append_quoted_with_blanks(out, record.text);
    } else {
      append_quoted(out, record.text);
    }
    out.append("),\n");
  }
  // The listing of modes 0 and 1 ends without a line end, as it always
  // has; mode 3's file ends its last line.
  out.append(readable ? "]\n" : "]");
  return {"module_strings.py", std::move(out)};
}
