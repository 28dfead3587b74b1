// Unit tests of mode 3's names files.

#include "tables/readable_names.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/console.h"
#include "mod_folder_test.h"
#include "tables/tables.h"

namespace {

using namespace std::string_literals;
using Names = std::vector<std::string>;

// The names files are read from the current directory: the mod folder.
class ReadableNamesTest : public ModFolderTest {
 protected:
  // Names files are found through the current directory, so a test writes all its files before
  // calling this. Notices about missing files go through reporter_ and show up in out_. The
  // assignment replaces the lists of an earlier load whole.
  void load() { readable_ = load_readable_names(reporter_); }

  // The tag indexes the array directly, with no check, so it has to be below kOperandTagCount.
  // spelled() looks its tag up first and so also takes -1.
  const Names& names(int tag) const { return readable_.by_tag[tag]; }

  // The quoted name that mode 3 writes for value `value` of kind `tag`.
  std::string spelled(int tag, int64_t value) {
    // Rebuilt on each call; otherwise a second call would append every name again behind the first
    // set.
    names_ = OperandNames();
    for (size_t t = 0; t < kOperandTagCount; ++t) {
      for (const std::string& name : readable_.by_tag[t]) {
        names_.by_tag[t].push_back(name);
      }
    }
    // Has to be set before resolve_context() is called below, since the spelling of an operand
    // depends on the run mode.
    mode_ = RunMode::kReadable;
    const OperandKind* kind = operand_kind(tag);
    // Returns before any statement is built when the kind is unknown, as for -1, or takes its
    // names from somewhere other than these files.
    if (kind == nullptr || kind->name_use != NameUse::kReadable) {
      return "<none>";
    }
    StatementBlock block;
    block.add_token("31");
    // The kind sits in the top byte and the value in the low 56 bits. The mask keeps a negative
    // value from borrowing from the kind: kind 2 with value -1 gives 2 * 2^56 + (2^56 - 1) =
    // 216172782113783807, which still reads as kind 2.
    block.add_token(std::to_string((int64_t{tag} << 56) +
                                   (value & ((int64_t{1} << 56) - 1))));
    block.end_statement();
    StatementBlock out;
    resolve_statement(block.statement(0), resolve_context(), &out);
    // The operation's name, a comma and the operand's spelling.
    const std::string_view text = out.statement(0).text;
    // Cuts at the first comma, the one after the operation, so commas inside a quoted name stay in
    // the spelling.
    std::string spelling(text.substr(text.find(',') + 1));
    // A value without a name comes back as a number or as a form like VAR+1, neither of which
    // opens with a quote.
    return spelling.starts_with("\"") ? spelling : "<none>";
  }

  ReadableNames readable_;
};

// Dropped lines take no position, so g_day is variable 1. An inner tab stays, and a last line
// without a line end still counts.
TEST_F(ReadableNamesTest, VariablesAreTrimmedLinesWithoutEmptyOnes) {
  write_file("variables.txt", "  g_gold \n\n   \r\ng_day\r\ncount\tx\nlast");
  load();
  EXPECT_EQ(names(2), (Names{"g_gold", "g_day", "count\tx", "last"}));
}

// The first line is skipped even though it has two tokens. After it, the second token is the name,
// and "x y" shows that the first one needs no prefix. The list holds the name already escaped.
TEST_F(ReadableNamesTest, QuickStringsAreLinesOfExactlyTwoTokens) {
  write_file("quick_strings.txt",
             "qstr_first_line_is_the_count 3\n"
             "qstr_Hello Hello\n"
             "qstr_alone\n"
             "qstr_a b c\n"
             "\n"
             "  qstr_Say_\"hi\"   Say_\"hi\"  \r\n"
             "x y\n");
  load();
  EXPECT_EQ(names(22), (Names{"Hello", "Say_\\\"hi\\\"", "y"}));
}

// An identifier is stored without its prefix. The bare "itm_" still yields an empty name, because
// dropping it would move sword from position 2 to 1.
TEST_F(ReadableNamesTest, ObjectRecordsAreMatchedByTokenPositionAndPrefix) {
  // Record lines mixed with the other lines of the real files: counts,
  // number runs, sound samples, lines whose identifier stands elsewhere.
  write_file("item_kinds1.txt",
             "itm_on_the_first_line_is_no_record\n"
             " 3\n"
             " itm_no_item INVALID_ITEM INVALID_ITEM 1 0 0\n"
             "0 0 0\n"
             " itm_ x 0\n"
             "itm_sword Sword 3\n"
             "xitm_not 0\n"
             "0 itm_not_at_position_0\n");
  // A faction's identifier may be token 0 or token 1, but not token 2.
  write_file("factions.txt",
             "factionsfile version 1\n"
             "3\n"
             "fac_commoners Commoners 0\n"
             "0 fac_outlaws Outlaws 0\n"
             "0 0 fac_too_far\n"
             "0.5 0.5\n");
  write_file("parties.txt",
             "partiesfile version 1\n"
             " 2 2\n"
             " 1 0 0 p_main_party Main_Party 0\n"
             "p_not_at_position_3 0 0 0\n"
             " 1 1 1 p_town_1 Town 0\n");
  write_file("sounds.txt",
             "soundsfile version 3\n"
             " 2\n"
             "drum.ogg 0\n"
             " 1\n"
             "snd_click 0 1 0\n");
  write_file("tableau_materials.txt",
             "2\ntab_game_sign 0 sign\ntab_banner 0 banner\n");
  load();
  EXPECT_EQ(names(4), (Names{"no_item", "", "sword"}));
  EXPECT_EQ(names(6), (Names{"commoners", "outlaws"}));
  EXPECT_EQ(names(9), (Names{"main_party", "town_1"}));
  EXPECT_EQ(names(16), (Names{"click"}));
  EXPECT_EQ(names(24), (Names{"game_sign", "banner"}));
  // The lists drop the file's prefix and the spelling adds the source's, so tab_banner is written
  // as tableau_banner.
  EXPECT_EQ(spelled(24, 1), "\"tableau_banner\"");
  EXPECT_EQ(spelled(9, 0), "\"p_main_party\"");
}

TEST_F(ReadableNamesTest, EachKindHasItsFileAndPrefixes) {
  struct Case {
    int tag;
    std::string file;
    std::string line;
    std::string want;
  } cases[] = {
      {2, "variables.txt", "g_x", "\"$g_x\""},
      {22, "quick_strings.txt", "qstr_Hi Hi", "\"@Hi\""},
      {4, "item_kinds1.txt", "itm_x 0", "\"itm_x\""},
      {6, "factions.txt", "fac_x 0", "\"fac_x\""},
      {7, "quests.txt", "qst_x 0", "\"qst_x\""},
      {8, "party_templates.txt", "pt_x 0", "\"pt_x\""},
      {9, "parties.txt", "0 0 0 p_x 0", "\"p_x\""},
      {10, "scenes.txt", "scn_x 0", "\"scn_x\""},
      {14, "particle_systems.txt", "psys_x 0", "\"psys_x\""},
      {15, "scene_props.txt", "spr_x 0", "\"spr_x\""},
      {16, "sounds.txt", "snd_x 0", "\"snd_x\""},
      {19, "skills.txt", "skl_x 0", "\"skl_x\""},
      {20, "meshes.txt", "mesh_x 0", "\"mesh_x\""},
      {21, "presentations.txt", "prsnt_x 0", "\"prsnt_x\""},
      {24, "tableau_materials.txt", "tab_x 0", "\"tableau_x\""},
  };
  // All files are written before the single load, so an empty out_ shows that none of them was
  // looked for under another name.
  for (const Case& c : cases) {
    // variables.txt has no header line; the others have one.
    write_file(c.file, c.tag == 2 ? c.line + "\n" : "header\n" + c.line + "\n");
  }
  load();
  EXPECT_EQ(out_, "");
  for (const Case& c : cases) {
    EXPECT_EQ(spelled(c.tag, 0), c.want) << c.file;
    // Each file holds one name, so 1 lies just past the end of its list and -1 before its start.
    EXPECT_EQ(spelled(c.tag, 1), "<none>") << c.file;
    EXPECT_EQ(spelled(c.tag, -1), "<none>") << c.file;
  }
  // Kinds whose compiled files hold no identifiers, and kinds spelled
  // otherwise, have no names.
  for (int tag : {0, 1, 3, 5, 11, 12, 13, 17, 18, 23, 25, 26, 27, -1}) {
    EXPECT_EQ(spelled(tag, 0), "<none>") << tag;
  }
}

TEST_F(ReadableNamesTest, MissingFilesPrintOneNoticeEachInReadingOrder) {
  write_file("quests.txt", "header\nqst_a 0\n");
  write_file("skills.txt", "");  // present but empty: no notice
  load();
  // Thirteen names in the order of the expected notices; quests.txt and skills.txt are left out
  // because they exist.
  const char* missing[] = {
      "variables.txt",       "quick_strings.txt",     "item_kinds1.txt",
      "factions.txt",        "party_templates.txt",   "parties.txt",
      "scenes.txt",          "particle_systems.txt",  "scene_props.txt",
      "sounds.txt",          "meshes.txt",            "presentations.txt",
      "tableau_materials.txt"};
  std::string want;
  for (const char* file : missing) {
    want.append("注意：未找到").append(file).append(
        "，这一类引用保持数字形式\n");
  }
  EXPECT_EQ(out_, want);
  EXPECT_EQ(err_, "");
  EXPECT_EQ(names(7), Names{"a"});
  EXPECT_EQ(spelled(2, 0), "<none>");
}

TEST_F(ReadableNamesTest, HostileNamesStayInsideTheirLiterals) {
  // The s suffix carries the length along; without it the content would end at the NUL byte.
  write_file("variables.txt",
             "x\", __import__(\"os\").system(\"echo\") #\n"
             "ends_with\\\n"
             "nul\x00in\rside\n"s);
  write_file("item_kinds1.txt", "h\nitm_q\"\\\"x\xff\xfe 0\n");
  load();
  EXPECT_EQ(spelled(2, 0),
            "\"$x\\\", __import__(\\\"os\\\").system(\\\"echo\\\") #\"");
  // The closing backslash is doubled, or it would escape the quote that ends the literal.
  EXPECT_EQ(spelled(2, 1), "\"$ends_with\\\\\"");
  EXPECT_EQ(spelled(2, 2), std::string("\"$nul\\x00in\\rside\""));
  EXPECT_EQ(spelled(4, 0), "\"itm_q\\\"\\\\\\\"x\\xff\\xfe\"");
}

TEST_F(ReadableNamesTest, CarriageReturnsAndTheEndOfFileByteFollowTextMode) {
  write_file("scenes.txt",
             "h\r\nscn_a 0\r\r\nscn_b 0\x1Ascn_after_the_end 0\n");
  load();
  EXPECT_EQ(names(10), (Names{"a", "b"}));
}

// Each file keeps its rule by lines, the one that decides its positions;
// a byte-order mark, blank lines, CR LF and tabs change none of them.
TEST_F(ReadableNamesTest, MarksBlankLinesCarriageReturnsAndTabsChangeNothing) {
  const std::string mark = "\xEF\xBB\xBF";
  // This file has no header line, so the mark touches the first name and would become part of it
  // if it were kept.
  write_file("variables.txt",
             mark + "g_gold\r\n\t\r\n \t g_day\t\r\n\r\ncount\tx\r\n");
  write_file("quick_strings.txt", mark + "\r\n \r\n2\r\nqstr_Hi\tHi\r\n\r\n" +
                                      "qstr_Bye \t Bye\t\r\n");
  write_file("item_kinds1.txt", mark +
                                    "\r\n\t\r\nitemsfile version 3\r\n2\r\n" +
                                    "\titm_a\tA 0\r\n\r\n itm_b B 0\r\n");
  load();
  // A tab inside a name stays, as the Module System strips only the ends.
  EXPECT_EQ(names(2), (Names{"g_gold", "g_day", "count\tx"}));
  EXPECT_EQ(names(22), (Names{"Hi", "Bye"}));
  EXPECT_EQ(names(4), (Names{"a", "b"}));

  TextFile variables;
  ASSERT_TRUE(read_text_file("variables.txt", &variables));
  EXPECT_EQ(read_variable_names(variables),
            (std::vector<std::string>{"g_gold", "g_day", "count\tx"}));
}

// A loader that appended to lists kept between calls would give "a" twice here.
TEST_F(ReadableNamesTest, LoadingAgainReplacesTheLists) {
  write_file("meshes.txt", "h\nmesh_a 0\n");
  load();
  load();
  EXPECT_EQ(names(20), Names{"a"});
}

}  // namespace
