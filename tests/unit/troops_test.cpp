#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/output.h"
#include "converters/store.h"
#include "base/console.h"
#include "base/fatal_error.h"
#include "mod_folder_test.h"
#include "tables/tables.h"

namespace {

namespace fs = std::filesystem;

const std::string kZeroWord(16, '0');

fs::path listing_name() {
  return fs::path(
      std::u8string(troop_listing_name().begin(), troop_listing_name().end()));
}

class TroopsTest : public ModFolderTest {
 protected:
  // Loads `troops_txt` (when null, whatever troops.txt the folder holds, if
  // any) into table_; returns the loader's fatal message, or an empty text
  // when loading succeeded.
  std::string load(const char* troops_txt) {
    if (troops_txt != nullptr) write_file("troops.txt", troops_txt);
    std::string error = load_error([&] { table_ = load_troops(load_context()); });
    return error == "no error" ? "" : error;
  }

  // Formats `troop` among the troops of table_.
  void format(TroopRecord& troop) {
    format_troop(troop, table_.troops, reporter_);
  }

  // The listing of table_, formatted, as it is saved (the coding line
  // first, CR LF line ends).
  std::string listing() {
    format_troops(table_, reporter_);
    const OutputFile file = write_troop_listing(table_);
    std::string text = std::string(coding_line(file.content)) + file.content;
    std::string saved;
    for (char c : text) {
      if (c == '\n') saved.push_back('\r');
      saved.push_back(c);
    }
    return saved;
  }

  TroopTable table_;

  // A record without upgrades and with empty number lists.
  static TroopRecord record(const std::string& id) {
    TroopRecord troop;
    troop.id = id;
    troop.upgrade1 = "0";
    troop.upgrade2 = "0";
    troop.image = "0";
    return troop;
  }
};

std::vector<std::string> tokens(const std::string& line) {
  std::vector<std::string> result;
  std::istringstream in(line);
  for (std::string token; in >> token;) result.push_back(token);
  return result;
}

TEST_F(TroopsTest, ExpressionsUseTheirTokensAndIgnoreTheRest) {
  TroopRecord troop = record("a");
  troop.attribute_tokens = tokens("9 8 4 5 3 77");
  troop.proficiency_tokens = tokens("80 70 60 50 40 30 20 10");
  troop.skill_tokens = tokens("0 0 0 0 0 0 9");
  format(troop);
  EXPECT_EQ(troop.attributes, "(9)|(8<<8)|(4<<16)|(5<<24)|level(3)");
  EXPECT_EQ(troop.proficiencies,
            "wp_one_handed(80)|wp_two_handed(70)|wp_polearm(60)|"
            "wp_archery(50)|wp_crossbow(40)|wp_throwing(30)|wp_firearm(20)");
  EXPECT_EQ(troop.skills, "(0)|(0<<32)|(0<<64)|(0<<96)|(0<<128)|(0<<160)");
}

TEST(ParseFaceKeyWord, GivesTheExact64BitPattern) {
  struct Case {
    const char* token;
    uint64_t word;
  } cases[] = {
      {"0", 0},
      {"1", 1},
      {"+5", 5},
      {"-1", UINT64_MAX},
      {"-2", UINT64_MAX - 1},
      {"9223372036854775807", 0x7FFFFFFFFFFFFFFF},
      {"9223372036854775808", 0x8000000000000000},
      {"18446744073709551615", UINT64_MAX},
      {"-9223372036854775808", 0x8000000000000000},
      {"0000000000000000000000000042", 42},
      {"12abc", 12},
      {"abc", 0},
      {"", 0},
      {"-", 0},
  };
  for (const Case& c : cases) {
    uint64_t word = 7;
    EXPECT_TRUE(parse_face_key_word(c.token, &word)) << c.token;
    EXPECT_EQ(word, c.word) << c.token;
  }
  for (const char* beyond : {"18446744073709551616", "-9223372036854775809",
                             "99999999999999999999999999"}) {
    uint64_t word = 7;
    EXPECT_FALSE(parse_face_key_word(beyond, &word)) << beyond;
    EXPECT_EQ(word, UINT64_MAX) << beyond;
  }
}

TEST_F(TroopsTest, FaceKeysAreFourWordsEachFirstTokenFirst) {
  TroopRecord troop = record("a");
  troop.face_key_tokens =
      tokens("1 0 0 0 -1 18446744073709551615 255 9223372036854775808 77");
  format(troop);
  EXPECT_EQ(troop.face_key1, "0x0000000000000001" + kZeroWord + kZeroWord +
                                 kZeroWord);
  EXPECT_EQ(troop.face_key2,
            "0xFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFF00000000000000FF"
            "8000000000000000");

  troop.face_key_tokens = tokens("0 0 0 0 0 0 0 0");
  format(troop);
  EXPECT_EQ(troop.face_key1, "0x" + std::string(64, '0'));
  EXPECT_EQ(troop.face_key2, troop.face_key1);
}

TEST_F(TroopsTest, UpgradesNameTheirTargets) {
  struct Case {
    const char* upgrade1;
    const char* upgrade2;
    const char* statement;
    const char* new_upgrade1;
    const char* new_upgrade2;
    const char* warnings;
  } cases[] = {
      {"0", "0", "", "0", "0", ""},
      {"0", "2", "", "0", "2", ""},
      {"1", "0", "upgrade(troops,\"self\",\"militia\")", "militia", "0", ""},
      {"1", "2", "upgrade2(troops,\"self\",\"militia\",\"knight\")", "militia",
       "knight", ""},
      {"3", "3", "upgrade2(troops,\"self\",\"self\",\"self\")", "self", "self",
       ""},
      {"00", "0", "upgrade(troops,\"self\",\"recruit\")", "recruit", "0", ""},
      {"abc", "0", "upgrade(troops,\"self\",\"recruit\")", "recruit", "0", ""},
      {"4", "0", "upgrade(troops,\"self\",\"4\")", "4", "0",
       "注意：trp_self 的upgrade目标 4 越界，直接写出该数字。\n"},
      {"1", "-1", "upgrade2(troops,\"self\",\"militia\",\"-1\")", "militia",
       "-1", "注意：trp_self 的upgrade目标 -1 越界，直接写出该数字。\n"},
      {"4294967296", "99", "upgrade2(troops,\"self\",\"4294967296\",\"99\")",
       "4294967296", "99",
       "注意：trp_self 的upgrade目标 4294967296 越界，直接写出该数字。\n"
       "注意：trp_self 的upgrade目标 99 越界，直接写出该数字。\n"},
  };
  std::vector<TroopRecord>& troops = table_.troops;
  for (const char* id : {"recruit", "militia", "knight", "self"}) {
    troops.push_back(record(id));
  }
  for (const Case& c : cases) {
    out_.clear();
    TroopRecord& troop = troops[3];
    troop.upgrade_statement.clear();
    troop.upgrade1 = c.upgrade1;
    troop.upgrade2 = c.upgrade2;
    format(troop);
    SCOPED_TRACE(std::string(c.upgrade1) + " " + c.upgrade2);
    EXPECT_EQ(troop.upgrade_statement, c.statement);
    EXPECT_EQ(troop.upgrade1 == "0" ? "0" : troop.upgrade_target1,
              c.new_upgrade1);
    EXPECT_EQ(troop.upgrade1 == "0" || troop.upgrade2 == "0"
                  ? troop.upgrade2
                  : troop.upgrade_target2,
              c.new_upgrade2);
    EXPECT_EQ(out_, c.warnings);
  }
}

TEST_F(TroopsTest, InventoryPiecesLoseTheirBlanksAndNothingElse) {
  TroopRecord troop = record("a");
  troop.inventory = {"12", " -1", " 57 3 58", " \\\"x"};
  format(troop);
  EXPECT_EQ(troop.inventory,
            (std::vector<std::string>{"12", "-1", "57 3 58", "\\\"x"}));
}

TEST_F(TroopsTest, RecordWithShortListsReadsNoTokenPastTheEnd) {
  TroopRecord troop = record("a");
  troop.face_key_tokens = tokens("5");
  format(troop);
  EXPECT_EQ(troop.attributes, "()|(<<8)|(<<16)|(<<24)|level()");
  EXPECT_EQ(troop.face_key1, "0x0000000000000005" + kZeroWord + kZeroWord +
                                 kZeroWord);
}

TEST_F(TroopsTest, MissingFileReadsAsEmptyWithoutReport) {
  EXPECT_EQ(load(nullptr), "");
  EXPECT_EQ(out_, "正在载入troops.txt............");
  EXPECT_TRUE(table_.troops.empty());
  EXPECT_FALSE(table_.file_found);
  EXPECT_EQ(listing(),
            "import random\r\n\r\nfrom header_common import *\r\n"
            "from header_items import *\r\nfrom header_troops import *\r\n"
            "from header_skills import *\r\nfrom ID_factions import *\r\n"
            "from ID_items import *\r\nfrom ID_scenes import *\r\n\r\n\r\n"
            "troops = [\r\n]\r\n\r\n");
}

// The compiler's lines of a troop after its troop line: `items` inventory
// pairs, padded to 64 with empty slots, then the number lines.
std::string troop_parts(const std::string& items = "") {
  std::string parts = "  " + items;
  for (size_t pairs = std::count(items.begin(), items.end(), ' ') / 2;
       pairs < 64; ++pairs) {
    parts += "-1 0 ";
  }
  return parts + "\n  1 1 1 1 1\n 0 0 0 0 0 0 0\n0 0 0 0 0 0 \n  " +
         "0 0 0 0 0 0 0 0 \n";
}

// A troop is read as the game reads it, its parts in any layout: one that
// the game cannot read is a format error that says what was expected.
TEST_F(TroopsTest, TroopsThatTheGameCannotReadAreFormatErrors) {
  const std::string head = "troopsfile version 2\n1 \n";
  const std::string troop_line = "trp_a A As 0 0 0 0 0 0 0\n";
  const std::string parts = troop_parts();
  const std::string faces = "  0 0 0 0 0 0 0 0 \n";
  const std::string before_faces = parts.substr(0, parts.size() - faces.size());
  struct Case {
    std::string file;
    const char* error;
  } cases[] = {
      {head + troop_line,
       "troops.txt格式不正确（第3行：第1个记录不完整，应有1个记录）\n"},
      {head + troop_line + before_faces + "  0 0 0 0 0 0 0\n",
       "troops.txt格式不正确（第8行：第1个记录不完整，应有1个记录）\n"},
      {head + "trp_a A As 0 x 0 0 0 0 0\n" + parts,
       "troops.txt格式不正确（第3行：应为整数，读到“x”）\n"},
      {head + "a A As 0 0 0 0 0 0 0\n" + parts,
       "troops.txt格式不正确（第3行：应为以“trp_”开头的词，读到“a”）\n"},
      {head + troop_line + before_faces +
           "  0 0 0 0 0 0 0 -9223372036854775809\n",
       "troops.txt格式不正确（第8行：应为64位以内的整数，读到“-9223372036854775809”）\n"},
      {"troopsfile version 2\n-1\n",
       "troops.txt格式不正确（第2行：应为非负整数，读到“-1”）\n"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(load(c.file.c_str()), c.error) << c.file;
  }
  // A file that holds nothing reads as empty, as a missing one does.
  EXPECT_EQ(load(" \r\n"), "");
  EXPECT_TRUE(table_.troops.empty());
}

// The compiler writes every item of an inventory of more than 64, unpadded,
// on the inventory line: such a line in its layout keeps them all. Off that
// layout the game reads 64 pairs, and the 65th pair is where the attributes
// start.
TEST_F(TroopsTest, InventoryLinesOfMoreThan64PairsKeepEveryItem) {
  mode_ = RunMode::kReadable;
  std::string items;
  for (int k = 0; k < 65; ++k) items += std::to_string(k + 1) + " 0 ";
  const std::string head =
      "troopsfile version 2\n1 \ntrp_a A As 0 0 0 0 0 0 0\n";
  ASSERT_EQ(load((head + troop_parts(items)).c_str()), "");
  ASSERT_EQ(table_.troops.size(), 1u);
  EXPECT_EQ(table_.troops[0].items.size(), 65u);
  EXPECT_EQ(table_.troops[0].items.back(), 65);

  std::string off_layout = items;
  off_layout.replace(off_layout.find(' '), 1, "\t");
  out_.clear();
  ASSERT_EQ(load((head + troop_parts(off_layout)).c_str()), "");
  EXPECT_EQ(table_.troops[0].items.size(), 64u);
  EXPECT_EQ(table_.troops[0].attribute_values[0], 65u);
  EXPECT_EQ(out_,
            "正在载入troops.txt............"
            "注意：troops.txt的记录数是1，第8行起余下的2个词没有转换\n");
}

// Ids and names are quoted as every source quotes its texts; the image
// stands bare, and a hostile file's stray bytes there become escapes, so
// the listing is UTF-8 under its coding line whatever the file holds.
TEST_F(TroopsTest, ListingQuotesItsTextsAndStaysUtf8) {
  ASSERT_EQ(load(("troopsfile version 2\n 1\n"
                  "trp_a\xCD N\xE4\xBD\xA0 P\\ 1\xFF 0 0 0 0 0 0\n" +
                  troop_parts("12 0 "))
                     .c_str()),
            "");
  std::string text = listing();
  EXPECT_EQ(text.substr(0, 25), "# -*- coding: utf-8 -*-\r\n");
  const std::string want =
      "  [\"a\\xcd\",\"N\xE4\xBD\xA0\",\"P\\\\\",0,0,0,0,\r\n"
      "  [12,],\r\n"
      "  (1)|(1<<8)|(1<<16)|(1<<24)|level(1),wp_one_handed(0)|"
      "wp_two_handed(0)|wp_polearm(0)|wp_archery(0)|wp_crossbow(0)|"
      "wp_throwing(0)|wp_firearm(0),\r\n"
      "  (0)|(0<<32)|(0<<64)|(0<<96)|(0<<128)|(0<<160),\r\n"
      "  0x" + std::string(64, '0') + ",1\\xff],\r\n";
  EXPECT_NE(text.find(want), std::string::npos) << text;
}

// The listings of the end-to-end fixtures, built by the troop converter
// alone: the other converters' output does not matter here.
TEST_F(TroopsTest, ListingsMatchTheEndToEndFixtures) {
  const fs::path fixtures = fs::path(MSR_SOURCE_DIR) / "tests" / "e2e";
  int checked = 0;
  for (const fs::directory_entry& entry : fs::directory_iterator(fixtures)) {
    fs::path want = entry.path() / "expected" / "files" / "reversed" /
                    listing_name();
    if (!fs::exists(want)) continue;
    SCOPED_TRACE(entry.path().filename().string());
    fs::remove(folder_ / "troops.txt");
    fs::path input = entry.path() / "input" / "troops.txt";
    if (fs::exists(input)) fs::copy_file(input, folder_ / "troops.txt");
    ASSERT_EQ(load(nullptr), "");
    EXPECT_EQ(listing(), read_file(want));
    ++checked;
  }
  EXPECT_GT(checked, 0);
}

}  // namespace
