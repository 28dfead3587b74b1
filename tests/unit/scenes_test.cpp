#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "converters/scenes.h"
#include "mod_folder_test.h"

namespace {

class ScenesTest : public ModFolderTest {
 protected:
  // The mesh, body and terrain code that the scene line `line` reads as,
  // joined by "|", or the error that loading ends with.
  std::string raw_fields_of(const std::string& line) {
    write_file("scenes.txt", "scenesfile version 1\n 1\n" + line +
                                 "\n  0 \n  0 \n 0 \n");
    std::vector<SceneRecord> scenes;
    std::string error = load_error([&] { scenes = load_scenes(load_context()); });
    if (error != "no error") return error;
    return scenes[0].mesh + "|" + scenes[0].body + "|" + scenes[0].terrain_code;
  }
};

// The mesh, the body and the terrain code are raw: the five floats stand
// as far right as they can, the body is the last field before them that is
// not empty, with the blanks after it.
TEST_F(ScenesTest, RawFieldsAreReadFromBothEnds) {
  const std::string malformed = "scenes.txt格式不正确（第3行）\n";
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
      // No reading fits: too few floats, a flag word the compiler does
      // not print, no closing blank, no mesh.
      {"scn_a a 0 m b 0.000000 0.000000 1.000000 1.000000 0x1 ", malformed},
      {"scn_a a 0x1 m b" + floats + "0x1 ", malformed},
      {"scn_a a 0 m b" + floats + "0x1", malformed},
      {"scn_a a 0 b" + floats + "0x1 ", malformed},
      {"a a 0 m b" + floats + "0x1 ", malformed},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(raw_fields_of(c.line), c.read) << c.line;
  }
}

// Passage and chest troop lines hold exactly the numbers they count, and
// the outer terrain line stands between blanks.
TEST_F(ScenesTest, NumberListsHoldWhatTheyCount) {
  const std::string scene =
      "scn_a a 0 m b 0.000000 0.000000 1.000000 1.000000 0.000000 0x1 \n";
  struct Case {
    const char* lines;
    int bad_line;
  } cases[] = {
      {"  2  0 \n  0 \n 0 \n", 4},   {"  1  0  1 \n  0 \n 0 \n", 4},
      {"  1 0 \n  0 \n 0 \n", 4},    {"  0 \n  1  x \n 0 \n", 5},
      {"  0 \n  1  07 \n 0 \n", 5},  {"  0 \n  0 \n0\n", 6},
      {"  0 \n  0 \n", 6},
  };
  for (const Case& c : cases) {
    write_file("scenes.txt", "scenesfile version 1\n 1\n" + scene + c.lines);
    EXPECT_EQ(load_error([&] { load_scenes(load_context()); }),
              "scenes.txt格式不正确（第" + std::to_string(c.bad_line) + "行）\n")
        << c.lines;
  }
}

}  // namespace
