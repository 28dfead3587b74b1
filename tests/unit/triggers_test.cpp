// The trigger and mission template loaders: a trigger's tokens, the timing
// names, the counted records of both files and the errors of files that they
// cannot read.
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "converters/store.h"
#include "base/console.h"
#include "base/fatal_error.h"
#include "base/tokens.h"
#include "mod_folder_test.h"
#include "tables/tables.h"

namespace {

std::vector<std::string_view> tokens_of(const Statement& statement) {
  std::vector<std::string_view> tokens;
  for (size_t i = 0; i < statement.size(); ++i) {
    tokens.push_back(statement.token(i));
  }
  return tokens;
}

TextFile file_of(std::string content) {
  TextFile file;
  file.name = "triggers.txt";
  file.content = std::move(content);
  return file;
}

// What a loader did with one file.
struct LoadResult {
  std::string printed;  // standard output
  std::string error;    // the fatal error's message, or empty
};

// Runs loaders in a mod folder of their own.
class LoaderTest : public ModFolderTest {
 protected:
  // Runs `load` with `content` as the folder's `file_name`.
  template <typename Loader>
  LoadResult load_file(const char* file_name, const std::string& content,
                       Loader load) {
    write_file(file_name, content);
    out_.clear();
    err_.clear();
    LoadResult result;
    result.error = load_error(load);
    if (result.error == "no error") result.error.clear();
    result.printed = out_;
    return result;
  }

  LoadResult load_triggers_from(const std::string& content) {
    return load_file("triggers.txt", content,
                     [&] { triggers_ = load_triggers(load_context()); });
  }

  LoadResult load_mission_templates_from(const std::string& content) {
    return load_file("mission_templates.txt", content, [&] {
      templates_ = load_mission_templates(load_context());
    });
  }

  // The error that reading one trigger of `content` ends with, or "no
  // error"; the trigger read goes to trigger_.
  std::string trigger_error(const std::string& content) {
    TextFile file = file_of(content);
    TokenReader reader = token_reader(file);
    return load_error([&] { read_trigger(reader, &trigger_); });
  }

  std::vector<TriggerRecord> triggers_;
  std::vector<MissionTemplateRecord> templates_;
  TriggerRecord trigger_;
};

class LoadTriggers : public LoaderTest {};
class LoadMissionTemplates : public LoaderTest {};

TEST_F(LoadTriggers, TimingsTakeTheirNamesInEveryField) {
  struct Case {
    const char* text;
    const char* want;
  } cases[] = {
      {"100000000.000000", "ti_once"},
      {"100000000", "ti_once"},
      {"1e8", "ti_once"},
      {"-19", "ti_before_mission_start"},
      {"-19.0", "ti_before_mission_start"},
      {"-5", "ti_simulate_battle"},
      {"-71.000000", "ti_on_order_issued"},
      // No name: the "%f" text, as the compiler prints it.
      {"0.000000", "0.000000"},
      {"1.5", "1.500000"},
      {"+.5", "0.500000"},
      {"-7", "-7.000000"},
      {"-19.5", "-19.500000"},
  };
  for (const Case& c : cases) {
    for (int field = 0; field < 3; ++field) {
      std::string timings[] = {"0", "0", "0"};
      timings[field] = c.text;
      ASSERT_EQ(trigger_error(timings[0] + " " + timings[1] + " " +
                              timings[2] + " 0 0"),
                "no error")
          << c.text;
      resolve_trigger(trigger_, resolve_context());
      const std::string* fields[] = {&trigger_.interval, &trigger_.delay,
                                     &trigger_.rearm};
      for (int other = 0; other < 3; ++other) {
        EXPECT_EQ(*fields[other], other == field ? c.want : "0.000000")
            << c.text << " in field " << field;
      }
    }
  }
}

TEST_F(LoadTriggers, ReadsATriggersTwoBlocksOverAnyLayout) {
  ASSERT_EQ(trigger_error("1 0\n0\t1 31\n\n2 5 +07 \r\n1 4 1 9 tail"),
            "no error");
  EXPECT_EQ(trigger_.interval, "1.000000");
  ASSERT_EQ(trigger_.conditions.statement_count(), 1u);
  EXPECT_EQ(tokens_of(trigger_.conditions.statement(0)),
            (std::vector<std::string_view>{"31", "5", "7"}));
  ASSERT_EQ(trigger_.consequences.statement_count(), 1u);
  EXPECT_EQ(tokens_of(trigger_.consequences.statement(0)),
            (std::vector<std::string_view>{"4", "9"}));

  struct Case {
    const char* content;
    const char* error;
  } cases[] = {
      // A timing is written bare into the source: a number only.
      {"0 __import__('os') 0 0 0",
       "triggers.txt格式不正确（第1行：应为数字，读到“__import__('os')”）\n"},
      {"0 0 inf 0 0", "triggers.txt格式不正确（第1行：应为数字，读到“inf”）\n"},
      {"0 0 0 1 31 2 7", "triggers.txt格式不正确（第1行：应为整数，读到文件结尾）\n"},
      // Both blocks are needed.
      {"1.0 0.0 0.0 0",
       "triggers.txt格式不正确（第1行：应为非负整数，读到文件结尾）\n"},
      {"0 0 0 0 1 31 -1",
       "triggers.txt格式不正确（第1行：应为非负整数，读到“-1”）\n"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(trigger_error(c.content), c.error) << c.content;
  }
}

TEST_F(LoadTriggers, ReadsTheCountedTriggersAndRefusesBadFiles) {
  LoadResult ok = load_triggers_from(
      "triggersfile version 1\n2\n\n   \n1.0 0.0 0.0 0 0\r\n0.5 0 0\n0 0\n"
      "-19 0 0 0 0\n");
  EXPECT_EQ(ok.error, "");
  EXPECT_EQ(ok.printed,
            "正在载入triggers.txt............"
            "注意：triggers.txt的记录数是2，第8行起余下的5个词没有转换\n");
  ASSERT_EQ(triggers_.size(), 2u);
  EXPECT_EQ(triggers_[1].interval, "0.500000");

  struct Case {
    const char* content;
    const char* error;
  } cases[] = {
      {"", "triggers.txt格式不正确（第1行：应为文件头“triggersfile version "
           "1”，读到文件结尾）\n"},
      {"h\n", "triggers.txt格式不正确（第1行：应为非负整数，读到文件结尾）\n"},
      {"h\n2\n\n1.0 0.0\n",
       "triggers.txt格式不正确（第4行：第1个记录不完整，应有2个记录）\n"},
      {"h\n2\n1 0 0 0 0\n\n1 0 ti_once 0 0\n",
       "triggers.txt格式不正确（第5行：应为数字，读到“ti_once”）\n"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(load_triggers_from(c.content).error, c.error) << c.content;
  }
}

TEST_F(LoadMissionTemplates,
       ReadsTemplatesSpawnRecordsAndTriggersByTheirCounts) {
  // Two templates in the compiler's layout: the first spawn record on the
  // count's line, the trigger count on its own line after the last record,
  // or on the count's line when there are none; an empty line after each.
  const std::string compiled =
      "missionsfile version 1\n"
      " 2\n"
      "mst_town town 0  -1\n"
      "Town_visit \n"
      "\n"
      "2 0 0 0 0 1 0 \n"
      "1 0 0 0 2 2 10 11 \n"
      "1\n"
      "1.000000 0.000000 0.000000 0  0 \n"
      "\n"
      "mst_battle battle 4  2\n"
      "Battle \n"
      "\n"
      "0 2\n"
      "-5.000000 0.000000 0.000000 0  0 \n"
      "0.000000 0.000000 100000000.000000 0  0 \n"
      "\n";
  // The same tokens laid out otherwise, blank lines inside the spawn list
  // included.
  const std::string relaid =
      "\xEF\xBB\xBFmissionsfile version 1\r\n+2\r\nmst_town town 00 -1 "
      "Town_visit 2\r\n\r\n0 0 0 0 1 0\r\n\r\n  \r\n1 0 0 0 +2\t2 10 011\r\n"
      "1 1 0 0 0 0 mst_battle\nbattle +4 2 Battle 0\n2 -5 0 0 0\n0 0 0 1e8\n"
      "0\n0\n\n\n";
  for (const std::string& content : {compiled, relaid}) {
    LoadResult result = load_mission_templates_from(content);
    EXPECT_EQ(result.error, "");
    EXPECT_EQ(result.printed, "正在载入mission_templates.txt............");
    ASSERT_EQ(templates_.size(), 2u);

    const MissionTemplateRecord& town = templates_[0];
    EXPECT_EQ(town.id, "mst_town");
    EXPECT_EQ(town.name, "town");
    EXPECT_EQ(town.flags, "0");
    EXPECT_EQ(town.mission_type, "-1");
    EXPECT_EQ(town.description, "Town_visit");
    ASSERT_EQ(town.spawn_records.size(), 2u);
    EXPECT_EQ(town.spawn_records[0].troop_count, "1");
    EXPECT_TRUE(town.spawn_records[0].items.empty());
    EXPECT_EQ(town.spawn_records[1].entry_point, "1");
    EXPECT_EQ(town.spawn_records[1].troop_count, "2");
    EXPECT_EQ(town.spawn_records[1].items,
              (std::vector<std::string>{"10", "11"}));
    ASSERT_EQ(town.triggers.size(), 1u);
    EXPECT_EQ(town.triggers[0].interval, "1.000000");

    const MissionTemplateRecord& battle = templates_[1];
    EXPECT_EQ(battle.id, "mst_battle");
    EXPECT_EQ(battle.flags, "4");
    EXPECT_EQ(battle.mission_type, "2");
    EXPECT_TRUE(battle.spawn_records.empty());
    ASSERT_EQ(battle.triggers.size(), 2u);
    EXPECT_EQ(battle.triggers[0].interval, "-5.000000");
    EXPECT_EQ(battle.triggers[1].rearm, "100000000.000000");
  }
}

TEST_F(LoadMissionTemplates, RefusesWhatNoTemplateHoldsAndCutShortFiles) {
  const std::string head = "h\n2\nmst_a a 0  0\n";
  struct Case {
    std::string content;
    std::string error;
  } cases[] = {
      {"", "mission_templates.txt格式不正确（第1行：应为文件头“missionsfile "
           "version 1”，读到文件结尾）\n"},
      // Bare fields that are no whole numbers.
      {"h\n1\nmst_a a 0x1 0\n",
       "mission_templates.txt格式不正确（第3行：应为整数，读到“0x1”）\n"},
      {"h\n1\nmst_a a 0 print(1)\n",
       "mission_templates.txt格式不正确（第3行：应为整数，读到“print(1)”）\n"},
      {head + "d \n\n1 0 0 0 0 1.5\n",
       "mission_templates.txt格式不正确（第6行：应为整数，读到“1.5”）\n"},
      {head + "d \n\n1 0 0 0 0 1 1 ),exec(x\n0\n",
       "mission_templates.txt格式不正确（第6行：应为整数，读到“),exec(x”）\n"},
      {head + "d \n\n-1 3\n",
       "mission_templates.txt格式不正确（第6行：应为非负整数，读到“-1”）\n"},
      {head + "d \n\n0 1\n0 x 0 0 0\n",
       "mission_templates.txt格式不正确（第7行：应为数字，读到“x”）\n"},
      // A trigger count beyond the triggers reads the next template as a
      // trigger, and it is none.
      {head + "d \n\n0 2\n0 0 0 0 0\n\nmst_b b 0  0\n",
       "mission_templates.txt格式不正确（第9行：应为数字，读到“mst_b”）\n"},
      // The file ends inside a template.
      {head, "mission_templates.txt格式不正确（第3行：第1个记录不完整，应有2个"
             "记录）\n"},
      {head + "d \n\n2 0 0 0 0 1 0 \n",
       "mission_templates.txt格式不正确（第6行：第1个记录不完整，应有2个记录）\n"},
      {head + "d \n\n0 0\n\n",
       "mission_templates.txt格式不正确（第6行：第2个记录不完整，应有2个记录）\n"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(load_mission_templates_from(c.content).error, c.error)
        << c.content;
  }
}

}  // namespace
