// Unit tests of troops.txt, the listing and the troop module.

#include <algorithm>
#include <cstdint>
#include <filesystem>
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
    std::string error =
        load_error([&] { table_ = load_troops(load_context()); });
    return error == "no error" ? "" : error;
  }

  // The listing of table_, after its resolving, as it is saved (the coding
  // line first, CR LF line ends).
  std::string listing() {
    resolve_troops(table_, resolve_context());
    const OutputFile file = write_troop_listing(table_);
    std::string text = std::string(coding_line(file.content)) + file.content;
    std::string saved;
    for (char c : text) {
      if (c == '\n') saved.push_back('\r');
      saved.push_back(c);
    }
    return saved;
  }

  // The listing of the troops of table_ as written, line ends as LF.
  std::string listing_text() {
    resolve_troops(table_, resolve_context());
    return write_troop_listing(table_).content;
  }

  TroopTable table_;

  // A record without upgrades, with an empty inventory and zeros in its
  // number lines.
  static TroopRecord record(const std::string& id) {
    TroopRecord troop;
    troop.id = id;
    for (std::string* field : {&troop.flags, &troop.scene, &troop.reserved,
                               &troop.faction, &troop.upgrade1,
                               &troop.upgrade2, &troop.image}) {
      *field = "0";
    }
    return troop;
  }
};

// The listing spells each number line as the header's expression of the
// numbers as loaded.
TEST_F(TroopsTest, NumberLinesAreExpressionsOfTheirNumbers) {
  TroopRecord troop = record("a");
  troop.attributes = {9, 8, 4, -5, 3};
  troop.proficiencies = {80, 70, 60, 50, 40, 30, 20};
  troop.skill_words = {0, 0, 0, 0, 0, 4294967295};
  table_.troops.push_back(troop);
  EXPECT_NE(listing_text().find(
                "  (9)|(8<<8)|(4<<16)|(-5<<24)|level(3),"
                "wp_one_handed(80)|wp_two_handed(70)|wp_polearm(60)|"
                "wp_archery(50)|wp_crossbow(40)|wp_throwing(30)|"
                "wp_firearm(20),\n"
                "  (0)|(0<<32)|(0<<64)|(0<<96)|(0<<128)|(4294967295<<160),\n"),
            std::string::npos);
}

// Each face code is its four words in hexadecimal, the first word first;
// an all-zero second code is left out.
TEST_F(TroopsTest, FaceKeysAreFourWordsEachFirstWordFirst) {
  TroopRecord troop = record("a");
  troop.face_words = {1, 0, 0, 0, UINT64_MAX, UINT64_MAX, 255,
                      0x8000000000000000};
  table_.troops.push_back(troop);
  troop.face_words = {};
  table_.troops.push_back(troop);
  const std::string text = listing_text();
  EXPECT_NE(text.find("\n  0x0000000000000001" + kZeroWord + kZeroWord +
                      kZeroWord +
                      ",0xFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFF00000000000000FF"
                      "8000000000000000],\n"),
            std::string::npos)
      << text;
  EXPECT_NE(text.find("\n  0x" + std::string(64, '0') + "],\n"),
            std::string::npos)
      << text;
}

TEST_F(TroopsTest, UpgradesNameTheirTargets) {
  struct Case {
    const char* upgrade1;
    const char* upgrade2;
    const char* statement;
    const char* warnings;
  } cases[] = {
      {"0", "0", "", ""},
      {"0", "2", "", ""},
      {"1", "0", "upgrade(troops,\"self\",\"militia\")\n", ""},
      {"1", "2", "upgrade2(troops,\"self\",\"militia\",\"knight\")\n", ""},
      {"3", "3", "upgrade2(troops,\"self\",\"self\",\"self\")\n", ""},
      {"00", "0", "upgrade(troops,\"self\",\"recruit\")\n", ""},
      {"abc", "0", "upgrade(troops,\"self\",\"recruit\")\n", ""},
      {"4", "0", "upgrade(troops,\"self\",\"4\")\n",
       "注意：trp_self 的upgrade目标 4 越界，直接写出该数字。\n"},
      {"1", "-1", "upgrade2(troops,\"self\",\"militia\",\"-1\")\n",
       "注意：trp_self 的upgrade目标 -1 越界，直接写出该数字。\n"},
      {"4294967296", "99",
       "upgrade2(troops,\"self\",\"4294967296\",\"99\")\n",
       "注意：trp_self 的upgrade目标 4294967296 越界，直接写出该数字。\n"
       "注意：trp_self 的upgrade目标 99 越界，直接写出该数字。\n"},
  };
  std::vector<TroopRecord>& troops = table_.troops;
  for (const char* id : {"recruit", "militia", "knight", "self"}) {
    troops.push_back(record(id));
  }
  for (const Case& c : cases) {
    out_.clear();
    troops[3].upgrade1 = c.upgrade1;
    troops[3].upgrade2 = c.upgrade2;
    SCOPED_TRACE(std::string(c.upgrade1) + " " + c.upgrade2);
    const std::string text = listing_text();
    // The upgrade statements follow the list of troops.
    EXPECT_EQ(text.substr(text.find("]\n\n") + 3), c.statement);
    EXPECT_EQ(out_, c.warnings);
  }
}

// The inventory line is the compiler's line of the pairs, padded to 64 with
// empty slots, cut at " 0": an item with a modifier stays with the next
// item, an item 0 after the first slot goes with its modifier, and the
// empty slots are left out but for their commas.
TEST_F(TroopsTest, InventoryIsTheCompilersLineCutAtZeros) {
  struct Case {
    std::vector<InventorySlot> slots;
    const char* line;
  } cases[] = {
      {{}, "  [],\n"},
      {{{12, 0}}, "  [12,],\n"},
      {{{0, 0}, {7, 0}}, "  [0,7,],\n"},
      {{{12, 0}, {57, 3}, {58, 0}, {0, 0}, {7, 0}}, "  [12,57 3 58,7,],\n"},
      {{{12, 0}, {-1, 0}, {13, 0}}, "  [12,13,],\n"},
  };
  for (const Case& c : cases) {
    table_.troops = {record("a")};
    table_.troops[0].inventory = c.slots;
    const std::string text = listing_text();
    EXPECT_NE(text.find(",0,0,0,0,\n" + std::string(c.line)),
              std::string::npos)
        << c.line << "\n" << text;
  }
  // 64 items and more leave no empty slot, and the last has no comma.
  table_.troops = {record("a")};
  std::string want = "  [";
  for (int64_t k = 1; k <= 65; ++k) {
    table_.troops[0].inventory.push_back({k, 0});
    want += std::to_string(k) + (k < 65 ? "," : "],\n");
  }
  EXPECT_NE(listing_text().find(want), std::string::npos);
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
  EXPECT_EQ(table_.troops[0].inventory.size(), 65u);
  EXPECT_EQ(table_.troops[0].inventory.back().item, 65);

  std::string off_layout = items;
  off_layout.replace(off_layout.find(' '), 1, "\t");
  out_.clear();
  ASSERT_EQ(load((head + troop_parts(off_layout)).c_str()), "");
  EXPECT_EQ(table_.troops[0].inventory.size(), 64u);
  EXPECT_EQ(table_.troops[0].attributes[0], 65);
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
