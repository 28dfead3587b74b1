// Unit tests of the literals and the saving of written files.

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

// Inside a literal a byte above 0x7F stays as it is only as part of a
// well-formed UTF-8 sequence; any other is a two-digit escape, which cannot
// take in a following hex digit. The decoder's cases are in text_test.cpp.
TEST(AppendQuoted, KeepsUtf8AndEscapesStrayBytes) {
  struct Case {
    std::string_view text;
    std::string_view want;
  } cases[] = {
      {"\xE6\x98\xAF\xE7\x9A\x84\xE3\x80\x82",  // 是的。
       "\"\xE6\x98\xAF\xE7\x9A\x84\xE3\x80\x82\""},
      {"\xCD\xEA\xB3\xC9", "\"\\xcd\\xea\\xb3\\xc9\""},  // GBK
      {"\xE6\x98\xAF\xCD\xEA\xE5\xA5\xBD",  // 是, GBK 完, 好
       "\"\xE6\x98\xAF\\xcd\\xea\xE5\xA5\xBD\""},
      {"\xE4\xBD" "A", "\"\\xe4\\xbdA\""},       // cut short, then a hex digit
      {"\xE4\xBD\\\"", "\"\\xe4\\xbd\\\"\""},  // cut short by an escape pair
      {"\\\xC3\xA9", "\"\\\\\xC3\xA9\""},      // a lone backslash before é
      {"\xC0\xAF\xED\xA0\x80", "\"\\xc0\\xaf\\xed\\xa0\\x80\""},
      {"\xF0\x9F\x98\x80\xF4\x90\x80\x80",
       "\"\xF0\x9F\x98\x80\\xf4\\x90\\x80\\x80\""},
  };
  for (const Case& c : cases) EXPECT_EQ(quoted("", c.text), c.want) << c.text;
  EXPECT_EQ(quoted("str_", "\xFF"), "\"str_\\xff\"");
}

// Outside a literal only the stray bytes change.
TEST(AppendReadableText, EscapesOnlyStrayBytes) {
  struct Case {
    std::string_view text;
    std::string_view want;
  } cases[] = {
      {"level(3)", "level(3)"},
      {"a\"b\\\r", "a\"b\\\r"},
      {"(\xE5\xAE\x8C\xCD)", "(\xE5\xAE\x8C\\xcd)"},
      {"\x80", "\\x80"},
  };
  for (const Case& c : cases) {
    std::string out("[");
    append_readable_text(out, c.text);
    EXPECT_EQ(out.substr(1), c.want) << c.text;
    EXPECT_EQ(out[0], '[');
  }
}

TEST(CodingLine, Utf8ForFilesWithBytesAboveAscii) {
  constexpr std::string_view kUtf8 = "# -*- coding: utf-8 -*-\n";
  EXPECT_EQ(coding_line(""), "");
  EXPECT_EQ(coding_line("x = 1\n"), "");
  EXPECT_EQ(coding_line("s = \"\xE5\xAE\x8C\"\n"), kUtf8);
  // Whatever the byte: the writers keep every such byte well-formed.
  EXPECT_EQ(coding_line("\xCD"), kUtf8);
  // The byte is found at every position, inside and after whole words.
  for (size_t at = 0; at < 19; ++at) {
    std::string content(19, 'a');
    content[at] = '\x80';
    EXPECT_EQ(coding_line(content), kUtf8) << at;
  }
}

}  // namespace
