#include <string>

#include <gtest/gtest.h>

#include "base/output.h"
#include "base/text.h"

namespace {

std::string quoted(std::string_view prefix, std::string_view text) {
  std::string out;
  append_quoted(out, prefix, text);
  return out;
}

TEST(AppendQuoted, KeepsNormalisedTextsAndRepairsCutOnes) {
  struct Case {
    std::string_view text;
    std::string_view want;
  } cases[] = {
      {"plain", "\"plain\""},
      {"a\\\"b", "\"a\\\"b\""},        // escaped quote passes
      {"a\\\\b", "\"a\\\\b\""},        // escaped backslash passes
      {"\"x", "\"\\\"x\""},            // a cut left a bare quote
      {"x\\", "\"x\\\\\""},            // a lone trailing backslash
      {"\\n", "\"\\\\n\""},            // a lone backslash before a letter
      {std::string_view("a\rb\0c", 5), "\"a\\rb\\x00c\""},
  };
  for (const Case& c : cases) EXPECT_EQ(quoted("", c.text), c.want) << c.text;
  EXPECT_EQ(quoted("str_", "x"), "\"str_x\"");
}

TEST(CodingLine, OnlyForFilesWithBytesAboveAscii) {
  EXPECT_EQ(coding_line("x = 1\n"), "");
  EXPECT_EQ(coding_line("s = \"\xE5\xAE\x8C\"\n"), "# -*- coding: utf-8 -*-\n");
  EXPECT_EQ(coding_line("s = \"\xCD\xEA\"\n"), "# -*- coding: latin-1 -*-\n");
  // Surrogates and overlong forms are not UTF-8 to Python either.
  EXPECT_EQ(coding_line("\xED\xA0\x80"), "# -*- coding: latin-1 -*-\n");
  EXPECT_EQ(coding_line("\xC0\xAF"), "# -*- coding: latin-1 -*-\n");
  EXPECT_EQ(coding_line("\xF0\x9F\x98\x80"), "# -*- coding: utf-8 -*-\n");
}

}  // namespace
