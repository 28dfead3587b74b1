// Unit tests of the shared layout of the object files.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "converters/layout.h"

namespace {

TEST(Layout, FieldsAreApartAtSingleBlanks) {
  using Fields = std::vector<std::string_view>;
  EXPECT_EQ(split_fields("a b"), (Fields{"a", "b"}));
  EXPECT_EQ(split_fields(" a  b "), (Fields{"", "a", "", "b", ""}));
  EXPECT_EQ(split_fields("a\tb"), (Fields{"a\tb"}));
  EXPECT_EQ(split_fields(""), (Fields{""}));
}

TEST(Layout, NumbersAreThoseThatTheCompilerPrints) {
  for (const char* yes : {"0", "7", "-7", "18446744073709551616", "-0"}) {
    EXPECT_EQ(is_decimal(yes), std::string(yes) != "-0") << yes;
  }
  for (const char* no : {"", "-", "07", "+7", "1.0", "1x", " 1"}) {
    EXPECT_FALSE(is_decimal(no)) << no;
  }
  EXPECT_EQ(decimal_value("-9223372036854775808"), INT64_MIN);
  EXPECT_FALSE(decimal_value("9223372036854775808"));
  EXPECT_EQ(unsigned_value("18446744073709551615"), UINT64_MAX);
  EXPECT_FALSE(unsigned_value("-1"));
  for (const char* yes : {"0.000000", "-0.000000", "12.500000", "-60.000000"}) {
    EXPECT_TRUE(is_fixed6(yes)) << yes;
  }
  for (const char* no : {"0.0", "1.5000000", ".500000", "1,500000", "0"}) {
    EXPECT_FALSE(is_fixed6(no)) << no;
  }
}

// The shortest literal that parses to the nearest double of the "%f" text;
// "%f" of it gives the text back.
TEST(Layout, FloatsComeBackAsTheirShortestLiteral) {
  struct Case {
    const char* fixed6;
    const char* literal;
  } cases[] = {
      {"0.050000", "0.05"},      {"-0.050000", "-0.05"},
      {"0.000010", "1e-05"},     {"-0.000000", "-0.0"},
      {"0.000000", "0.0"},       {"100.000000", "100.0"},
      {"-60.000000", "-60.0"},   {"0.400000", "0.4"},
      {"2.356194", "2.356194"},  {"100000000.000000", "100000000.0"},
      {"1234567890123.000000", "1234567890123.0"},
      {"12345678901234568.000000", "1.2345678901234568e+16"},
      {"0.000100", "0.0001"},    {"-1.500000", "-1.5"},
  };
  for (const Case& c : cases) {
    std::string out;
    EXPECT_TRUE(append_float_literal(out, c.fixed6)) << c.fixed6;
    EXPECT_EQ(out, c.literal) << c.fixed6;
    EXPECT_EQ(fixed6_text(std::stod(out)), c.fixed6) << c.fixed6;
  }
  // No double prints as this text: it is written as it stands.
  std::string out;
  EXPECT_FALSE(append_float_literal(out, "12345678901234567.000000"));
  EXPECT_EQ(out, "12345678901234567.000000");
}

// A flag field takes the headers' names only where they cover some bit; a
// field that no name covers, and one that no spelling can evaluate to (below
// 0, beyond 64 bits, not "%d"), stays the text it was.
TEST(Layout, FlagsTakeNamesOnlyWhereTheyCoverABit) {
  const struct {
    const char* flags;
    RecordField field;
    const char* spelled;
  } cases[] = {
      {"3", RecordField::kQuestFlags, "qf_show_progression|qf_random_quest"},
      {"6", RecordField::kQuestFlags, "qf_random_quest|0x4"},
      {"8", RecordField::kQuestFlags, "8"},
      {"0", RecordField::kQuestFlags, "0"},
      {"-1", RecordField::kQuestFlags, "-1"},
      {"18446744073709551617", RecordField::kQuestFlags,
       "18446744073709551617"},
      {"007", RecordField::kQuestFlags, "007"},
      {"1", RecordField::kMeshFlags, "render_order_plus_1"},
      {"257", RecordField::kSkillFlags, "sf_base_att_agi|sf_inactive"},
  };
  for (const auto& c : cases) {
    std::string out = "x ";
    append_flags_by_names(out, c.flags, c.field);
    EXPECT_EQ(out, std::string("x ") + c.spelled) << c.flags;
  }
}

// A list of texts keeps its underscores unless it stands for texts that
// the compiler wrote with blanks turned into "_" (a faction's ranks).
TEST(Layout, QuotedListsWriteBlanksOnlyWhereAsked) {
  const std::string ranks[] = {"Oar_Master", "_", "a\"_b"};
  std::string kept;
  append_quoted_list(kept, ranks);
  EXPECT_EQ(kept, "[\"Oar_Master\", \"_\", \"a\\\"_b\"]");
  std::string blanks;
  append_quoted_list(blanks, ranks, Underscores::kAsBlanks);
  EXPECT_EQ(blanks, "[\"Oar Master\", \" \", \"a\\\" b\"]");
}

TEST(Layout, IdentifierRuleAsTheCompilerHasIt) {
  EXPECT_EQ(identifier_rule("Ferry Landing"), "ferry_landing");
  EXPECT_EQ(identifier_rule("a\tb'c`d(e)f-g,h|i"), "a_b_c_d_e_f_ghi");
  EXPECT_EQ(identifier_rule(identifier_rule("Mixed Case-1")), "mixed_case_1");
  EXPECT_TRUE(is_python_name("itm_sword2"));
  for (const char* no : {"", "2x", "itm x", "itm-x", "\xE4\xBD\xA0"}) {
    EXPECT_FALSE(is_python_name(no)) << no;
  }
}

// Only the text's own "_" become blanks: escapes and the bytes of the out
// buffer before the literal stay as they are.
TEST(Layout, QuotedWithBlanksGivesEachUnderscoreItsBlank) {
  struct Case {
    std::string_view text;
    std::string_view want;
  } cases[] = {
      {"Where_to,_{playername}?", "\"Where to, {playername}?\""},
      {"__a_", "\"  a \""},
      {"a\\\"_b", "\"a\\\" b\""},     // an escaped quote before it
      {"\xCD_\xEA", "\"\\xcd \\xea\""},  // stray bytes around it
      {"\"_", "\"\\\" \""},            // a bare quote, escaped
      {"plain", "\"plain\""},
  };
  for (const Case& c : cases) {
    std::string out("x_");
    append_quoted_with_blanks(out, c.text);
    EXPECT_EQ(out, "x_" + std::string(c.want)) << c.text;
  }
}

// The same for raw bytes: every quote and backslash is escaped, control
// and stray bytes too, and only the text's own "_" become blanks.
TEST(Layout, QuotedBytesWithBlanksGivesEachUnderscoreItsBlank) {
  struct Case {
    std::string_view text;
    std::string_view want;
  } cases[] = {
      {"Main_Party", "\"Main Party\""},
      {"", "\"\""},
      {"a_\"_\\_b", "\"a \\\" \\\\ b\""},
      {std::string_view("_\x00_\r_", 5), "\" \\x00 \\r \""},
      {"\xfe_\xe4\xb8\xad_", "\"\\xfe \xe4\xb8\xad \""},
      {"a\t_b", "\"a\t b\""},
  };
  for (const Case& c : cases) {
    std::string out("x_");
    append_quoted_bytes_with_blanks(out, c.text);
    EXPECT_EQ(out, "x_" + std::string(c.want)) << c.text;
  }
}

TEST(Layout, IdConstantsNameOnlyTheRecordThatTheyReach) {
  IdConstants constants =
      id_constants("fac_", {"a", "dup", "b c", "dup", "x\"y", ""});
  auto spelled = [&](int64_t index) {
    std::string out;
    append_id_constant(out, constants, index);
    return out;
  };
  EXPECT_EQ(spelled(0), "fac_a");
  EXPECT_EQ(spelled(1), "1");  // the later "dup" rebinds the name
  EXPECT_EQ(spelled(2), "2");  // no Python name
  EXPECT_EQ(spelled(3), "fac_dup");
  EXPECT_EQ(spelled(4), "4");
  EXPECT_EQ(spelled(5), "5");  // an empty id: the bare prefix is no name
  EXPECT_EQ(spelled(6), "6");
  EXPECT_EQ(spelled(-1), "-1");

  // Kinds whose ids went through the identifier rule: an id that the rule
  // changes gets another constant at its step, so the field stays a number;
  // ids alike under the rule are duplicates, the last of them named.
  IdConstants ruled = id_constants("p_", {"a", "Upper", "dup", "dup", "b",
                                          "B"},
                                   IdSpelling::kRuled);
  auto reference = [&](int64_t index) {
    std::string out;
    append_id_constant(out, ruled, index);
    return out;
  };
  EXPECT_EQ(reference(0), "p_a");
  EXPECT_EQ(reference(1), "1");
  EXPECT_EQ(reference(2), "2");
  EXPECT_EQ(reference(3), "p_dup");
  EXPECT_EQ(reference(4), "4");  // "B" becomes "b" too, and comes later
  EXPECT_EQ(reference(5), "5");
  EXPECT_EQ(reference(6), "6");

  const std::string ids[] = {"a", "b c", "q\"\r\n", ""};
  EXPECT_EQ(write_id_file("ID_factions.py", "fac_", ids).content,
            "fac_a = 0\n"
            "# not a Python name: \"fac_b c\" = 1\n"
            "# not a Python name: \"fac_q\\\"\\r\\n\" = 2\n"
            "# not a Python name: \"fac_\" = 3\n");
}

TEST(Layout, IdsThatNoIdFileCanHoldBecomePythonNames) {
  using Ids = std::vector<std::string>;
  struct Case {
    Ids ids;
    IdSpelling spelling;
    Ids named;
  };
  const Case cases[] = {
      // Names stay; every other byte becomes "_", bytes above ASCII too.
      {{"guard", "Upper_2", "", "a:b{c}", "\xe6\xb8\xa1"},
       IdSpelling::kRaw,
       {"guard", "Upper_2", "", "a_b_c_", "___"}},
      // A rewritten id never meets another id ignoring case; ids that met
      // before still meet (the lookups reach the first of them as before),
      // and equal ids stay equal.
      {{"a_b", "A:b", "a:b", "a;b", "A_B_2x", "a;b"},
       IdSpelling::kRaw,
       {"a_b", "A_b_2", "a_b_2", "a_b_3", "A_B_2x", "a_b_3"}},
      {{"x.y", "x_y_2", "x_y"}, IdSpelling::kRaw, {"x_y_3", "x_y_2", "x_y"}},
      // Ruled ids: what the rule makes of the id decides, and the rewriting
      // starts from it; an id that the rule alone makes a name stays.
      {{"Knight:1", "a b", "knight_1", "c,d:e"},
       IdSpelling::kRuled,
       {"knight_1_2", "a b", "knight_1", "cd_e"}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ids_as_python_names("str_", c.ids, c.spelling), c.named)
        << testing::PrintToString(c.ids);
  }
}

}  // namespace
