// The lists that the build makes from the statements of the whole module
// (the globals with their use counts, the quick strings), and the list of
// globals that it starts from.
#include "converters/build_lists.h"

#include <algorithm>

#include "base/text.h"
#include "converters/layout.h"
#include "tables/readable_names.h"

namespace {

// The entries with a key, in the order of their keys.
std::vector<size_t> in_key_order(const std::vector<uint64_t>& keys) {
  std::vector<size_t> order;
  for (size_t i = 0; i < keys.size(); ++i) {
    if (keys[i] != BuildCounts::kNever) order.push_back(i);
  }
  std::sort(order.begin(), order.end(),
            [&](size_t a, size_t b) { return keys[a] < keys[b]; });
  return order;
}

}  // namespace

std::optional<std::vector<std::string>> infer_initial_globals(
    const std::vector<std::string>& names,
    const std::optional<std::vector<int64_t>>& uses,
    const BuildCounts& counts) {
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
  for (size_t i : in_key_order(counts.first_assignment)) {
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

bool quick_strings_in_first_use_order(const BuildCounts& counts) {
  const std::vector<size_t> order = in_key_order(counts.first_use);
  if (order.size() != counts.first_use.size()) return false;
  for (size_t k = 0; k < order.size(); ++k) {
    if (order[k] != k) return false;
  }
  return true;
}

std::vector<std::string> read_globals(const TextFile& file) {
  return read_variable_names(file);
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
