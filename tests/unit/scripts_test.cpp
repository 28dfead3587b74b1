#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "converters/converters.h"
#include "base/console.h"
#include "base/fatal_error.h"
#include "mod_folder_test.h"
#include "tables/tables.h"

namespace {

// The mod folder holds "reversed", where the scripts' source is written.
class ScriptsTest : public ModFolderTest {
 protected:
  ScriptsTest() : ModFolderTest(/*with_reversed_folder=*/true) {}

  // The message of the fatal error that loading scripts.txt ends with, or
  // "none".
  std::string load_error() {
    try {
      load_scripts();
    } catch (const FatalError& error) {
      return error.message + (error.wait_for_key ? "(key)" : "");
    }
    return "none";
  }
};

constexpr char kImports[] =
    "from header_common import *\r\n"
    "from header_operations import *\r\n"
    "from module_constants import *\r\n"
    "from module_constants import *\r\n"
    "from header_parties import *\r\n"
    "from header_skills import *\r\n"
    "from header_mission_templates import *\r\n"
    "from header_items import *\r\n"
    "from header_triggers import *\r\n"
    "from header_terrain_types import *\r\n"
    "from header_music import *\r\n"
    "from header_map_icons import *\r\n"
    "from ID_animations import *\r\n"
    "\r\n"
    "from marvek_constant import *\r\n"
    "\r\n"
    "\r\n";

constexpr char kBanner[] =
    "#**************************************************\r\n"
    "#*               New Script Begin                 *\r\n"
    "#**************************************************\r\n";

TEST_F(ScriptsTest, ConvertsScriptsToTheirSource) {
  // Name lines keep only their first token; a block line may end in blanks
  // and further tokens; duplicate names are both kept; an empty name line
  // ends the table. 936748722493063168 is a reference to script 0.
  write_file("scripts.txt",
             "scriptsfile version 1\r\n3\r\n"
             "first -1\r\n"
             " 2 4 0 1 1 936748722493063168 tail 5\r\n"
             "empty 0\r\n"
             " 0 \r\n"
             "dup\r\n"
             " 1 3 0\r\n"
             "dup 7 8\r\n"
             " 1 31 0\r\n"
             "   \r\n"
             "never 0\r\n"
             " 0\r\n");
  load_scripts();
  ASSERT_EQ(run_state().store.scripts.size(), 4u);
  resolve_scripts();
  write_module_scripts();

  std::string want(kImports);
  want += "scripts = [\r\n";
  want += kBanner;
  want += "  (\"first\",\r\n\t[\r\n\t\t(try_begin),\r\n"
          "\t\t\t(call_script,\"script_first\"),\r\n\t]),\r\n";
  want += kBanner;
  want += "  (\"empty\",\r\n\t[]),\r\n";
  want += kBanner;
  want += "  (\"dup\",\r\n\t[\r\n\t\t(try_end),\r\n\t]),\r\n";
  want += kBanner;
  want += "  (\"dup\",\r\n\t[\r\n\t\t(eq),\r\n\t]),\r\n";
  want += "]\r\n";
  EXPECT_EQ(read_file("reversed/module_scripts.py"), want);
  EXPECT_EQ(out_,
            "正在载入scripts.txt............完成\n"
            "正在反编译module_scripts.py............完成\n");
  EXPECT_EQ(err_, "");
}

TEST_F(ScriptsTest, QuotesHostileNamesAsLiterals) {
  // Whatever bytes a name holds, it is written as one string literal.
  write_file("scripts.txt",
             "h\r\nh\r\n"
             "a\"),(__import__('os')\\ 0\r\n 0\r\n"
             "end\\ 0\r\n 0\r\n");
  load_scripts();
  write_module_scripts();
  std::string written = read_file("reversed/module_scripts.py");
  EXPECT_NE(written.find("  (\"a\\\"),(__import__('os')\\\\\",\r\n\t[]),\r\n"),
            std::string::npos);
  EXPECT_NE(written.find("  (\"end\\\\\",\r\n\t[]),\r\n"), std::string::npos);
}

TEST_F(ScriptsTest, DropsANameLineThatEndsTheFile) {
  write_file("scripts.txt", "h\r\nh\r\nkept 0\r\n 0\r\nlost 0");
  EXPECT_EQ(load_error(), "none");
  ASSERT_EQ(run_state().store.scripts.size(), 1u);
  EXPECT_EQ(run_state().store.scripts[0].id, "kept");
}

TEST_F(ScriptsTest, EndsTheRunOnABadFile) {
  struct Case {
    const char* content;  // nullptr: no scripts.txt
    std::string want;
  } cases[] = {
      {nullptr,
       "错误：打开文件 scripts.txt 失败。\n请把程序放在mod目录下。\n(key)"},
      {"", "scripts.txt格式不正确\n"},
      {"only one header line\r\n", "scripts.txt格式不正确\n"},
      {"h\r\nh\r\na 0\r\n 1 31 2 7\r\n", "scripts.txt格式不正确（第4行）\n"},
      {"h\r\nh\r\na 0\r\n 1 31\r\n", "scripts.txt格式不正确（第4行）\n"},
      {"h\r\nh\r\na 0\r\n 0\r\nb 0\r\n  \r\n",
       "scripts.txt格式不正确（第6行）\n"},
      {"h\r\nh\r\na 0\r\n\r\n", "scripts.txt格式不正确（第4行）\n"},
      {"h\r\nh\r\na 0\r\n -1 4 0\r\n", "scripts.txt格式不正确（第4行）\n"},
      {"h\r\nh\r\na 0\r\n 1 4 -2 3 0\r\n", "scripts.txt格式不正确（第4行）\n"},
  };
  for (const Case& c : cases) {
    reset_run_state();
    std::filesystem::remove("scripts.txt");
    if (c.content != nullptr) write_file("scripts.txt", c.content);
    EXPECT_EQ(load_error(), c.want) << (c.content ? c.content : "(none)");
  }
}

}  // namespace
