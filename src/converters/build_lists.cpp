#include "converters/build_lists.h"

#include "base/text.h"
#include "converters/layout.h"
#include "tables/tables.h"

namespace {

constexpr int64_t kGlobalTag = 2;
constexpr int64_t kQuickStringTag = 22;

// The value proper of operand `token` when its tag is `tag`, else -1.
int64_t value_of_tag(std::string_view token, int64_t tag) {
  const int64_t v = parse_int64(token);
  if (v < 0 || (v >> 56) != tag) return -1;
  return v & ((int64_t{1} << 56) - 1);
}

}  // namespace

void count_assignments(const StatementBlock& block, GlobalCounts* counts) {
  for (size_t s = 0; s < block.statement_count(); ++s) {
    const Statement statement = block.statement(s);
    if (statement.size() < 2) continue;
    if (!is_assignment_operation(parse_int64(statement.token(0)))) continue;
    const int64_t global = value_of_tag(statement.token(1), kGlobalTag);
    if (global < 0 || static_cast<uint64_t>(global) >= counts->assignments.size()) {
      continue;
    }
    const size_t i = static_cast<size_t>(global);
    ++counts->assignments[i];
    if (!counts->assigned[i]) {
      counts->assigned[i] = true;
      counts->first_assigned.push_back(i);
    }
  }
}

void count_reads(const StatementBlock& block, GlobalCounts* counts) {
  for (size_t s = 0; s < block.statement_count(); ++s) {
    const Statement statement = block.statement(s);
    for (size_t k = 1; k < statement.size(); ++k) {
      const int64_t global = value_of_tag(statement.token(k), kGlobalTag);
      if (global >= 0 && static_cast<uint64_t>(global) < counts->reads.size()) {
        ++counts->reads[static_cast<size_t>(global)];
      }
    }
  }
}

void note_quick_string_uses(const StatementBlock& block,
                            std::vector<size_t>* order,
                            std::vector<bool>* used) {
  for (size_t s = 0; s < block.statement_count(); ++s) {
    const Statement statement = block.statement(s);
    for (size_t k = 1; k < statement.size(); ++k) {
      const int64_t text = value_of_tag(statement.token(k), kQuickStringTag);
      if (text < 0 || static_cast<uint64_t>(text) >= used->size()) continue;
      if (!(*used)[static_cast<size_t>(text)]) {
        (*used)[static_cast<size_t>(text)] = true;
        order->push_back(static_cast<size_t>(text));
      }
    }
  }
}

std::optional<std::vector<std::string>> infer_initial_globals(
    const std::vector<std::string>& names,
    const std::optional<std::vector<int64_t>>& uses,
    const GlobalCounts& counts) {
  // The entries that reads of unknown names created come last.
  size_t listed = 0;
  while (listed < names.size() && !names[listed].starts_with('$')) ++listed;
  for (size_t i = listed; i < names.size(); ++i) {
    if (!names[i].starts_with('$')) return std::nullopt;
  }
  if (!uses || uses->size() != names.size()) return std::nullopt;
  size_t initial = 0;
  while (initial < listed && (*uses)[initial] - counts.reads[initial] +
                                     counts.assignments[initial] == 1) {
    ++initial;
  }
  // The rest were appended by their first assignments, in that order.
  std::vector<size_t> appended;
  for (size_t i : counts.first_assigned) {
    if (i >= initial && i < listed) appended.push_back(i);
  }
  if (appended.size() != listed - initial) return std::nullopt;
  for (size_t k = 0; k < appended.size(); ++k) {
    const size_t i = initial + k;
    if (appended[k] != i ||
        (*uses)[i] - counts.reads[i] + counts.assignments[i] != 0) {
      return std::nullopt;
    }
  }
  return std::vector<std::string>(names.begin(), names.begin() + initial);
}

std::vector<std::string> read_globals(const TextFile& file) {
  TextFile copy = file;
  std::vector<std::string> names;
  std::string line;
  while (next_line(copy, &line)) {
    std::string_view name = trim_blanks(line);
    if (!name.empty()) names.emplace_back(name);
  }
  return names;
}

std::optional<std::vector<int64_t>> read_global_uses(const TextFile& file) {
  TextFile copy = file;
  std::vector<int64_t> uses;
  std::string line;
  while (next_line(copy, &line)) {
    std::string_view field = trim_blanks(line);
    if (field.empty()) continue;
    std::optional<int64_t> count = decimal_value(field);
    if (!count) return std::nullopt;
    uses.push_back(*count);
  }
  return uses;
}
