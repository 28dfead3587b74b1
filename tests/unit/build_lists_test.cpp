// Unit tests of the lists that the build makes (globals, quick strings,
// locals).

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

// The statements of a resolved block, each as its spellings joined by ",".
std::vector<std::string> spellings(const StatementBlock& block) {
  std::vector<std::string> statements;
  for (size_t i = 0; i < block.statement_count(); ++i) {
    const Statement statement = block.statement(i);
    std::string text;
    for (size_t k = 0; k < statement.size(); ++k) {
      if (k > 0) text.push_back(',');
      text.append(statement.token(k));
    }
    statements.push_back(text);
  }
  return statements;
}

constexpr int64_t kLocal = int64_t{17} << 56;

// The build lists a local when an operation of lhs_operations first assigns
// it, and compiles any other local to -1: mode 3 writes the locals of a
// block as their numbers wherever ":local_N" would not compile to N, and
// names a local that no statement reads ":unused_N", of which the build
// does not warn.
TEST(BuildLists, LocalsAreNumbersWhereTheirNamesCompileOtherwise) {
  const int64_t assign = 2133, val_add = 2105, eq = 31, unlisted = 3802;
  enum Tally { kNone, kUnassigned, kOutOfOrder };
  struct Case {
    const char* what;
    std::vector<std::vector<int64_t>> statements;
    Tally tally;
    std::vector<std::string> spelled;
  };
  const std::string l0 = std::to_string(kLocal);
  const std::string l1 = std::to_string(kLocal + 1);
  const Case cases[] = {
      {"assigned in order, the assignment before the reads",
       {{assign, kLocal, kLocal},
        {assign, kLocal + 1, kLocal},
        {assign, kLocal, 2}},
       kNone,
       {"assign,\":local_0\",\":local_0\"",
        "assign,\":unused_1\",\":local_0\"", "assign,\":local_0\",2"}},
      {"a read before the assignment",
       {{assign, kLocal, kLocal + 1}, {assign, kLocal + 1, 0}},
       kUnassigned,
       {"assign," + l0 + "," + l1, "assign," + l1 + ",0"}},
      {"assigned by operations that lhs_operations does not list",
       {{val_add, kLocal, 1}, {unlisted, kLocal + 1, kLocal}},
       kUnassigned,
       {"val_add," + l0 + ",1", "3802," + l1 + "," + l0}},
      {"assigned in another order than the numbers",
       {{assign, kLocal + 1, 5}, {eq, kLocal, kLocal + 1}},
       kOutOfOrder,
       {"assign," + l1 + ",5", "eq," + l0 + "," + l1}},
  };
  for (const Case& c : cases) {
    StatementBlock block = block_of(c.statements);
    const StatementBlock* where = &block;
    BuildCounts counts(0, 0);
    OperandNames names;
    Reporter reporter;
    reporter.collapse_repeats = true;
    ResolveContext context{RunMode::kReadable, &names, &reporter, nullptr,
                           &counts, 0, 0};
    resolve_block(block, context);
    EXPECT_EQ(spellings(block), c.spelled) << c.what;
    EXPECT_EQ(counts.locals_unassigned.blocks, c.tally == kUnassigned ? 1 : 0)
        << c.what;
    EXPECT_EQ(counts.locals_out_of_order.blocks,
              c.tally == kOutOfOrder ? 1 : 0)
        << c.what;
    if (c.tally != kNone) {
      EXPECT_EQ((c.tally == kUnassigned ? counts.locals_unassigned
                                        : counts.locals_out_of_order)
                    .first_block,
                where)
          << c.what;
    }
    // The other modes keep the names.
    StatementBlock again = block_of(c.statements);
    resolve_block(again, {RunMode::kCompilable, &names, &reporter});
    EXPECT_NE(spellings(again)[0].find(",\":local_"), std::string::npos)
        << c.what;
  }
}

// Of the blocks of one case that kinds counted apart, the notice names the
// first in the build's order, whichever kind was resolved first.
TEST(BuildLists, TheFirstBlockIsTheFirstInTheBuildsOrder) {
  StatementBlock dialog = block_of({{31, kLocal, 0}});
  StatementBlock menu = block_of({{31, kLocal, 0}});
  OperandNames names;
  Reporter reporter;
  BuildCounts counts(0, 0);
  BuildCounts dialogs(0, 0);
  BuildCounts menus(0, 0);
  resolve_block(dialog, {RunMode::kReadable, &names, &reporter, nullptr,
                         &dialogs, 2, /*read_pass=*/10});
  resolve_block(menu, {RunMode::kReadable, &names, &reporter, nullptr, &menus,
                       3, /*read_pass=*/7});
  merge_counts(counts, dialogs);
  merge_counts(counts, menus);
  EXPECT_EQ(counts.locals_unassigned.blocks, 2);
  EXPECT_EQ(counts.locals_unassigned.first_block, &menu);
}

// A quick string whose text an earlier entry holds is written as the text,
// which the build points at that entry; a call_script's plain script number
// is written by the script's name where a name reaches it.
TEST(BuildLists, NamesWhereTheBuildNeedsThem) {
  constexpr int64_t kScript = int64_t{13} << 56;
  const int64_t display_message = 1106, call_script = 1;
  OperandNames names;
  names.by_tag[22] = {"Hello", "Bye", "Hello"};
  names.by_tag[13] = {"a", "b", "A"};
  mark_unreachable_names(&names);
  spell_names(&names);
  StatementBlock block = block_of({
      {display_message, kQuickString + 2},
      {display_message, kQuickString + 0},
      {call_script, 1},
      {call_script, kScript + 1},
      {call_script, 2},  // "A" reaches script 0: the number stays
      {call_script, 7},  // beyond the scripts
      {call_script | 0x80000000, 1},
  });
  BuildCounts counts(0, 3);
  Reporter reporter;
  reporter.collapse_repeats = true;
  resolve_block(block, {RunMode::kReadable, &names, &reporter, nullptr,
                        &counts, 0, 0});
  EXPECT_EQ(spellings(block),
            (std::vector<std::string>{
                "display_message,\"@Hello\"", "display_message,\"@Hello\"",
                "call_script,\"script_b\"", "call_script,\"script_b\"",
                "call_script,2", "call_script,7",
                "neg|call_script,\"script_b\""}));
  EXPECT_EQ(counts.repeated_quick_strings, 1);
  EXPECT_EQ(counts.untagged_script_calls, 2);
  // The other modes keep the number.
  StatementBlock again = block_of({{call_script, 1}});
  resolve_block(again, {RunMode::kAnnotated, &names, &reporter});
  EXPECT_EQ(spellings(again), (std::vector<std::string>{"call_script,1"}));
}

}  // namespace
