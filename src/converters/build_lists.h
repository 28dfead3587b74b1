#ifndef MSREVERSE_CONVERTERS_BUILD_LISTS_H_
#define MSREVERSE_CONVERTERS_BUILD_LISTS_H_

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "base/input.h"
#include "statements/statements.h"

// The lists that the Module System's build makes from the statements of
// the whole module rather than from one file: the globals with their use
// counts (variables.txt and variable_uses.txt) and the quick strings. Mode 3
// names every global and quick string in its sources, and the build then
// numbers them as the original build did, provided that it starts from the
// same list of globals: `infer_initial_globals` finds that list.

// What the build counts over the statement blocks, as loaded (numbers, not
// yet spelled), for a list of `size` globals.
struct GlobalCounts {
  std::vector<int64_t> reads;        // operands of tag 2, per global
  std::vector<int64_t> assignments;  // assigning statements, per global
  // The globals in the order in which the assignment pass first assigns
  // them.
  std::vector<size_t> first_assigned;
  std::vector<bool> assigned;

  explicit GlobalCounts(size_t size)
      : reads(size), assignments(size), assigned(size) {}
};

// The assignment pass of the build over one block: a statement whose
// operation code (with its flag bits) assigns and whose first operand is
// global i counts one assignment of i.
void count_assignments(const StatementBlock& block, GlobalCounts* counts);

// The compiling pass over one block: every operand of tag 2 and value i
// reads global i.
void count_reads(const StatementBlock& block, GlobalCounts* counts);

// The quick strings in the order of their first use by the operands of tag
// 22 of a block, added to `order` (each once; `used` is sized to the list).
void note_quick_string_uses(const StatementBlock& block,
                            std::vector<size_t>* order,
                            std::vector<bool>* used);

// The list of globals that the build starts from, found from the compiled
// list `names` (variables.txt, raw lines), its use counts `uses`
// (variable_uses.txt; nothing when the file is missing) and the counts of
// the module's statements. Entries that the compile itself created ("$x")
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
    const GlobalCounts& counts);

// The globals of variables.txt as the build reads that file: every line,
// blanks trimmed, empty lines skipped. Raw bytes.
std::vector<std::string> read_globals(const TextFile& file);

// The counts of variable_uses.txt, one per line; nothing when a line is no
// number.
std::optional<std::vector<int64_t>> read_global_uses(const TextFile& file);

#endif  // MSREVERSE_CONVERTERS_BUILD_LISTS_H_
