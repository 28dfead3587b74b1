#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "converters/store.h"
#include "base/console.h"
#include "base/fatal_error.h"
#include "mod_folder_test.h"
#include "tables/tables.h"

namespace {

class ScriptsTest : public ModFolderTest {
 protected:
  // The message of the fatal error that loading scripts.txt ends with, or
  // "no error".
  std::string loading_error() {
    return load_error([&] { scripts_ = load_scripts(load_context()); });
  }

  // The source written for scripts_.
  std::string written() { return write_module_scripts(scripts_).content; }

  std::vector<ScriptRecord> scripts_;
};

constexpr char kImports[] =
    "from header_common import *\n"
    "from header_operations import *\n"
    "from module_constants import *\n"
    "from module_constants import *\n"
    "from header_parties import *\n"
    "from header_skills import *\n"
    "from header_mission_templates import *\n"
    "from header_items import *\n"
    "from header_triggers import *\n"
    "from header_terrain_types import *\n"
    "from header_music import *\n"
    "from header_map_icons import *\n"
    "from ID_animations import *\n"
    "\n"
    "from marvek_constant import *\n"
    "\n"
    "\n";

constexpr char kBanner[] =
    "#**************************************************\n"
    "#*               New Script Begin                 *\n"
    "#**************************************************\n";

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
  scripts_ = load_scripts(load_context());
  ASSERT_EQ(scripts_.size(), 4u);
  for (const ScriptRecord& script : scripts_) {
    names_.by_tag[13].push_back(script.id);
  }
  resolve_scripts(scripts_, resolve_context());

  std::string want(kImports);
  want += "scripts = [\n";
  want += kBanner;
  want += "  (\"first\",\n\t[\n\t\t(try_begin),\n"
          "\t\t\t(call_script,\"script_first\"),\n\t]),\n";
  want += kBanner;
  want += "  (\"empty\",\n\t[]),\n";
  want += kBanner;
  want += "  (\"dup\",\n\t[\n\t\t(try_end),\n\t]),\n";
  want += kBanner;
  want += "  (\"dup\",\n\t[\n\t\t(eq),\n\t]),\n";
  want += "]\n";
  EXPECT_EQ(written(), want);
  EXPECT_EQ(out_, "正在载入scripts.txt............");
  EXPECT_EQ(err_, "");
}

TEST_F(ScriptsTest, QuotesHostileNamesAsLiterals) {
  // Whatever bytes a name holds, it is written as one string literal.
  write_file("scripts.txt",
             "h\r\nh\r\n"
             "a\"),(__import__('os')\\ 0\r\n 0\r\n"
             "end\\ 0\r\n 0\r\n");
  scripts_ = load_scripts(load_context());
  std::string source = written();
  EXPECT_NE(source.find("  (\"a\\\"),(__import__('os')\\\\\",\n\t[]),\n"),
            std::string::npos);
  EXPECT_NE(source.find("  (\"end\\\\\",\n\t[]),\n"), std::string::npos);
}

TEST_F(ScriptsTest, DropsANameLineThatEndsTheFile) {
  write_file("scripts.txt", "h\r\nh\r\nkept 0\r\n 0\r\nlost 0");
  EXPECT_EQ(loading_error(), "no error");
  ASSERT_EQ(scripts_.size(), 1u);
  EXPECT_EQ(scripts_[0].id, "kept");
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
    std::filesystem::remove("scripts.txt");
    if (c.content != nullptr) write_file("scripts.txt", c.content);
    EXPECT_EQ(loading_error(), c.want) << (c.content ? c.content : "(none)");
  }
}

}  // namespace
