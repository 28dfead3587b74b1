// Unit tests of scripts.txt.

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

TEST_F(ScriptsTest, ConvertsScriptsToTheirSourceInAnyLayout) {
  // Duplicate names are both kept. 936748722493063168 is a reference to
  // script 0.
  const std::string compiled =
      "scriptsfile version 1\r\n4\r\n"
      "first -1\r\n"
      " 2 4 0 1 1 936748722493063168 \r\n"
      "empty 0\r\n"
      " 0 \r\n"
      "dup -1\r\n"
      " 1 3 0 \r\n"
      "dup 7\r\n"
      " 1 31 0 \r\n";
  // The same tokens as the game reads them: line ends moved, records and
  // blocks split over lines, tabs, blank lines, other spellings of the
  // numbers, a byte-order mark.
  const std::string relaid =
      "\xEF\xBB\xBFscriptsfile version 1\n+4 first\t-1 2\n"
      "4 0\n\n1 +1 0936748722493063168 empty 00 0 dup\n\n-1 1\r\n3 0\tdup\n"
      "+7 +1 031 -0\n\n \n";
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
  for (const std::string& content : {compiled, relaid}) {
    write_file("scripts.txt", content);
    out_.clear();
    EXPECT_EQ(loading_error(), "no error");
    ASSERT_EQ(scripts_.size(), 4u);
    names_ = OperandNames();
    for (const ScriptRecord& script : scripts_) {
      names_.by_tag[13].push_back(script.id);
    }
    resolve_scripts(scripts_, resolve_context());
    EXPECT_EQ(written(), want);
    EXPECT_EQ(out_, "正在载入scripts.txt............");
    EXPECT_EQ(err_, "");
  }
}

TEST_F(ScriptsTest, QuotesHostileNamesAsLiterals) {
  // Whatever bytes a name holds, it is written as one string literal.
  write_file("scripts.txt",
             "h\r\n2\r\n"
             "a\"),(__import__('os')\\ 0\r\n 0\r\n"
             "end\\ 0\r\n 0\r\n");
  scripts_ = load_scripts(load_context());
  std::string source = written();
  EXPECT_NE(source.find("  (\"a\\\"),(__import__('os')\\\\\",\n\t[]),\n"),
            std::string::npos);
  EXPECT_NE(source.find("  (\"end\\\\\",\n\t[]),\n"), std::string::npos);
}

TEST_F(ScriptsTest, ReadsOnlyTheCountedScriptsAndTellsWhatFollows) {
  write_file("scripts.txt",
             "h\r\n1\r\nkept 0\r\n 0\r\nnot_counted 0\r\n 0\r\n");
  EXPECT_EQ(loading_error(), "no error");
  ASSERT_EQ(scripts_.size(), 1u);
  EXPECT_EQ(scripts_[0].id, "kept");
  EXPECT_EQ(out_,
            "正在载入scripts.txt............"
            "注意：scripts.txt的记录数是1，第5行起余下的3个词没有转换\n");
}

TEST_F(ScriptsTest, EndsTheRunOnABadFile) {
  struct Case {
    const char* content;  // nullptr: no scripts.txt
    std::string want;
  } cases[] = {
      {nullptr,
       "错误：打开文件 scripts.txt 失败。\n请把程序放在mod目录下。\n(key)"},
      {"",
       "scripts.txt格式不正确（第1行：应为文件头“scriptsfile version 1”，"
       "读到文件结尾）\n"},
      {"scriptsfile version 2\r\n0\r\n",
       "错误：scripts.txt是不支持的格式版本（scriptsfile version 2）\n"},
      // Any other first line is a header.
      {"only one header line\r\n",
       "scripts.txt格式不正确（第1行：应为非负整数，读到文件结尾）\n"},
      {"h\r\n-1\r\n", "scripts.txt格式不正确（第2行：应为非负整数，读到“-1”）\n"},
      {"h\r\n1\r\na 0x1\r\n 0\r\n",
       "scripts.txt格式不正确（第3行：应为整数，读到“0x1”）\n"},
      {"h\r\n1\r\na 0\r\n -1 4 0\r\n",
       "scripts.txt格式不正确（第4行：应为非负整数，读到“-1”）\n"},
      // Cut short: inside a block, and after a name.
      {"h\r\n2\r\na 0\r\n 1 31 2 7\r\n",
       "scripts.txt格式不正确（第4行：第1个记录不完整，应有2个记录）\n"},
      {"h\r\n2\r\nkept 0\r\n 0\r\nlost 0",
       "scripts.txt格式不正确（第5行：第2个记录不完整，应有2个记录）\n"},
      // A block count beyond its statements reads the next script's name.
      {"h\r\n2\r\na 0\r\n 2 4 0 \r\nb 0\r\n 0\r\n",
       "scripts.txt格式不正确（第5行：应为整数，读到“b”）\n"},
  };
  for (const Case& c : cases) {
    std::filesystem::remove("scripts.txt");
    if (c.content != nullptr) write_file("scripts.txt", c.content);
    EXPECT_EQ(loading_error(), c.want) << (c.content ? c.content : "(none)");
  }
}

}  // namespace
