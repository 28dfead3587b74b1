// Unit tests of menus.txt.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "converters/store.h"
#include "base/console.h"
#include "base/fatal_error.h"
#include "mod_folder_test.h"
#include "tables/tables.h"

namespace {

class MenusTest : public ModFolderTest {
 protected:
  static void write_menus(const std::string& content) {
    write_file("menus.txt", content);
  }

  // The message of the fatal error that loading `content` ends with, or
  // "no error".
  std::string loading_error(const std::string& content) {
    write_menus(content);
    return load_error([&] { load_menus(load_context()); });
  }
};

// Mode 3: the flag names and the colour's helper, what no name covers as
// one hex number, and a value that no names spell as the number itself.
TEST(AppendMenuFlagNames, SpellsFlagsAndTheTextColour) {
  struct Case {
    const char* flags;
    const char* want;
  } cases[] = {
      {"18374686479671624192",  // 0xFF000000 << 32 | 0x200
       "menu_text_color(0xFF000000)|mnf_disable_all_keys"},
      {"4112", "mnf_auto_enter|mnf_scale_picture"},
      {"8193", "mnf_join_battle|0x2000"},
      {"0", "0"},
      {"-1", "-1"},
  };
  for (const Case& c : cases) {
    std::string out;
    append_menu_flag_names(out, c.flags);
    EXPECT_EQ(out, c.want) << c.flags;
  }
}

TEST_F(MenusTest, ReadsMenusAndTheirOptionsInAnyLayout) {
  const std::string compiled =
      "menusfile version 1\n"
      " 2\n"
      "menu_start 4 Hello none 0 3\n"
      " mno_go  0  Go_on  0  .  mno_quit  0  Quit  0  door  edited  0  E  0 "
      " x \n"
      "menu 0 Short_id none 0 0\n"
      "\n";
  // The same tokens as the game reads them.
  const std::string relaid =
      "\xEF\xBB\xBFmenusfile version 1\r\n+2 menu_start\r\n04 Hello\tnone\n0"
      "\n3 mno_go 0\nGo_on 0 . mno_quit\n\n0 Quit 0 door\n edited 0 E 0 x "
      "menu 0 Short_id none 0\n00\n\n\n";
  for (const std::string& content : {compiled, relaid}) {
    write_menus(content);
    out_.clear();
    const std::vector<MenuRecord> menus = load_menus(load_context());
    ASSERT_EQ(menus.size(), 2u);
    EXPECT_EQ(menus[0].id, "start");
    EXPECT_EQ(menus[0].flags, "4");
    EXPECT_EQ(menus[0].text, "Hello");
    EXPECT_EQ(menus[0].mesh, "none");
    ASSERT_EQ(menus[0].options.size(), 3u);
    EXPECT_EQ(menus[0].options[0].id, "go");
    EXPECT_EQ(menus[0].options[0].text, "Go_on");
    EXPECT_EQ(menus[0].options[0].door, ".");
    EXPECT_EQ(menus[0].options[1].door, "door");
    // An id without the prefix is kept whole.
    EXPECT_EQ(menus[0].options[2].id, "edited");
    EXPECT_EQ(menus[0].options[2].door, "x");
    // The first five characters are cut whatever they are.
    EXPECT_EQ(menus[1].id, "");
    EXPECT_TRUE(menus[1].options.empty());
    EXPECT_EQ(out_, "正在载入menus.txt............");
  }
}

TEST_F(MenusTest, BareFlagsBrokenBlocksAndCutFilesAreFormatErrors) {
  struct Case {
    const char* menus;  // after the header and the count 1
    const char* error;
  } cases[] = {
      // The flags are written bare into the source.
      {"menu_a x t n 0 0\n\n", "第3行：应为整数，读到“x”"},
      {"menu_a 0x1 t n 0 0\n\n", "第3行：应为整数，读到“0x1”"},
      {"menu_a 1.5 t n 0 0\n\n", "第3行：应为整数，读到“1.5”"},
      {"menu_a 0 t n 0 -1\n\n", "第3行：应为非负整数，读到“-1”"},
      {"menu_a 0 t n 0 1\n mno_a 0 t 0x 0 . \n", "第4行：应为整数，读到“0x”"},
      // Cut short: no block, a block that ends inside a statement, an option
      // line that is missing or ends early.
      {"menu_a 0 t n", "第3行：第1个记录不完整，应有1个记录"},
      {"menu_a 0 t n 1 31 2 5\n", "第3行：第1个记录不完整，应有1个记录"},
      {"menu_a 0 t n 0 1\n    \n", "第3行：第1个记录不完整，应有1个记录"},
      {"menu_a 0 t n 0 1\n mno_a 0 t 0 \n", "第4行：第1个记录不完整，应有1个记录"},
      // An option count beyond the options reads the next menu as one.
      {"menu_a 0 t n 0 2\n mno_a  0  t  0  . \nmenu_b 0 B none 0 0\n\n",
       "第5行：应为整数，读到“none”"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(loading_error(std::string("h\n1\n") + c.menus),
              std::string("menus.txt格式不正确（") + c.error + "）\n")
        << c.menus;
  }
  // Other spellings of a whole number are read by their value.
  write_menus("h\n1\nmenu_a -03 t n 0 1\n mno_a 0 t 0 . \n");
  const std::vector<MenuRecord> menus = load_menus(load_context());
  ASSERT_EQ(menus.size(), 1u);
  EXPECT_EQ(menus[0].flags, "-3");
}

TEST_F(MenusTest, FileWithoutATokenGivesNoMenus) {
  for (const char* content : {"", "\r\n \t\n"}) {
    write_menus(content);
    out_.clear();
    EXPECT_TRUE(load_menus(load_context()).empty());
    EXPECT_EQ(out_, "正在载入menus.txt............");
  }
  // A header needs its count.
  EXPECT_EQ(loading_error("menusfile version 1\n"),
            "menus.txt格式不正确（第1行：应为非负整数，读到文件结尾）\n");
}

}  // namespace
