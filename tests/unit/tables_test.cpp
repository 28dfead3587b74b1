#include <cstdio>
#include <string>

#include <gtest/gtest.h>

#include "converters/store.h"
#include "driver/driver.h"
#include "driver/run_state.h"
#include "tables/tables.h"

namespace {

TEST(NameTables, NameOperationsAndTriggerTimings) {
  build_name_tables();
  EXPECT_EQ(operation_name_count(), 968u + 86u);
  EXPECT_EQ(operation_name(31), "eq");
  EXPECT_EQ(operation_name(2173), "store_troop_faction");
  EXPECT_EQ(operation_name(1), "call_script");
  EXPECT_EQ(operation_name(2403), "set_shader_param_float4x4");
  EXPECT_EQ(operation_name(17), "try_for_players");
  EXPECT_EQ(operation_name(2767), "face_keys_set_morph_key");
  for (int32_t none : {0, 2, 2404, -1, 1 << 30, 2768}) {
    EXPECT_EQ(operation_name(none), "") << none;
  }
  EXPECT_EQ(trigger_interval_name(100000000.0), "ti_once");
  EXPECT_EQ(trigger_interval_name(-71.0), "ti_on_order_issued");
  EXPECT_EQ(trigger_interval_name(-19.0), "ti_before_mission_start");
  EXPECT_EQ(trigger_interval_name(0.0), "");
  EXPECT_EQ(trigger_interval_name(-7.0), "");
  EXPECT_EQ(trigger_interval_name(-19.5), "");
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
    std::rewind(input);
    EXPECT_EQ(read_mode_number(input), c.want) << c.input;
    std::fclose(input);
  }
}

}  // namespace
