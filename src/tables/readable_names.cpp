#include "tables/readable_names.h"

#include <algorithm>
#include <string_view>
#include <vector>

#include "base/input.h"
#include "base/text.h"

namespace {

// Token `position` of `line` split at " " (empty pieces dropped), or an
// empty view when the line has fewer tokens. Record lines of the object
// files are long runs of numbers, so they are walked, not split.
std::string_view token_at(std::string_view line, size_t position) {
  size_t start = 0;
  for (size_t index = 0;; ++index) {
    start = line.find_first_not_of(' ', start);
    if (start == std::string_view::npos) return {};
    size_t end = line.find(' ', start);
    if (end == std::string_view::npos) end = line.size();
    if (index == position) return line.substr(start, end - start);
    start = end;
  }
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

void read_names(const OperandKind& names_file, TextFile& file,
                std::vector<std::string>* names) {
  std::string line;
  std::vector<std::string> tokens;
  if (names_file.names_rule != NamesRule::kVariables) next_line(file, &line);
  while (next_line(file, &line)) {
    switch (names_file.names_rule) {
      case NamesRule::kVariables:
        normalize_line(line);
        if (!line.empty()) names->push_back(line);
        break;
      case NamesRule::kQuickStrings:
        // Lines of another shape take no position, as in the Module
        // System's own reading of this file.
        normalize_line(line);
        split_line(line, " ", &tokens);
        if (tokens.size() == 2) names->push_back(std::move(tokens[1]));
        break;
      case NamesRule::kObjects: {
        std::string_view name;
        if (!object_name(names_file, line, &name)) break;
        std::string escaped(name);
        names->push_back(std::move(normalize_line(escaped)));
        break;
      }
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

ReadableNames load_readable_names(Reporter& reporter,
                                  std::span<const std::string_view> told_files) {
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
