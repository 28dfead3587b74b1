#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/reporter.h"
#include "converters/build_lists.h"
#include "statements/statements.h"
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

// The resolver counts what the build counts, in mode 3.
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
      {eq, kQuickString + 2, kQuickString + 0},
      {eq, kQuickString + 2},
  });
  BuildCounts counts(3, 3);
  OperandNames names;
  Reporter reporter;
  ResolveContext context{RunMode::kReadable, &names, &reporter, nullptr,
                         &counts, /*assignment_pass=*/4, /*read_pass=*/1};
  resolve_block(block, context);
  EXPECT_EQ(counts.assignments, (std::vector<int64_t>{1, 1, 0}));
  EXPECT_EQ(counts.reads, (std::vector<int64_t>{2, 2, 1}));
  EXPECT_LT(counts.first_assignment[0], counts.first_assignment[1]);
  EXPECT_EQ(counts.first_assignment[2], BuildCounts::kNever);
  EXPECT_LT(counts.first_use[2], counts.first_use[0]);
  EXPECT_EQ(counts.first_use[1], BuildCounts::kNever);
  EXPECT_FALSE(quick_strings_in_first_use_order(counts));
  // A kind that the assignment pass skips counts reads only.
  BuildCounts reads_only(3, 3);
  context.counts = &reads_only;
  context.assignment_pass = -1;
  StatementBlock again = block_of({{assign, kGlobal + 0, 5}});
  resolve_block(again, context);
  EXPECT_EQ(reads_only.assignments, (std::vector<int64_t>{0, 0, 0}));
  EXPECT_EQ(reads_only.reads, (std::vector<int64_t>{1, 0, 0}));
}

// Globals a and b were listed at the start, c and d appended by their
// assignments (c first), $e created by a read of an unknown name.
struct Module {
  std::vector<std::string> names = {"a", "b", "c", "d", "$e"};
  std::vector<int64_t> uses = {3, 1, 0, 1, 0};
  BuildCounts counts{5, 0};
  Module() {
    counts.reads = {2, 1, 1, 3, 1};
    counts.assignments = {0, 1, 1, 2, 0};
    // b is assigned first, then c, then d.
    counts.first_assignment = {BuildCounts::kNever, 10, 20, 30,
                               BuildCounts::kNever};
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
  listed.counts = BuildCounts(2, 0);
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
      {"appended out of order",
       [](Module& m) { m.counts.first_assignment[3] = 15; }},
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
