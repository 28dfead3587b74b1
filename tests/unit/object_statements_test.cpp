// The object files whose records hold statements: scene props, tableau
// materials, presentations and simple triggers.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/console.h"
#include "base/fatal_error.h"
#include "base/tokens.h"
#include "converters/layout.h"
#include "converters/presentations.h"
#include "converters/scene_props.h"
#include "converters/simple_triggers.h"
#include "converters/tableau_materials.h"
#include "driver/driver.h"
#include "error_of.h"
#include "mod_folder_test.h"

namespace {

// What reading one trigger of a simple trigger list from `content` gives:
// "INTERVAL/STATEMENTS" and the tokens left, or the error it prints.
std::string trigger_of(const std::string& content) {
  TextFile file{"x.txt", content};
  TokenReader reader = token_reader(file);
  try {
    const SimpleTrigger trigger = read_simple_trigger(reader);
    std::string read = trigger.interval + "/" +
                       std::to_string(trigger.block.statement_count());
    Token token;
    while (next_token(reader, &token)) read.append(" ").append(token.text);
    return read;
  } catch (const FatalError& error) {
    return printed_error(error);
  }
}

// An interval in any spelling, kept as "%f" prints it, and a block of whole
// numbers over any line ends; the next token starts what follows.
TEST(ReadSimpleTrigger, TakesANumberAndABlockAsTokens) {
  struct Case {
    const char* content;
    const char* read;
  } cases[] = {
      {"24.000000  1 1 1 936748722493063168 \n", "24.000000/1"},
      {"-0.000000  0 \n", "-0.000000/0"},
      {"0.500000  2 2133 2 144115188075855872 0 3 0 \n", "0.500000/2"},
      {"24.0 0", "24.000000/0"},
      {"-60\n 1\n\t1 1\r\n07 \n", "-60.000000/1"},
      {"24.000000  1 1 0 5 \n", "24.000000/1 5"},  // 5 starts the next one
      {"24.000000  1 24.000000 0 \n",
       "x.txt格式不正确（第1行：应为整数，读到“24.000000”）\n"},
      {"every  0 \n", "x.txt格式不正确（第1行：应为数字，读到“every”）\n"},
      {"24.000000  2 1 0 \n",
       "x.txt格式不正确（第1行：应为整数，读到文件结尾）\n"},
      {"24.000000  1 1 2 5 \n",
       "x.txt格式不正确（第1行：应为整数，读到文件结尾）\n"},
      {"24.000000\n", "x.txt格式不正确（第1行：应为非负整数，读到文件结尾）\n"},
      {"", "x.txt格式不正确（第1行：应为数字，读到文件结尾）\n"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(trigger_of(c.content), c.read) << c.content;
  }
}

TEST(ScenePropHitPoints, AreBits20To27OfTheFlagsAtAnySize) {
  struct Case {
    const char* flags;
    int hit_points;
  } cases[] = {
      {"0", 0},
      {"8192", 0},
      {"88080384", 84},                        // 0x5400000
      {"267386880", 255},                      // 0xff00000
      {"268435456", 0},                        // 0x10000000: bit 28
      {"-1", 255},
      {"-1048576", 255},                       // -(1 << 20)
      {"-1048577", 254},
      {"1267650600228229401496708448256", 5},  // 2^100 + (5 << 20)
      {"-1267650600228229401496708448256", 251},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(hit_points_of_flags(c.flags), c.hit_points) << c.flags;
  }
}

class LoadObjectStatements : public ModFolderTest {
 protected:
  // The message of the error that loading `content` as `name` ends with,
  // or "no error".
  std::string error_of(const char* name, const std::string& content) {
    write_file(name, content);
    const std::string kind(name);
    return load_error([&] {
      if (kind == "scene_props.txt") {
        load_scene_props(load_context());
      } else if (kind == "presentations.txt") {
        load_presentations(load_context());
      } else if (kind == "tableau_materials.txt") {
        load_tableau_materials(load_context());
      } else {
        load_simple_triggers(load_context());
      }
    });
  }
};

constexpr char kProps[] = "scene_props.txt";
constexpr char kPresentations[] = "presentations.txt";
constexpr char kTableaus[] = "tableau_materials.txt";
constexpr char kSimple[] = "simple_triggers.txt";

TEST_F(LoadObjectStatements, FormatErrorsSayWhatWasExpected) {
  struct Case {
    const char* file;
    const char* content;
    const char* error;  // after "格式不正确（第"
  } cases[] = {
      // Counts that promise more than the file holds.
      {kProps, "scene_propsfile version 1\n 2\nspr_a 0 0 m b 0\n\n\n",
       "3行：第2个记录不完整，应有2个记录）"},
      {kPresentations, "presentationsfile version 1\n 1\nprsnt_a 0 0 2\n"
       "-60.000000  0 \n\n\n",
       "4行：第1个记录不完整，应有1个记录）"},
      {kTableaus, "2\ntab_a 0 m 1 1 0 0 1 1 0 \n",
       "2行：第2个记录不完整，应有2个记录）"},
      {kSimple, "simple_triggers_file version 1\n2\n1.000000  0 \n",
       "3行：第2个记录不完整，应有2个记录）"},
      // Records that end early, inside a field list or a block.
      {kProps, "scene_propsfile version 1\n 1\nspr_a 0 0 m 0\n\n\n",
       "3行：第1个记录不完整，应有1个记录）"},
      {kPresentations, "presentationsfile version 1\n 1\nprsnt_a 0 0 1\n"
       "-60.000000  1 902 1 \n\n\n",
       "4行：第1个记录不完整，应有1个记录）"},
      {kTableaus, "1\ntab_a 0 m 1 1 0 0 1 \n",
       "2行：第1个记录不完整，应有1个记录）"},
      // Tokens that are not what the record needs there.
      {kProps, "scene_propsfile version 1\n 1\nspr_a 0 x m b 0\n\n\n",
       "3行：应为整数，读到“x”）"},
      {kProps, "scene_propsfile version 1\n 1\nspr_a 0 0 m b -1\n\n\n",
       "3行：应为非负整数，读到“-1”）"},
      {kProps, "scene_propsfile version 1\n 1\nitm_a 0 0 m b 0\n\n\n",
       "3行：应为以“spr_”开头的词，读到“itm_a”）"},
      {kPresentations, "presentationsfile version 1\n 1\nprsnt_a 0x1 0 0\n\n\n",
       "3行：应为整数，读到“0x1”）"},
      {kTableaus, "1\ntab_a 0 m 1 1 0 0 1 1 1 1 -1 \n",
       "2行：应为非负整数，读到“-1”）"},
      {kTableaus, "scene 1\n", "1行：应为非负整数，读到“scene”）"},
      {kSimple, "simple_triggers_file version 1\n-1\n",
       "2行：应为非负整数，读到“-1”）"},
      {kSimple, "simple_triggers version 1\n0\n",
       "1行：应为文件头“simple_triggers_file version 1”，读到"
       "“simple_triggers”）"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(error_of(c.file, c.content),
              std::string(c.file) + "格式不正确（第" + c.error + "\n")
        << c.content;
  }
  EXPECT_EQ(error_of(kProps, "scene_propsfile version 2\n 0\n"),
            "错误：scene_props.txt是不支持的格式版本（scene_propsfile version 2）\n");
}

// Records laid out otherwise than the compiler lays them out read as the
// game reads them: one empty line fewer or more, a block without its last
// blank, exactly the counted records (what follows is told once).
TEST_F(LoadObjectStatements, RecordsOffTheLayoutReadAsTokens) {
  struct Case {
    const char* file;
    const char* content;
    const char* notice;
  } cases[] = {
      {kProps, "scene_propsfile version 1\n 2\nspr_a 0 0 m b 0\n\n"
       "spr_b 0 0 m b 1\n-60 0\n", ""},
      {kPresentations, "presentationsfile version 1\n 2\nprsnt_a 0 0 0\n\n\n\n"
       "prsnt_b 0 0 0", ""},
      {kTableaus, "1\ntab_a 0 m 1 1 0 0 1 1 0\n", ""},
      {kTableaus, "1\ntab_a 0 m 1 1 0 0 1 1 1 1 0 7 \n",
       "注意：tableau_materials.txt的记录数是1，第2行起余下的1个词没有转换\n"},
      {kTableaus, "1\ntab_a 0 m 1 1 0 0 1 1 0 \nmore\nof it\n",
       "注意：tableau_materials.txt的记录数是1，第3行起余下的3个词没有转换\n"},
      {kSimple, "simple_triggers_file version 1\n1\n1.000000  0 \n\n\n", ""},
      {kSimple, "simple_triggers_file version 1\n1\n1.000000  0 \n0\n",
       "注意：simple_triggers.txt的记录数是1，第4行起余下的1个词没有转换\n"},
  };
  for (const Case& c : cases) {
    out_.clear();
    EXPECT_EQ(error_of(c.file, c.content), "no error") << c.content;
    EXPECT_EQ(out_, "正在载入" + std::string(c.file) + "............" +
                        c.notice)
        << c.content;
  }
}

// Raw texts are read from both ends of their line; every reading compiles
// to the same line.
TEST_F(LoadObjectStatements, ReadRawTextsFromBothEnds) {
  write_file("scene_props.txt",
             "scene_propsfile version 1\n 3\n"
             "spr_a b 0 0 m b 0\n\n\n"
             "spr_c 0 0 mesh_  bo_x 0\n\n\n"
             "spr_d 5 0 0 m  0\n\n\n");
  std::vector<ScenePropRecord> props = load_scene_props(load_context());
  ASSERT_EQ(props.size(), 3u);
  EXPECT_EQ(props[0].id, "a b");
  EXPECT_EQ(props[0].mesh, "m");
  EXPECT_EQ(props[1].mesh, "mesh_ ");
  EXPECT_EQ(props[1].physics_object, "bo_x");
  EXPECT_EQ(props[2].flags, "5");  // the id ends at the first two numbers
  EXPECT_EQ(props[2].mesh, "0 m");
  EXPECT_EQ(props[2].physics_object, "");

  write_file("tableau_materials.txt",
             "3\n"
             "tab_a b 0 sample pennant 256 256 0 0 200 200 0 \n"
             "tab_c 1 7 -1 -2 3 4 5 6 1 1985 1 4287137928 \n"
             "tab_d 2 m  1 2 3 4 5 6 0 \n");
  std::vector<TableauMaterialRecord> tableaus =
      load_tableau_materials(load_context());
  ASSERT_EQ(tableaus.size(), 3u);
  EXPECT_EQ(tableaus[0].id, "a b");
  EXPECT_EQ(tableaus[0].sample_material, "sample pennant");
  EXPECT_EQ(tableaus[0].width, "256");
  EXPECT_EQ(tableaus[0].max_y, "200");
  // All numbers: the material takes one field.
  EXPECT_EQ(tableaus[1].sample_material, "7");
  EXPECT_EQ(tableaus[1].width, "-1");
  EXPECT_EQ(tableaus[1].block.statement_count(), 1u);
  EXPECT_EQ(tableaus[2].sample_material, "m ");

  write_file("presentations.txt",
             "presentationsfile version 1\n 1\nprsnt_a 1 2 3 0\n\n\n");
  std::vector<PresentationRecord> presentations =
      load_presentations(load_context());
  ASSERT_EQ(presentations.size(), 1u);
  EXPECT_EQ(presentations[0].id, "a 1");
  EXPECT_EQ(presentations[0].flags, "2");
  EXPECT_EQ(presentations[0].background_mesh, "3");
}

TEST_F(LoadObjectStatements, WarnWhereHitPointsAreNotThoseOfTheFlags) {
  // Read by the layout and by tokens (a leading zero), with its value.
  write_file("scene_props.txt",
             "scene_propsfile version 1\n 3\n"
             "spr_gate 88080384 84 m b 0\n\n\n"
             "spr_odd 1048576 7 m b 0\n\n\n"
             "spr_odder 1048576 07 m b 0\n\n\n");
  EXPECT_EQ(load_scene_props(load_context()).size(), 3u);
  EXPECT_EQ(out_,
            "正在载入scene_props.txt............"
            "注意：spr_odd的生命值字段是7，但标志给出的是1；源文件只能保留标志，"
            "该字段无法还原\n"
            "注意：spr_odder的生命值字段是7，但标志给出的是1；源文件只能保留标志，"
            "该字段无法还原\n");
}

// The background mesh is the constant that names that very mesh, or the
// number.
TEST(WritePresentations, NameTheMeshWhereAConstantReachesIt) {
  ModuleIds ids;
  ids.by_tag[20] = id_constants("mesh_", {"a", "dup", "dup"});
  const WriteContext context{RunMode::kReadable, &ids};
  std::vector<PresentationRecord> presentations;
  for (const char* mesh : {"0", "1", "2", "3", "-1",
                           "99999999999999999999"}) {
    presentations.push_back({"p", "0", mesh, {}});
  }
  const std::string text =
      write_module_presentations(presentations, context).content;
  EXPECT_NE(text.find("from ID_meshes import *\n"), std::string::npos);
  const std::string body = text.substr(text.find("presentations = [\n"));
  EXPECT_EQ(body,
            "presentations = [\n"
            "    (\"p\", 0, mesh_a, []),\n"
            "    (\"p\", 0, 1, []),\n"
            "    (\"p\", 0, mesh_dup, []),\n"
            "    (\"p\", 0, 3, []),\n"
            "    (\"p\", 0, -1, []),\n"
            "    (\"p\", 0, 99999999999999999999, []),\n"
            "]\n");
}

}  // namespace
