// The object files whose records hold statements: scene props, tableau
// materials, presentations and simple triggers.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/fatal_error.h"
#include "converters/layout.h"
#include "converters/presentations.h"
#include "converters/scene_props.h"
#include "converters/simple_triggers.h"
#include "converters/tableau_materials.h"
#include "mod_folder_test.h"

namespace {

// The line number of the malformed-line error that reading `content` ends
// with, 0 when it reads, -1 for any other error.
int malformed_line_of(const std::string& content) {
  TextFile file{"x.txt", content};
  try {
    read_simple_trigger(file);
  } catch (const FatalError& error) {
    return error.kind == FatalKind::kMalformedLine ? error.line : -1;
  }
  return 0;
}

TEST(ReadSimpleTrigger, TakesAFloatAndABlockThatEndsTheLine) {
  struct Case {
    const char* line;
    int error_line;
  } cases[] = {
      {"24.000000  1 1 1 936748722493063168 \n", 0},
      {"-0.000000  0 \n", 0},
      {"0.500000  2 2133 2 144115188075855872 0 3 0 \n", 0},
      {"24.0  0 \n", 1},                 // the interval is no "%f" text
      {"24.000000  1 24.000000 0 \n", 1},  // nor is an operation
      {"24.000000  1 1 1 07 \n", 1},     // nor a number with a leading zero
      {"24.000000  2 1 0 \n", 1},        // fewer statements than counted
      {"24.000000  1 1 2 5 \n", 1},      // the block ends inside a statement
      {"24.000000  1 1 0 5 \n", 1},      // a token after the block
      {"24.000000\n", 1},                // no block
      {"", 1},                           // the line is missing
  };
  for (const Case& c : cases) {
    EXPECT_EQ(malformed_line_of(c.line), c.error_line) << c.line;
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

TEST_F(LoadObjectStatements, RefuseLinesThatFollowNoLayout) {
  constexpr char kProps[] = "scene_props.txt";
  constexpr char kPresentations[] = "presentations.txt";
  constexpr char kTableaus[] = "tableau_materials.txt";
  constexpr char kSimple[] = "simple_triggers.txt";
  struct Case {
    const char* file;
    const char* content;
    const char* error;
  } cases[] = {
      // Counts that promise more than the file holds.
      {kProps, "scene_propsfile version 1\n 2\nspr_a 0 0 m b 0\n\n\n",
       "scene_props.txt格式不正确（第6行）\n"},
      {kPresentations, "presentationsfile version 1\n 1\nprsnt_a 0 0 2\n"
       "-60.000000  0 \n\n\n",
       "presentations.txt格式不正确（第5行）\n"},
      {kTableaus, "2\ntab_a 0 m 1 1 0 0 1 1 0 \n",
       "tableau_materials.txt格式不正确（第3行）\n"},
      {kSimple, "simple_triggers_file version 1\n2\n1.000000  0 \n",
       "simple_triggers.txt格式不正确（第4行）\n"},
      // A prop needs its two empty lines, and the fields of its line.
      {kProps, "scene_propsfile version 1\n 2\nspr_a 0 0 m b 0\n\n"
       "spr_b 0 0 m b 0\n\n\n",
       "scene_props.txt格式不正确（第5行）\n"},
      {kProps, "scene_propsfile version 1\n 1\nspr_a 0 0 m 0\n\n\n",
       "scene_props.txt格式不正确（第3行）\n"},
      {kProps, "scene_propsfile version 1\n 1\nspr_a 0 x m b 0\n\n\n",
       "scene_props.txt格式不正确（第3行）\n"},
      {kProps, "scene_propsfile version 1\n 1\nspr_a 0 0 m b -1\n\n\n",
       "scene_props.txt格式不正确（第3行）\n"},
      {kProps, "scene_propsfile version 1\n 1\nitm_a 0 0 m b 0\n\n\n",
       "scene_props.txt格式不正确（第3行）\n"},
      {kProps, "scene_propsfile version 2\n 0\n",
       "错误：scene_props.txt是不支持的格式版本（scene_propsfile version 2）\n"},
      {kPresentations, "presentationsfile version 1\n 1\nprsnt_a 0x1 0 0\n\n\n",
       "presentations.txt格式不正确（第3行）\n"},
      {kPresentations, "presentationsfile version 1\n 1\nprsnt_a 0 0 1\n"
       "-60.000000  1 902 1 \n\n\n",
       "presentations.txt格式不正确（第4行）\n"},
      // A tableau's block ends its line, after a blank.
      {kTableaus, "1\ntab_a 0 m 1 1 0 0 1 1 0\n",
       "tableau_materials.txt格式不正确（第2行）\n"},
      {kTableaus, "1\ntab_a 0 m 1 1 0 0 1 1 1 1 0 7 \n",
       "tableau_materials.txt格式不正确（第2行）\n"},
      {kTableaus, "1\ntab_a 0 m 1 1 0 0 1 \n",
       "tableau_materials.txt格式不正确（第2行）\n"},
      {kTableaus, "1\ntab_a 0 m 1 1 0 0 1 1 0 \nmore\n",
       "tableau_materials.txt格式不正确（第3行）\n"},
      // Simple triggers have no empty line after the last one, but empty
      // lines at the end of a file are no records.
      {kSimple, "simple_triggers_file version 1\n1\n1.000000  0 \n\n\n",
       "no error"},
      {kSimple, "simple_triggers_file version 1\n1\n1.000000  0 \n0\n",
       "simple_triggers.txt格式不正确（第4行）\n"},
      {kSimple, "simple_triggers_file version 1\n-1\n",
       "simple_triggers.txt格式不正确（第2行）\n"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(error_of(c.file, c.content), c.error) << c.content;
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
  write_file("scene_props.txt",
             "scene_propsfile version 1\n 2\n"
             "spr_gate 88080384 84 m b 0\n\n\n"
             "spr_odd 1048576 7 m b 0\n\n\n");
  EXPECT_EQ(load_scene_props(load_context()).size(), 2u);
  EXPECT_EQ(out_,
            "正在载入scene_props.txt............"
            "注意：spr_odd的生命值字段是7，但标志给出的是1；源文件只能保留标志，"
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
            "  (\"p\", 0, mesh_a, []),\n"
            "  (\"p\", 0, 1, []),\n"
            "  (\"p\", 0, mesh_dup, []),\n"
            "  (\"p\", 0, 3, []),\n"
            "  (\"p\", 0, -1, []),\n"
            "  (\"p\", 0, 99999999999999999999, []),\n"
            "]\n");
}

}  // namespace
