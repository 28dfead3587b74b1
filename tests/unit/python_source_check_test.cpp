// Unit tests of the fuzz targets' source check.

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include <gtest/gtest.h>

#include "python_source_check.h"

namespace fs = std::filesystem;

namespace {

// An empty result from check_python_source means that the source passed. These samples are the
// counterpart of the rejected ones in the next test: 007.5 passes here as a float, while the
// integer 07 is refused there.
TEST(PythonSourceCheck, PassesWhatTheWritersWrite) {
  // The entry with \\xcd holds the escape spelled in ASCII, so it needs no coding line. The entry
  // after it has raw UTF-8 bytes in its literals and therefore starts with one.
  const char* sources[] = {
      "",
      "# -*- coding: utf-8 -*-\r\nfrom header_common import *\r\n",
      "scripts = [\r\n  (\"game_start\",\r\n\t[\r\n\t(try_begin),\r\n"
      "\t\t(assign,VAR+5,reg-3),\r\n\t(neg|this_or_next|eq,\":local_1\","
      "-7,reg12,\"script_x\"),\r\n\t(try_end),\r\n\t]),\r\n]",
      "(1.000000,-19.0,ti_once,\r\n\t[],\r\n\t[]),",
      "[anyone|plyr|other(5),\"s\",\"a\\\"b\\\\\",\"\\xcd\",],",
      "# -*- coding: utf-8 -*-\r\n[\"\xE4\xBD\xA0\\xe4\",\"\xF0\x9F\x98\x80\"]",
      "VAR             =  2<<56\r\nMUSIC\t       = 23<<56\r\n",
      "(\"m\",\r\n  [ #Option List Begin\r\n  ]),",
      "strings = [0, 007.5, 12]",
      "skills = [(\"a\", 1e-05, -0.0, 2.5e+16, skl_sword, trp_x2)]",
      "skl_a = 0\r\n# not a Python name: \"skl_a b\\r\" = 1\r\n",
      "troops = [[\"a\", 0x50a0a0808, 0, 0xFF]]",
  };
  for (const char* source : sources) {
    EXPECT_EQ(check_python_source(source), "") << source;
  }
}

TEST(PythonSourceCheck, FindsInputOutsideLiteralsAndBrokenStructure) {
  struct Case {
    // A view rather than a C string, because two cases contain a NUL: built from a bare pointer
    // they would end there. Their lengths, 31 and 6, are counted by hand and must follow any edit
    // of the text.
    std::string_view source;
    std::string_view offence;
  } cases[] = {
      {"(assign,os,1)",
       "line 1: name that the writers do not spell at \"os,1)\""},
      {"(1,\r\n2;3)", "line 2: byte outside a string literal at \";3)\""},
      {"[\"abc]", "string literal without its end"},
      {"[\"ab\r\nc\"]", "line end or NUL inside a string literal"},
      {"[\"ab\\\r\nc\"]", "backslash at the end of a string literal's line"},
      {"[\"\"\"x\"]", "string literal directly after a string literal"},
      {"[r\"x\"]", "name that the writers do not spell"},
      {"[b\"x\"]", "name that the writers do not spell"},
      {"[07]", "integer with a leading zero"},
      {"[5e]", "number run into a name or a dot"},
      {"[0x1g]", "number run into a name or a dot"},
      {"[1e-05x]", "number run into a name or a dot"},
      {"[itm_]", "name that the writers do not spell"},
      {std::string_view("# not a Python name: \"a\0\" = 1\r\n", 31),
       "NUL inside a comment"},
      {"[1.2.3]", "number run into a name or a dot"},
      {"(eq,1]", "closing bracket without its opening one"},
      {"[(eq,1)", "bracket left open at the end"},
      {"# a comment of input\r\n", "comment that the writers do not write"},
      {"# -*- coding: utf-8 -*-\r\n[\"x\",\xE4\xBD\xA0]",
       "line 2: byte outside a string literal"},
      {"[\"\xE4\xBD\xA0\"]",
       "line 1: byte above ASCII without the utf-8 "
       "coding line first"},
      {"\r\n# -*- coding: utf-8 -*-\r\n[\"\xE4\xBD\xA0\"]",
       "without the utf-8 coding line first"},
      {"# -*- coding: utf-8 -*-\r\n[\"\xE4\xBD\",\r\n\"\xCD\xEA\"]",
       "line 2: byte that is not UTF-8 at \"\\xe4\\xbd\""},
      {"# -*- coding: latin-1 -*-\r\n",
       "comment that the writers do not write"},
      {"[1,\rx]", "carriage return without line feed"},
      {std::string_view("[\"a\0\"]", 6), "line end or NUL inside a string"},
  };
  for (const Case& c : cases) {
    std::string offence = check_python_source(c.source);
    // No fragment is empty, so a source that wrongly passes, giving an empty message, fails here
    // too.
    EXPECT_NE(offence.find(c.offence), std::string::npos)
        << c.source << " gave: " << offence;
  }
}

// Every source that a fixture expects the tool to write passes the check:
// the check knows every name and comment that the writers use.
TEST(PythonSourceCheck, PassesEveryExpectedSourceOfTheFixtures) {
  int checked = 0;
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(
           fs::path(MSR_SOURCE_DIR) / "tests" / "e2e")) {
    const fs::path& path = entry.path();
    // Only the last extension counts, so a name ending in ".py.txt" is skipped. The word
    // "expected" may stand anywhere in the path, in a folder's name or the file's.
    if (path.extension() != ".py" ||
        path.string().find("expected") == std::string::npos) {
      continue;
    }
    // Binary mode keeps each "\r\n" as it is on Windows too; the check treats carriage returns and
    // line feeds differently.
    std::ifstream in(path, std::ios::binary);
    std::string source(std::istreambuf_iterator<char>(in), {});
    EXPECT_EQ(check_python_source(source), "") << path;
    ++checked;
  }
  // Without this, the test would pass with nothing checked if the fixtures moved or the filter
  // matched no file.
  EXPECT_GT(checked, 0);
}

}  // namespace
