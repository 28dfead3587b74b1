#ifndef MSREVERSE_CONVERTERS_COUNTED_RECORDS_H_
#define MSREVERSE_CONVERTERS_COUNTED_RECORDS_H_

// Loading a compiled file of counted records: the steps that every loader
// takes alike (open the file, read its header and its count, read that many
// records, tell what follows them), with what differs between the files as
// parameters.

#include <cstdint>
#include <string_view>
#include <vector>

#include "base/input.h"
#include "base/reporter.h"
#include "base/tokens.h"

// How a compiled file of counted records opens.
struct CountedFile {
  std::string_view name = {};  // the module file, "scripts.txt"
  // The header "NAME version N" before the count; empty where the count
  // opens the file.
  std::string_view header = {};
  // Whether the first line is the header whatever it holds (hand-edited
  // files have their own); a header of another version is refused anyway.
  bool any_header_line = false;
  // Whether a file without a single token holds no records; otherwise it
  // lacks its header or its count, a format error.
  bool empty_holds_none = false;
  // What a file that cannot be opened is (see open_module_file); `found`,
  // when given, tells which it was.
  WhenMissing when_missing = WhenMissing::kFails;
  bool* found = nullptr;
};

// The count of most files: one whole number from 0 after the header.
struct ReadPlainCount {
  int64_t operator()(TokenReader& reader) const { return read_count(reader); }
};

// No check over the records but the reading itself.
struct NoRecordCheck {
  template <typename Record>
  void operator()(const std::vector<Record>& /*records*/) const {}
};

// Loads `file` from the current directory. Opens it (printing its progress
// line) and reads its header; `read_record_count(reader)` then reads what
// stands between the header and the records, their count last, and returns
// that count; `read_one(reader)` reads and returns each of exactly that
// many records (the reader's `record` and `record_count` tell which of how
// many). `check(records)` then makes the checks that need every record,
// before what follows the last record is told once (see tell_left_over).
// Returns the records in file order. Throws the file's FatalError (the open
// failure, the format error, the unsupported version, the cut-short error)
// at the step that meets it, and lets through one that the callables throw.
template <typename Record, typename ReadOne,
          typename ReadCount = ReadPlainCount, typename Check = NoRecordCheck>
std::vector<Record> load_counted_records(const CountedFile& file,
                                         Reporter& reporter, ReadOne read_one,
                                         ReadCount read_record_count = {},
                                         Check check = {}) {
  const TextFile text =
      open_module_file(file.name, file.when_missing, file.found);
  TokenReader reader = token_reader(text);
  if (file.empty_holds_none && at_end(reader)) return {};
  if (!file.header.empty()) {
    read_header_tokens(reader, file.header, file.any_header_line);
  }
  const int64_t count = read_record_count(reader);
  std::vector<Record> records = read_records<Record>(reader, count, read_one);
  check(records);
  tell_left_over(reader, count, reporter);
  return records;
}

#endif  // MSREVERSE_CONVERTERS_COUNTED_RECORDS_H_
