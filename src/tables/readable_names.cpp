// Mode 3's names files: globals, quick strings and the objects' ids.

#include "tables/readable_names.h"

#include <algorithm>
#include <string_view>
#include <vector>

#include "base/input.h"
#include "base/text.h"

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
// What parts the words of a names file's line: blanks, tabs, and a
// carriage return that text mode leaves before a line feed.
constexpr std::string_view kSeparators = " \t\r";

// Token `position` of `line` (tokens apart at runs of kSeparators), or an
// empty view when the line has fewer tokens. Record lines of the object
// files are long runs of numbers, so they are walked, not split.
std::string_view token_at(std::string_view line, size_t position) {
  size_t start = 0;
  for (size_t index = 0;; ++index) {
    start = line.find_first_not_of(kSeparators, start);
    if (start == std::string_view::npos) return {};
    size_t end = line.find_first_of(kSeparators, start);
    if (end == std::string_view::npos) end = line.size();
    if (index == position) return line.substr(start, end - start);
    start = end;
  }
}

// Whether `line` holds only separators.
bool is_blank_line(std::string_view line) {
  return line.find_first_not_of(kSeparators) == std::string_view::npos;
}

// Whether `line` is a record line of the object file; if so, stores its name
// (possibly empty: it still takes its position) in `name`.
bool object_name(const OperandKind& file, std::string_view line,
                 std::string_view* name) {
  std::string_view token = token_at(line, file.token_position);
  if (!token.starts_with(file.compiled_prefix) && file.or_next_token) {
    token = token_at(line, file.token_position + 1);
  }
  if (!token.starts_with(file.compiled_prefix)) return false;
  *name = token.substr(file.compiled_prefix.size());
  return true;
}

}  // namespace

std::vector<std::string> read_variable_names(const TextFile& file) {
  TextFile copy = file;
  if (copy.content.starts_with(kByteOrderMark)) {
    copy.content.erase(0, kByteOrderMark.size());
  }
  std::vector<std::string> names;
  std::string line;
  while (next_line(copy, &line)) {
    const size_t begin = line.find_first_not_of(kSeparators);
    if (begin == std::string::npos) continue;
    names.push_back(
        line.substr(begin, line.find_last_not_of(kSeparators) + 1 - begin));
  }
  return names;
}

namespace {

// Each file keeps the rule by lines that decides its positions. The global
// names and the quick strings are numbered by the Module System's own
// reading of these files, by lines: a name per non-empty line, a quick
// string per line of exactly two words. The object files hold one record
// line per object, found by its identifier token. A byte-order mark, blank
// lines, carriage returns and tabs change none of these: the mark is no
// part of the file, a blank line takes no position (the first line that
// the quick strings and object files skip is the first that is not blank),
// and tabs part words as blanks do.
void read_names(const OperandKind& names_file, TextFile& file,
                std::vector<std::string>* names) {
  if (names_file.names_rule == NamesRule::kVariables) {
    for (const std::string& name : read_variable_names(file)) {
      names->push_back(escape_quotes(name));
    }
    return;
  }
  if (file.content.starts_with(kByteOrderMark)) {
    file.content.erase(0, kByteOrderMark.size());
  }
  std::string line;
  while (next_line(file, &line) && is_blank_line(line)) {
  }
  while (next_line(file, &line)) {
    switch (names_file.names_rule) {
      case NamesRule::kQuickStrings:
        // Lines of another shape take no position, as in the Module
        // System's own reading of this file.
        if (!token_at(line, 1).empty() && token_at(line, 2).empty()) {
          names->push_back(escape_quotes(token_at(line, 1)));
        }
        break;
      case NamesRule::kObjects: {
        std::string_view name;
        if (!object_name(names_file, line, &name)) break;
        names->push_back(escape_quotes(name));
        break;
      }
      case NamesRule::kVariables:
      case NamesRule::kNone:
        return;
    }
  }
}

// The kinds that have a names file, in the order of their files.
std::vector<const OperandKind*> kinds_with_names_files() {
  std::vector<const OperandKind*> kinds;
  for (const OperandKind& kind : operand_kinds()) {
    if (kind.names_order >= 0) kinds.push_back(&kind);
  }
  std::sort(kinds.begin(), kinds.end(),
            [](const OperandKind* a, const OperandKind* b) {
              return a->names_order < b->names_order;
            });
  return kinds;
}

}  // namespace

ReadableNames load_readable_names(
    Reporter& reporter, std::span<const std::string_view> told_files) {
  ReadableNames readable;
  for (const OperandKind* kind : kinds_with_names_files()) {
    TextFile file;
    if (!read_text_file(kind->names_file, &file)) {
      if (std::find(told_files.begin(), told_files.end(), kind->names_file) ==
          told_files.end()) {
        report(reporter, MessageId::kNamesFileMissing, {kind->names_file});
      }
      continue;
    }
    read_names(*kind, file, &readable.by_tag[kind->tag]);
  }
  return readable;
}
