// The simple trigger and mission template loaders: the trigger line grammar,
// the timing names, the mission template scan and the reports of malformed
// files.
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "converters/store.h"
#include "base/console.h"
#include "base/fatal_error.h"
#include "mod_folder_test.h"
#include "tables/tables.h"

namespace {

// Views into `line`, which must outlive them.
std::vector<std::string_view> split(std::string_view line) {
  std::vector<std::string_view> tokens;
  size_t start = 0;
  while (start < line.size()) {
    size_t end = line.find(' ', start);
    if (end == std::string_view::npos) end = line.size();
    if (end > start) tokens.push_back(line.substr(start, end - start));
    start = end + 1;
  }
  return tokens;
}

std::vector<std::string_view> tokens_of(const Statement& statement) {
  std::vector<std::string_view> tokens;
  for (size_t i = 0; i < statement.size(); ++i) {
    tokens.push_back(statement.token(i));
  }
  return tokens;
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

  std::vector<TriggerRecord> triggers_;
  std::vector<MissionTemplateRecord> templates_;
};

class LoadTriggers : public LoaderTest {};
class LoadMissionTemplates : public LoaderTest {};

TEST(TriggerTimings, TakeTheirNamesInEveryField) {
  build_name_tables();
  struct Case {
    const char* text;
    const char* want;
  } cases[] = {
      {"100000000.000000", "ti_once"},
      {"100000000", "ti_once"},
      {"-19", "ti_before_mission_start"},
      {"-19.0", "ti_before_mission_start"},
      {"-5", "ti_simulate_battle"},
      {"-71.000000", "ti_on_order_issued"},
      {"0.000000", "0.000000"},  // no name, and not reformatted
      {"1.5", "1.5"},
      {"-7", "-7"},
      {"-19.5", "-19.5"},
      // Not a plain number, but its value is named: the name replaces it.
      {"-5x", "ti_simulate_battle"},
  };
  for (const Case& c : cases) {
    for (int field = 0; field < 3; ++field) {
      std::vector<std::string_view> tokens = {"0", "0", "0"};
      tokens[field] = c.text;
      TriggerRecord trigger;
      ASSERT_TRUE(parse_trigger(tokens, &trigger)) << c.text;
      Reporter reporter;
      OperandNames names;
      resolve_trigger(trigger, {RunMode::kCompilable, &names, &reporter});
      const std::string* fields[] = {&trigger.interval, &trigger.delay,
                                     &trigger.rearm};
      for (int other = 0; other < 3; ++other) {
        EXPECT_EQ(*fields[other], other == field ? c.want : "0")
            << c.text << " in field " << field;
      }
      EXPECT_EQ(trigger.conditions.count, 0);
      EXPECT_EQ(trigger.conditions.statement_count(), 0u);
      EXPECT_EQ(trigger.consequences.count, 0);
      EXPECT_EQ(trigger.consequences.statement_count(), 0u);
    }
  }
}

TEST(ParseTrigger, RefusesShortLinesAndTimingsThatAreNoNumbers) {
  build_name_tables();
  const char* refused[] = {
      "1.0",
      "1.0 0.0",
      "x 0 0",
      "0 __import__('os') 0",
      "0 0 1e5",        // not a plain number, and 100000 has no name
      "0 0 .5",
      "0 0 007",
      "0 0 1.",
      "0 0 0 1 31 2 7",  // the conditions block ends inside a statement
      "0 0 0 0 1 31",    // the consequences block ends inside a statement
      "0 0 0 0 1 31 -1",  // a negative operand count
  };
  for (const char* line : refused) {
    TriggerRecord trigger;
    EXPECT_FALSE(parse_trigger(split(line), &trigger)) << line;
  }
}

TEST(ParseTrigger, ReadsTheBlocksThatTheLineSupplies) {
  build_name_tables();
  struct Case {
    const char* line;
    size_t conditions;    // statements read
    size_t consequences;  // statements read
    int32_t consequences_count;
  } cases[] = {
      {"1.0 0.0 0.0 0", 0, 0, 0},
      {"1.0 0.0 0.0 0 0", 0, 0, 0},
      {"1.0 0.0 0.0 1 31 2 5 7 2 4 0 3 0 99 x", 1, 2, 2},
      {"1.0 0.0 0.0 0 1 4 0", 0, 1, 1},
      // The conditions ran out early: nothing is left for the consequences.
      {"1.0 0.0 0.0 3 4 0", 1, 0, 0},
      {"1.0 0.0 0.0 5", 0, 0, 0},
  };
  for (const Case& c : cases) {
    TriggerRecord trigger;
    ASSERT_TRUE(parse_trigger(split(c.line), &trigger)) << c.line;
    EXPECT_EQ(trigger.conditions.statement_count(), c.conditions) << c.line;
    EXPECT_EQ(trigger.consequences.statement_count(), c.consequences)
        << c.line;
    EXPECT_EQ(trigger.consequences.count, c.consequences_count) << c.line;
  }
  TriggerRecord trigger;
  ASSERT_TRUE(parse_trigger(split("1 0 0 1 31 2 5 7 1 4 1 9"), &trigger));
  EXPECT_EQ(tokens_of(trigger.conditions.statement(0)),
            (std::vector<std::string_view>{"31", "5", "7"}));
  EXPECT_EQ(tokens_of(trigger.consequences.statement(0)),
            (std::vector<std::string_view>{"4", "9"}));
}

TEST_F(LoadTriggers, SkipsBlankLinesAndReportsMalformedOnesByNumber) {
  LoadResult ok = load_triggers_from(
      "triggersfile version 1\n2\n\n   \n1.0 0.0 0.0 0 0\r\n0.5 0 0\n");
  EXPECT_EQ(ok.error, "");
  EXPECT_EQ(ok.printed, "正在载入triggers.txt............");
  ASSERT_EQ(triggers_.size(), 2u);
  EXPECT_EQ(triggers_[1].interval, "0.5");

  struct Case {
    const char* content;
    const char* error;
  } cases[] = {
      {"", "triggers.txt格式不正确\n"},
      {"h\n", "triggers.txt格式不正确\n"},
      {"h\n2\n\n1.0 0.0\n", "triggers.txt格式不正确（第4行）\n"},
      {"h\n2\n1 0 0\n1.0\n", "triggers.txt格式不正确（第4行）\n"},
      {"h\n2\n1 0 0\n\n1 0 ti_once 0 0\n",
       "triggers.txt格式不正确（第5行）\n"},
      {"h\n2\n1 0 0 1 31 2 7\n", "triggers.txt格式不正确（第3行）\n"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(load_triggers_from(c.content).error, c.error) << c.content;
  }
}

constexpr char kTriggerNumberMessage[] =
    "\n    ----txt修改错误：trigger number有误 已忽略\n";

TEST_F(LoadMissionTemplates, ScansTemplatesSpawnRecordsAndTriggers) {
  LoadResult result = load_mission_templates_from(
      "missionsfile version 1\n"
      " 3\n"
      "skipped before the first template\n"
      // Spawn count 2: record 1 on the spawn line, record 2 on its own, then
      // the trigger count; the last line of the template is left over.
      "mst_town town 0  -1\n"
      "Town_visit and more\n"
      "\n"
      "2 0 0 0 0 1 0\n"
      "1 0 0 0 2 2 10 11\n"
      "1\n"
      "1.0 0.0 0.0 0 0\n"
      "-19 0 0 0 0\n"
      // Spawn count 0: the trigger count is token 1.
      "  mst_battle battle 4 2 extra\n"
      "Battle\n"
      "\n"
      "0 2\n"
      "-5 0 0\n"
      "0 0 100000000.0\n"
      // Another text than "0" reads no trigger count and no trigger.
      "mst_odd odd 0 0\n"
      "d\n"
      "\n"
      "00 3\n"
      // A trigger count too large is cut short by an empty line.
      "mst_short short 0 0\n"
      "d\n"
      "\n"
      "1 5 0 0 0 0\n"
      "2\n"
      "1 0 0\n"
      "\n"
      // ... or by the end of the file.
      "mst_last last 0 0\n"
      "d\n"
      "\n"
      "0 4\n"
      "1 0 0\n");
  EXPECT_EQ(result.error, "");
  EXPECT_EQ(result.printed, std::string("正在载入mission_templates.txt............") +
                                kTriggerNumberMessage + kTriggerNumberMessage);
  const std::vector<MissionTemplateRecord>& templates = templates_;
  ASSERT_EQ(templates.size(), 5u);

  const MissionTemplateRecord& town = templates[0];
  EXPECT_EQ(town.id, "mst_town");
  EXPECT_EQ(town.name, "town");
  EXPECT_EQ(town.flags, "0");
  EXPECT_EQ(town.mission_type, "-1");
  EXPECT_EQ(town.description, "Town_visit");
  EXPECT_EQ(town.spawn_count, "2");
  ASSERT_EQ(town.spawn_records.size(), 2u);
  EXPECT_EQ(town.spawn_records[0].troop_count, "1");
  EXPECT_TRUE(town.spawn_records[0].items.empty());
  EXPECT_EQ(town.spawn_records[1].entry_point, "1");
  EXPECT_EQ(town.spawn_records[1].troop_count, "2");
  EXPECT_EQ(town.spawn_records[1].items,
            (std::vector<std::string>{"10", "11"}));
  ASSERT_EQ(town.triggers.size(), 1u);
  EXPECT_EQ(town.triggers[0].interval, "1.0");

  const MissionTemplateRecord& battle = templates[1];
  EXPECT_EQ(battle.id, "mst_battle");
  EXPECT_EQ(battle.flags, "4");
  EXPECT_EQ(battle.mission_type, "2");
  EXPECT_TRUE(battle.spawn_records.empty());
  ASSERT_EQ(battle.triggers.size(), 2u);
  EXPECT_EQ(battle.triggers[1].rearm, "100000000.0");

  EXPECT_EQ(templates[2].spawn_count, "00");
  EXPECT_TRUE(templates[2].triggers.empty());
  EXPECT_EQ(templates[3].spawn_records.size(), 1u);
  EXPECT_EQ(templates[3].triggers.size(), 1u);
  EXPECT_EQ(templates[4].triggers.size(), 1u);
}

TEST_F(LoadMissionTemplates, ReportsMalformedAndCutShortTemplates) {
  const std::string ending =
      "error in loading mission_templates.txt unexpected ending, there should "
      "be a line.\n";
  const std::string head = "h\n2\nmst_a a 0 0\n";
  struct Case {
    std::string content;
    std::string error;
  } cases[] = {
      {"h\n", "mission_templates.txt格式不正确\n"},
      // Lines too short for their grammar.
      {"h\n2\n\nmst_a a 0\nd\n\n0 0\n", "mission_templates.txt格式不正确（第4行）\n"},
      {head + "\n\n0 0\n", "mission_templates.txt格式不正确（第4行）\n"},
      {head + "d\n\n   \n", "mission_templates.txt格式不正确（第6行）\n"},
      {head + "d\n\n0\n", "mission_templates.txt格式不正确（第6行）\n"},
      {head + "d\n\n1 0 0 0 0\n0\n", "mission_templates.txt格式不正确（第6行）\n"},
      {head + "d\n\n2 0 0 0 0 1\n0 0 0 0\n0\n",
       "mission_templates.txt格式不正确（第7行）\n"},
      {head + "d\n\n0 1\n1.0 0.0\n", "mission_templates.txt格式不正确（第7行）\n"},
      // Bare fields that are no plain numbers.
      {"h\n2\nmst_a a 0x1 0\n", "mission_templates.txt格式不正确（第3行）\n"},
      {"h\n2\nmst_a a 0 print(1)\n",
       "mission_templates.txt格式不正确（第3行）\n"},
      {head + "d\n\n1 0 0 0 0 1.5\n0\n",
       "mission_templates.txt格式不正确（第6行）\n"},
      {head + "d\n\n1 0 0 0 0 1 1 ),exec(x\n0\n",
       "mission_templates.txt格式不正确（第6行）\n"},
      {head + "d\n\n0 1\n0 x 0\n", "mission_templates.txt格式不正确（第7行）\n"},
      {head + "d\n\n0 1\n0 0 0 1 31 2 7\n",
       "mission_templates.txt格式不正确（第7行）\n"},
      // With a count too large, a header without an empty line before it is
      // read as a trigger line, and it is no trigger.
      {head + "d\n\n0 2\n0 0 0\nmst_b b 0 0\n",
       "mission_templates.txt格式不正确（第8行）\n"},
      // The file ends where a template still needs a line.
      {head, ending},
      {head + "d\n", ending},
      {head + "d\n\n", ending},
      {head + "d\n\n1 0 0 0 0 1\n", ending},
      {head + "d\n\n2 0 0 0 0 1\n0 0 0 0 1\n", ending},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(load_mission_templates_from(c.content).error, c.error)
        << c.content;
  }
  // A token 5 that is not written is not checked; the token after it is.
  EXPECT_EQ(load_mission_templates_from(head + "d\n\n1 0 0 0 0 1 x 7\n0\n").error,
            "");
}

}  // namespace
