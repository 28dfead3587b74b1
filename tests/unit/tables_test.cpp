#include <cstdio>
#include <string>

#include <gtest/gtest.h>

#include "driver/driver.h"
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

TEST(ModuleStore, ChecksAccessByPositionAndResets) {
  reset_run_state();
  EXPECT_FALSE(string_id_at(0));
  run_state().store.strings.push_back({"a", ""});
  run_state().store.strings.push_back({"a", "second"});
  run_state().store.scripts.push_back({"s", {}});
  EXPECT_EQ(*string_id_at(1), "a");
  EXPECT_FALSE(string_id_at(2));
  EXPECT_FALSE(string_id_at(4294967295u));
  EXPECT_EQ(*script_id_at(0), "s");
  EXPECT_FALSE(troop_id_at(0));
  EXPECT_FALSE(menu_id_at(0));
  EXPECT_FALSE(mission_template_name_at(0));
  reset_run_state();
  EXPECT_FALSE(string_id_at(0));
  EXPECT_FALSE(script_id_at(0));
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
