#ifndef MSREVERSE_CONVERTERS_BUILD_LISTS_H_
#define MSREVERSE_CONVERTERS_BUILD_LISTS_H_

// The lists that the Module System's build makes from the statements of
// the whole module rather than from one file: the globals with their use
// counts (variables.txt and variable_uses.txt) and the quick strings. Mode 3
// names every global and quick string in its sources, and the build then
// numbers them as the original build did, provided that it starts from the
// same list of globals: `infer_initial_globals` finds that list.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "base/input.h"
#include "statements/statements.h"

// The list of globals that the build starts from, found from the compiled
// list `names` (variables.txt, raw lines), its use counts `uses`
// (variable_uses.txt; nothing when the file is missing) and the counts of
// the module's statements (`counts`, as the resolver counted them). Entries
// that the compile itself created ("$x")
// come last and are left out. Each other entry's count is
// uses - reads + assignments: the build starts from the entries whose
// count is 1, which must come first, and appends those whose count is 0 in
// the order of their first assignment. When the counts say otherwise
// (another compiler built the mod), returns nothing: the caller starts
// from the whole list before the first "$" entry, which keeps every
// global's number but not the use counts.
std::optional<std::vector<std::string>> infer_initial_globals(
    const std::vector<std::string>& names,
    const std::optional<std::vector<int64_t>>& uses,
    const BuildCounts& counts);

// Whether the build makes the quick strings of `counts` in their order: it
// makes each at its first use, so every entry must be used, entry k first
// after entry k - 1.
bool quick_strings_in_first_use_order(const BuildCounts& counts);

// The globals of variables.txt as the build reads that file (see
// read_variable_names), the same list that names them. Raw bytes.
std::vector<std::string> read_globals(const TextFile& file);

// The counts of variable_uses.txt, one per line; nothing when a line is no
// number.
std::optional<std::vector<int64_t>> read_global_uses(const TextFile& file);

#endif  // MSREVERSE_CONVERTERS_BUILD_LISTS_H_
