#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "converters/build_lists.h"
#include "tables/tables.h"

namespace {

constexpr int64_t kGlobal = int64_t{2} << 56;
constexpr int64_t kQuickString = int64_t{22} << 56;

StatementBlock block_of(const std::vector<std::vector<int64_t>>& statements) {
  StatementBlock block;
  block.count = static_cast<int32_t>(statements.size());
  for (const std::vector<int64_t>& statement : statements) {
    for (int64_t token : statement) block.add_token(std::to_string(token));
    block.end_statement();
  }
  return block;
}

TEST(BuildLists, CountsAssignmentsAndReadsAsTheBuildDoes) {
  build_name_tables();
  const int64_t assign = 2133, val_add = 2105, eq = 31;
  const int64_t negated_assign = assign | 0x80000000;
  StatementBlock block = block_of({
      {assign, kGlobal + 0, 5},             // assigns and reads global 0
      {val_add, kGlobal + 1, kGlobal + 0},  // assigns 1, reads 1 and 0
      {eq, kGlobal + 1, 3},                 // reads 1
      {negated_assign, kGlobal + 2, 1},     // a flag bit: no assignment
      {assign, 7, kGlobal + 9},             // beyond the list: counts nothing
  });
  GlobalCounts counts(3);
  count_assignments(block, &counts);
  count_reads(block, &counts);
  EXPECT_EQ(counts.assignments, (std::vector<int64_t>{1, 1, 0}));
  EXPECT_EQ(counts.reads, (std::vector<int64_t>{2, 2, 1}));
  EXPECT_EQ(counts.first_assigned, (std::vector<size_t>{0, 1}));

  std::vector<size_t> order;
  std::vector<bool> used(3);
  note_quick_string_uses(block_of({{eq, kQuickString + 2, kQuickString + 0},
                                   {eq, kQuickString + 2}}),
                         &order, &used);
  EXPECT_EQ(order, (std::vector<size_t>{2, 0}));
}

// Globals a and b were listed at the start, c and d appended by their
// assignments (c first), $e created by a read of an unknown name.
struct Module {
  std::vector<std::string> names = {"a", "b", "c", "d", "$e"};
  std::vector<int64_t> uses = {3, 1, 0, 1, 0};
  GlobalCounts counts{5};
  Module() {
    counts.reads = {2, 1, 1, 3, 1};
    counts.assignments = {0, 1, 1, 2, 0};
    counts.first_assigned = {2, 1, 3};
  }
};

TEST(BuildLists, InfersTheListThatTheBuildStartsFrom) {
  Module module;
  EXPECT_EQ(infer_initial_globals(module.names, module.uses, module.counts),
            (std::vector<std::string>{"a", "b"}));
  // Every global listed at the start, none created.
  Module listed;
  listed.names = {"a", "b"};
  listed.uses = {3, 1};
  listed.counts = GlobalCounts(2);
  listed.counts.reads = {2, 1};
  listed.counts.assignments = {0, 1};
  EXPECT_EQ(infer_initial_globals(listed.names, listed.uses, listed.counts),
            listed.names);
}

TEST(BuildLists, RefusesCountsThatNoBuildGives) {
  struct Case {
    const char* what;
    void (*change)(Module&);
  } cases[] = {
      {"no use counts", [](Module& m) { m.uses.clear(); }},
      {"a count of 2", [](Module& m) { m.uses[0] = 4; }},
      {"appended out of order", [](Module& m) { m.counts.first_assigned = {3, 2}; }},
      {"a listed entry after an appended one",
       [](Module& m) { m.uses[3] = 2; }},
      {"an entry after a created one",
       [](Module& m) { m.names = {"a", "b", "c", "$e", "d"}; }},
      {"all counts zero, as another compiler writes them",
       [](Module& m) { m.uses = {0, 0, 0, 0, 0}; }},
  };
  for (const Case& c : cases) {
    Module module;
    c.change(module);
    std::optional<std::vector<int64_t>> uses;
    if (!module.uses.empty()) uses = module.uses;
    EXPECT_EQ(infer_initial_globals(module.names, uses, module.counts),
              std::nullopt)
        << c.what;
  }
}

}  // namespace
