// Unit tests of scenes.txt.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "converters/scenes.h"
#include "mod_folder_test.h"

namespace {

class ScenesTest : public ModFolderTest {
 protected:
  // The scenes of scenes.txt holding `records` after its header and count
  // of 1, or the error that loading ends with; `show` gives what is
  // compared of the scene.
  template <typename Show>
  std::string scene_of(const std::string& records, Show show) {
    write_file("scenes.txt", "scenesfile version 1\n 1\n" + records);
    std::vector<SceneRecord> scenes;
    std::string error =
        load_error([&] { scenes = load_scenes(load_context()); });
    if (error != "no error") return error;
    return show(scenes[0]);
  }

  // The mesh, body and terrain code that the scene line `line` reads as,
  // joined by "|", or the error that loading ends with.
  std::string raw_fields_of(const std::string& line) {
    return scene_of(line + "\n  0 \n  0 \n 0 \n", [](const SceneRecord& s) {
      return s.mesh + "|" + s.body + "|" + s.terrain_code;
    });
  }
};

// The mesh, the body and the terrain code are raw: in its layout the five
// floats stand as far right as they can, the body is the last field before
// them that is not empty, with the blanks after it. Off its layout the line
// is read as tokens.
TEST_F(ScenesTest, RawFieldsAreReadFromBothEnds) {
  const std::string floats =
      " 0.000000 0.000000 1.000000 1.000000 -0.500000 ";
  struct Case {
    std::string line;
    std::string read;
  } cases[] = {
      {"scn_a a 0 none none" + floats + "0x1 ", "none|none|0x1"},
      {"scn_a a 0 sword_c  bo_x" + floats + "0x1 ", "sword_c |bo_x|0x1"},
      {"scn_a a 0 quay mesh bo_quay " + floats + "0x1 ",
       "quay mesh|bo_quay |0x1"},
      {"scn_a a 0 m  " + floats + "0x1 ", "m| |0x1"},
      {"scn_a a 0 m b" + floats + "terrain code ", "m|b|terrain code"},
      {"scn_a a 0 m b" + floats + " ", "m|b|"},
      {"scn_a a 0 m b" + floats + "1.000000 2.000000 ",
       "m b|0.000000|2.000000"},
      // Off the layout: read as tokens.
      {"scn_a a 0 m b" + floats + "0x1", "m|b|0x1"},
      {"scn_a\ta 00 m\nb 0 -0 1 1.0 -.5 0x1", "m|b|0x1"},
      {"scn_a a 0 m b 0.000000 0.000000 1.000000 1.000000 0x1 ",
       "scenes.txt格式不正确（第3行：应为数字，读到“0x1”）\n"},
      {"scn_a a 0x1 m b" + floats + "0x1 ",
       "scenes.txt格式不正确（第3行：应为整数，读到“0x1”）\n"},
      {"scn_a a 0 b" + floats + "0x1 ",
       "scenes.txt格式不正确（第3行：应为数字，读到“0x1”）\n"},
      {"a a 0 m b" + floats + "0x1 ",
       "scenes.txt格式不正确（第3行：应为以“scn_”开头的词，读到“a”）\n"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(raw_fields_of(c.line), c.read) << c.line;
  }
}

// Passages and chest troops are counted lists of numbers, read as tokens
// off their layout; the outer terrain is "0" for none, or a raw text, which
// in its layout may be empty (a line of two blanks) where the record ends.
TEST_F(ScenesTest, CountedListsAndTheOuterTerrain) {
  const std::string scene =
      "scn_a a 0 m b 0.000000 0.000000 1.000000 1.000000 0.000000 0x1 \n";
  auto lists = [](const SceneRecord& s) {
    std::string shown;
    for (const auto* list : {&s.passages, &s.chest_troops}) {
      for (const std::string& value : *list) shown.append(value).append(",");
      shown.append("|");
    }
    return shown + (s.outer_terrain ? "\"" + *s.outer_terrain + "\"" : "none");
  };
  struct Case {
    const char* lines;
    std::string read;
  } cases[] = {
      {"  2  0  100000 \n  1  7 \n outer land \n",
       "0,100000,|7,|\"outer land\""},
      {"  0 \n  0 \n  \n", "||\"\""},
      {"  0 \n  0 \n 0 \n", "||none"},
      // Off the layout: the counts say how many numbers follow.
      {"  1 0 \n  0 \n 0 \n", "0,||none"},
      {" 2 +0\n 3\t1 07\n\n 0", "0,3,|7,|none"},
      {"  1  0  1 \n  0 \n 0 \n", "0,|0,|none"},
      {"  0 \n  0 \n0\n", "||none"},
      {"  0 \n  0 \nland", "||\"land\""},
      {"  2  0 \n  0 \n 0 \n",
       "scenes.txt格式不正确（第6行：第1个记录不完整，应有1个记录）\n"},
      {"  0 \n  1  x \n 0 \n",
       "scenes.txt格式不正确（第5行：应为整数，读到“x”）\n"},
      {"  0 \n  0 \n",
       "scenes.txt格式不正确（第5行：第1个记录不完整，应有1个记录）\n"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(scene_of(scene + c.lines, lists), c.read) << c.lines;
  }
}

}  // namespace
