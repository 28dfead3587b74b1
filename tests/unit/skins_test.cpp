// Unit tests of skins.txt.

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
  // The written source of skins.txt with the skin above, line `number`
  // replaced by `line`, or the error that loading ends with.
  std::string skin_source(size_t number = 0, const std::string& line = {}) {
    std::string file = "skins_file version 1\n1\n";
    for (size_t i = 0; i < kSkinLines.size(); ++i) {
      file.append(i + 3 == number ? line : kSkinLines[i]).push_back('\n');
    }
    write_file("skins.txt", file);
    std::vector<SkinRecord> skins;
    std::string error = load_error([&] { skins = load_skins(load_context()); });
    if (error != "no error") return error;
    return write_module_skins(skins, {}).content;
  }
};

// A line off its layout makes the skin read as tokens, as the game reads
// it: the same skin where the tokens are the same. A line of blanks in the
// layout holds empty texts, which the tokens do not show.
TEST_F(SkinsTest, LinesOffTheirLayoutReadAsTheirTokens) {
  const std::string skin = skin_source();
  ASSERT_NE(skin.find("[\"hair\"], [\"beard\"], [\"tex\"], []"),
            std::string::npos)
      << skin;
  struct Case {
    size_t number;
    const char* line;
    // What the source then holds in place of what the skin's holds; the
    // same source where both are empty.
    std::string from = {};
    std::string to = {};
  } cases[] = {
      {3, "s +00"},
      {4, "b c h"},
      {5, " head 1 skinkey_k 1 0 0.0 1.000000 K"},
      {7, " hair"},
      {7, "hair "},
      {9, " beard"},
      {10, " "},
      {11, " 1  tex"},
      {13, " 1  face 0 1 1  mat  05 "},
      {14, "1 0 snd"},
      {15, " skel 1.0 "},
      {18, " "},
      {19, "1 0 1 1 0 "},
      {4, "   ", "\"b\", \"c\", \"h\"", "\"\", \"\", \"\""},
      {7, "  ", "[\"hair\"]", "[\"\"]"},
      {9, "  ", "[\"beard\"]", "[\"\"]"},
  };
  for (const Case& c : cases) {
    std::string want = skin;
    if (!c.from.empty()) want.replace(want.find(c.from), c.from.size(), c.to);
    EXPECT_EQ(skin_source(c.number, c.line), want) << c.line;
  }
}

// A token that is not what the skin needs where it stands is the file's
// format error at that token, even where the lines before it hold tokens
// the skin reads in another place.
TEST_F(SkinsTest, TokensThatTheSkinDoesNotNeedThereAreFormatErrors) {
  auto error = [](int line, const std::string& what) {
    return "skins.txt格式不正确（第" + std::to_string(line) + "行：" + what +
           "）\n";
  };
  struct Case {
    size_t number;
    const char* line;
    std::string error;
  } cases[] = {
      {3, "s", error(4, "应为整数，读到“b”")},
      {5, " head 2 skinkey_k 1 0 0.000000 1.000000 K ",
       error(6, "应为以“skinkey_”开头的词，读到“1”")},
      {5, " head 1 key_k 1 0 0.000000 1.000000 K ",
       error(5, "应为以“skinkey_”开头的词，读到“key_k”")},
      {10, "x", error(10, "应为非负整数，读到“x”")},
      {13, " 1  face 0 1 1  mat  x5 ", error(13, "应为整数，读到“x5”")},
      {13, " 2  face 0 1 1  mat  5 ", error(14, "应为非负整数，读到“snd”")},
      {14, " 1  zero snd ", error(14, "应为整数，读到“zero”")},
      {16, "0", error(19, "应为非负整数，读到“1.000000”")},
      {18, "x", error(18, "应为数字，读到“x”")},
      {19, "1.000000 0 2  1.000000 0",
       "skins.txt格式不正确（第19行：第1个记录不完整，应有1个记录）\n"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(skin_source(c.number, c.line), c.error) << c.line;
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
