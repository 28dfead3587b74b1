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

TEST_F(MenusTest, ReadsMenusAndTheirOptions) {
  write_menus(
      "menusfile version 1\n"
      " 2\n"
      "menu_start 4 Hello none 0 3\n"
      " mno_go  0 Go_on  0 .  mno_quit  0 Quit  0 door  mno_edited 0 E 0 x\n"
      "menu 0 Short_id none 0 0\n"
      "mno_kept 0 K 0 .\n");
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
  // Without the blank that a compiled piece ends with, nothing is cut.
  EXPECT_EQ(menus[0].options[2].id, "edited");
  EXPECT_EQ(menus[0].options[2].door, "x");
  EXPECT_EQ(menus[1].id, "");
  ASSERT_EQ(menus[1].options.size(), 1u);
  EXPECT_EQ(menus[1].options[0].id, "mno_kept");
  EXPECT_EQ(out_, "正在载入menus.txt............");
}

TEST_F(MenusTest, ShortLinesBrokenBlocksAndBareFlagsAreFormatErrors) {
  struct Case {
    const char* menu_line;
    const char* options_line;
    int line_number;
  } cases[] = {
      {"menu_a 0 t", "", 3},                  // no fourth token
      {"menu_a 0 t n", "", 3},                // no block
      {"menu_a 0 t n 0", "", 3},              // no option count
      {"menu_a 0 t n 1 31 2 5", "", 3},       // block ends inside a statement
      {"menu_a x t n 0 0", "", 3},            // flags not a number
      {"menu_a 0x1 t n 0 0", "", 3},
      {"menu_a 1.5 t n 0 0", "", 3},
      {"menu_a 01 t n 0 0", "", 3},
      {"menu_a 0 t n 0 1", " mno_a ", 4},            // option of one token
      {"menu_a 0 t n 0 1", " mno_a 0 ", 4},          // no text
      {"menu_a 0 t n 0 1", " mno_a 0 t ", 4},        // no second block
      {"menu_a 0 t n 0 1", " mno_a 0 t 0 ", 4},      // no last token
      {"menu_a 0 t n 0 1", " mno_a 0 t 1 31 2 ", 4}, // broken second block
      {"menu_a 0 t n 0 2", " mno_a 0 t 0 .  mno_b", 4},
  };
  for (const Case& c : cases) {
    std::string content = std::string("h1\nh2\n") + c.menu_line + "\n" +
                          c.options_line + "\n";
    EXPECT_EQ(loading_error(content), "menus.txt格式不正确（第" +
                                       std::to_string(c.line_number) +
                                       "行）\n")
        << c.menu_line << " / " << c.options_line;
  }
  EXPECT_EQ(loading_error("h1\nh2\nmenu_a -3 t n 0 1\n mno_a 0 t 0 . \n"),
            "no error");
}

TEST_F(MenusTest, EmptyOptionPieceEndsTheRun) {
  MenuOptionRecord option;
  EXPECT_EQ(load_error([&] { parse_menu_option("  ", &option); }),
            "menuoption为空，错误\n");
}

TEST_F(MenusTest, FileShorterThanItsHeaderGivesNoMenus) {
  write_menus("menusfile version 1\n");
  EXPECT_TRUE(load_menus(load_context()).empty());
  EXPECT_EQ(out_, "正在载入menus.txt............");
}

}  // namespace
