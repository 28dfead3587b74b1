// Unit tests of the fixed tables.

#include <cstdio>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "converters/store.h"
#include "driver/driver.h"
#include "driver/run_state.h"
#include "tables/tables.h"

namespace {

// Checks the lookups from codes to names and flags, the name lists built from a store, and the
// reader of a number from a stream. The lookups are compared with literal values, both for single
// codes and in a sweep over a range of codes. The store case works on the state shared through
// run_state(), so it resets that state before filling it and again at the end. The number reader
// gets its text through a temporary stream, a new one for each input.
TEST(NameTables, NameOperationsAndTriggerTimings) {
  EXPECT_EQ(operation_name_count(), 968u + 86u);
  EXPECT_EQ(operation_name(31), "eq");
  EXPECT_EQ(operation_name(2173), "store_troop_faction");
  EXPECT_EQ(operation_name(1), "call_script");
  EXPECT_EQ(operation_name(2403), "set_shader_param_float4x4");
  EXPECT_EQ(operation_name(17), "try_for_players");
  EXPECT_EQ(operation_name(2767), "face_keys_set_morph_key");
  // A code without a name gives an empty string. 0 and 2 sit on both sides of the named 1, and
  // 2404 and 2768 come right after the named 2403 and 2767, so an index off by one shows up here.
  for (int32_t none : {0, 2, 2404, -1, 1 << 30, 2768}) {
    EXPECT_EQ(operation_name(none), "") << none;
  }
  EXPECT_EQ(trigger_interval_name(100000000.0), "ti_once");
  EXPECT_EQ(trigger_interval_name(-71.0), "ti_on_order_issued");
  EXPECT_EQ(trigger_interval_name(-19.0), "ti_before_mission_start");
  EXPECT_EQ(trigger_interval_name(0.0), "");
  EXPECT_EQ(trigger_interval_name(-7.0), "");
  // The interval must match exactly: cut to an integer, -19.5 would become -19 and wrongly get
  // that name.
  EXPECT_EQ(trigger_interval_name(-19.5), "");
}

// The flags are the header's lists: 344 codes that assign their first
// operand for locals and globals, and 9 more that count only for globals.
TEST(NameTables, AssignmentListsAreTheHeadersLists) {
  size_t lhs = 0;
  std::vector<int64_t> global_only;
  for (int64_t code = -1; code <= 3000; ++code) {
    if (operation_assigns_local(code)) {
      ++lhs;
      // Each code that counts for locals must count for globals too, so the branch below collects
      // just the global-only codes, in ascending order.
      EXPECT_TRUE(operation_assigns_global(code)) << code;
    } else if (operation_assigns_global(code)) {
      global_only.push_back(code);
    }
  }
  EXPECT_EQ(lhs, 344u);
  EXPECT_EQ(global_only, (std::vector<int64_t>{2100, 2101, 2105, 2106, 2107,
                                               2108, 2109, 2110, 2111}));

  struct Case {
    int64_t code;
    const char* what;
    bool global;
    bool local;
  };
  // The lookup takes the whole 64-bit code and strips no flag bits. 0x80000000 | 2133 is therefore
  // not 2133, and a code cut to 32 bits would turn the last case into a plain assign.
  const Case cases[] = {
      {2133, "assign", true, true},
      {6, "try_for_range, the first of lhs_operations", true, true},
      {2766, "face_keys_get_morph_key, the last", true, true},
      {916, "create_combo_button_overlay", true, true},
      {1862, "prop_instance_is_animating", true, true},
      {2105, "val_add", true, false},
      {1710, "agent_get_position, which writes a position", false, false},
      {75, "mouse_get_position", false, false},
      {65, "game_key_get_mapped_key_name", false, false},
      {2113, "val_abs", false, false},
      {2130, "convert_to_fixed_point", false, false},
      {2134, "no operation", false, false},
      {0x80000000LL | 2133, "neg|assign", false, false},
      {0x40000000LL | 2105, "this_or_next|val_add", false, false},
      {(int64_t{1} << 32) | 2133, "assign beyond 32 bits", false, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(operation_assigns_global(c.code), c.global) << c.what;
    EXPECT_EQ(operation_assigns_local(c.code), c.local) << c.what;
  }
}

TEST(StoreNames, NameRecordsByPositionAndReset) {
  reset_run_state();
  ModuleStore& store = run_state().store;
  store.strings.push_back({"a", ""});
  store.strings.push_back({"a", "second"});
  store.scripts.push_back({"s", {}});
  MissionTemplateRecord mission;
  mission.name = "t";
  store.mission_templates.push_back(mission);
  OperandNames names;
  add_store_names(store, &names);
  // The index in a list is the record's position, so the duplicate "a" must stay in both places.
  EXPECT_EQ(names.by_tag[3], (std::vector<std::string_view>{"a", "a"}));
  EXPECT_EQ(names.by_tag[13], (std::vector<std::string_view>{"s"}));
  EXPECT_EQ(names.by_tag[11], (std::vector<std::string_view>{"t"}));
  EXPECT_TRUE(names.by_tag[5].empty());
  EXPECT_TRUE(names.by_tag[12].empty());
  reset_run_state();
  EXPECT_TRUE(run_state().store.strings.empty());
}

TEST(ReadModeNumber, FollowsPercentD) {
  struct Case {
    std::string input;
    int want;
  } cases[] = {{"1\n", 1},   {"  2x", 2},  {"-1", -1}, {"x", 0},
               {"", 0},      {"+3", 3},    {"-", 0},   {"\n\t 7 8", 7},
               {"99999999999", 2147483647}, {"-99999999999", -2147483648}};
  for (const Case& c : cases) {
    std::FILE* input = std::tmpfile();
    std::fputs(c.input.c_str(), input);
    // A stream that was just written must be repositioned before it is read, and the reader has to
    // start at the first byte.
    std::rewind(input);
    EXPECT_EQ(read_mode_number(input), c.want) << c.input;
    std::fclose(input);
  }
}

}  // namespace
