// Unit tests of the texts that mode 3 writes with their blanks.

#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "converters/readable_fields.h"

namespace {

// Each "_" of the text, and only those, reads as a blank in the literal;
// the escapes of quotes, backslashes, control and stray bytes stay whole.
TEST(AppendQuotedWithBlanks, TurnsEachUnderscoreOfTheTextIntoABlank) {
  struct Case {
    std::string_view text;
    std::string_view want;
  } cases[] = {
      {"Main_Party", "\"Main Party\""},
      {"__", "\"  \""},
      {"", "\"\""},
      {"a_\"_\\_b", "\"a \\\" \\\\ b\""},
      {std::string_view("_\x00_\r_", 5), "\" \\x00 \\r \""},
      {"\xfe_\xe4\xb8\xad_", "\"\\xfe \xe4\xb8\xad \""},
      {"a\t_b", "\"a\t b\""},
  };
  for (const Case& c : cases) {
    std::string out = "x_";
    append_quoted_with_blanks(out, c.text);
    EXPECT_EQ(out, "x_" + std::string(c.want)) << c.text;
  }
}

}  // namespace
