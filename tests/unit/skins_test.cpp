#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "converters/layout.h"
#include "converters/skins.h"
#include "mod_folder_test.h"

namespace {

// A skin with one entry in every list, line 3 to line 19 of its file.
const std::vector<std::string> kSkinLines = {
    "s 0",
    " b c h",
    " head 1 skinkey_k 1 0 0.000000 1.000000 K ",
    "1",
    " hair ",
    " 1",
    "  beard",
    "",
    " 1  tex ",
    " 0 ",
    " 1  face 0 1 1  mat  5 ",
    " 1  0 snd ",
    " skel 1.000000 ",
    "0 0",
    "1",
    "",
    "1.000000 0 1  1.000000 0",
};

class SkinsTest : public ModFolderTest {
 protected:
  // Writes skins.txt with the skin above, line `number` replaced by `line`.
  void write_skin(size_t number = 0, const std::string& line = {}) {
    std::string file = "skins_file version 1\n1\n";
    for (size_t i = 0; i < kSkinLines.size(); ++i) {
      file.append(i + 3 == number ? line : kSkinLines[i]).push_back('\n');
    }
    write_file("skins.txt", file);
  }
};

// Every line of a skin that leaves its layout is a format error at that
// line, even where the counts would send the reader on to later lines.
TEST_F(SkinsTest, LinesOffTheirLayoutAreFormatErrorsAtTheirLine) {
  write_skin();
  EXPECT_EQ(load_error([&] { load_skins(load_context()); }), "no error");
  struct Case {
    size_t number;
    const char* line;
  } cases[] = {
      {3, "s"},
      {4, "b c h"},
      {5, " head 2 skinkey_k 1 0 0.000000 1.000000 K "},
      {5, " head 1 key_k 1 0 0.000000 1.000000 K "},
      {5, " head 1 skinkey_k 1 0 0.0 1.000000 K "},
      {7, " hair"},
      {7, "hair "},
      {9, " beard"},
      {10, "x"},
      {11, " 2  tex "},
      {13, " 1  face 0 2 1  mat  5 "},
      {13, " 1  face 0 1 1  mat  x5 "},
      {13, " 2  face 0 1 1  mat  5 "},
      {14, " 1  zero snd "},
      {15, " skel 1.0 "},
      {16, "0"},
      {18, "x"},
      {19, "1.000000 0 2  1.000000 0"},
  };
  for (const Case& c : cases) {
    write_skin(c.number, c.line);
    EXPECT_EQ(load_error([&] { load_skins(load_context()); }),
              "skins.txt格式不正确（第" + std::to_string(c.number) + "行）\n")
        << c.line;
  }
}

// The blood fields are particle system numbers: an ID constant where one
// names the system, 0 as the compiler's value of an absent field, and a
// number where no constant reaches it.
TEST_F(SkinsTest, BloodFieldsNameTheirParticleSystems) {
  ModuleIds ids;
  ids.by_tag[14] = id_constants("psys_", {"rain", "blood", "blood_2"});
  SkinRecord skin;
  skin.name = "s";
  skin.scale = "1.000000";
  std::string written;
  for (auto [first, second] : {std::pair{"2", "9"}, std::pair{"0", "1"}}) {
    skin.blood_particles_1 = first;
    skin.blood_particles_2 = second;
    const std::string text =
        write_module_skins({skin}, {RunMode::kReadable, &ids}).content;
    const size_t at = text.find("1.0, ");
    written.append(text, at + 5, text.find(",\n", at) - at - 5);
    written.push_back(';');
  }
  EXPECT_EQ(written, "psys_blood_2, 9;0, psys_blood;");
}

}  // namespace
