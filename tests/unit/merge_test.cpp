// Unit tests of mode 2's merge and its pairing of lines.

#include <algorithm>
#include <cstdint>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "base/console.h"
#include "driver/driver.h"
#include "merge/merge.h"
#include "mod_folder_test.h"
#include "tables/tables.h"

namespace {

// One letter a key.
std::vector<uint32_t> keys(std::string_view letters) {
  return std::vector<uint32_t>(letters.begin(), letters.end());
}

// The pairs as "old-new" items, e.g. "0-0 2-1".
std::string spell(const std::vector<LinePair>& pairs) {
  std::string out;
  for (const LinePair& pair : pairs) {
    if (!out.empty()) out.push_back(' ');
    out += std::to_string(pair.old_index) + "-" +
           std::to_string(pair.new_index);
  }
  return out;
}

struct PairingCase {
  const char* what;
  const char* old_keys;
  const char* new_keys;
  const char* pairs;
};

TEST(PairSequencesTest, PairsMatchesAndTheRunsBetweenThem) {
  const PairingCase cases[] = {
      {"both empty", "", "", ""},
      {"old empty: everything added", "", "AB", ""},
      {"new empty: everything removed", "AB", "", ""},
      {"equal", "ABC", "ABC", "0-0 1-1 2-2"},
      {"a changed element pairs at its place", "ABC", "AXC", "0-0 1-1 2-2"},
      {"an added element", "ABC", "AXBC", "0-0 1-2 2-3"},
      {"a removed element", "AXBC", "ABC", "0-0 2-1 3-2"},
      {"added and removed in different places", "ABCDE", "AXBCE",
       "0-0 1-2 2-3 4-4"},
      {"a run of changes pairs as far as both go", "ABCD", "AXYZD",
       "0-0 1-1 2-2 3-4"},
      {"a moved block is removed and added", "XYABC", "ABCXY",
       "2-0 3-1 4-2"},
      {"a shift is longer than the places", "ABC", "BCD", "1-0 2-1"},
      {"nothing in common pairs by position", "ABC", "XYZW",
       "0-0 1-1 2-2"},
      // Ties: several longest alignments; the one that keeps positions wins.
      {"tie at the end", "AB", "BB", "0-0 1-1"},
      {"tie at the start", "BA", "BB", "0-0 1-1"},
      {"tie in the middle", "PABQ", "RBBS", "0-0 1-1 2-2 3-3"},
      {"tie of unequal lengths", "XAAY", "ZAAAW", "0-0 1-1 2-2 3-3"},
  };
  for (const PairingCase& c : cases) {
    std::vector<uint32_t> a = keys(c.old_keys);
    std::vector<uint32_t> b = keys(c.new_keys);
    SequencePairing pairing = pair_sequences(a, b);
    EXPECT_EQ(spell(pairing.pairs), c.pairs) << c.what;
    EXPECT_FALSE(pairing.work_limit_reached) << c.what;
  }
}

TEST(PairSequencesTest, WorkLimitPairsTheRestByPosition) {
  std::vector<uint32_t> a = keys("XXABCQ");
  std::vector<uint32_t> b = keys("ABCYYQ");
  EXPECT_EQ(spell(pair_sequences(a, b).pairs), "2-0 3-1 4-2 5-5");

  SequencePairing limited = pair_sequences(a, b, /*work_limit=*/0);
  EXPECT_TRUE(limited.work_limit_reached);
  // The common trailing element is matched without a search.
  EXPECT_EQ(spell(limited.pairs), "0-0 1-1 2-2 3-3 4-4 5-5");
}

size_t longest_common_length(const std::vector<uint32_t>& a,
                             const std::vector<uint32_t>& b) {
  std::vector<std::vector<size_t>> table(a.size() + 1,
                                         std::vector<size_t>(b.size() + 1));
  for (size_t i = a.size(); i-- > 0;) {
    for (size_t j = b.size(); j-- > 0;) {
      table[i][j] = a[i] == b[j] ? table[i + 1][j + 1] + 1
                                 : std::max(table[i + 1][j], table[i][j + 1]);
    }
  }
  return table[0][0];
}

// Random sequences over a few keys, where ties abound: the matches are a
// longest common subsequence, every run between them pairs as far as both
// sides go, and two sequences of equal length whose places already match as
// many keep them.
TEST(PairSequencesTest, AgreesWithTheLongestCommonSubsequence) {
  std::mt19937 random(7);
  for (int round = 0; round < 20000; ++round) {
    const uint32_t alphabet = 1 + random() % 4;
    // Now and then longer ones, for ranges split many times.
    const uint32_t longest = round % 10 == 0 ? 80 : 13;
    std::vector<uint32_t> a(random() % longest);
    std::vector<uint32_t> b(random() % longest);
    for (uint32_t& key : a) key = random() % alphabet;
    for (uint32_t& key : b) key = random() % alphabet;
    SequencePairing pairing = pair_sequences(a, b);
    std::string where = "pairs " + spell(pairing.pairs) + " of ";
    for (uint32_t key : a) where.push_back(static_cast<char>('A' + key));
    where += " and ";
    for (uint32_t key : b) where.push_back(static_cast<char>('A' + key));

    size_t matched = 0;
    size_t old_at = 0;
    size_t new_at = 0;
    for (const LinePair& pair : pairing.pairs) {
      ASSERT_GE(pair.old_index, old_at) << where;
      ASSERT_GE(pair.new_index, new_at) << where;
      // Something left unpaired on both sides before this pair would have
      // paired by position.
      ASSERT_TRUE(pair.old_index == old_at || pair.new_index == new_at)
          << where;
      if (a[pair.old_index] == b[pair.new_index]) ++matched;
      old_at = pair.old_index + 1;
      new_at = pair.new_index + 1;
    }
    ASSERT_TRUE(old_at == a.size() || new_at == b.size()) << where;
    ASSERT_EQ(matched, longest_common_length(a, b)) << where;

    if (a.size() == b.size()) {
      size_t in_place = 0;
      for (size_t i = 0; i < a.size(); ++i) in_place += a[i] == b[i];
      if (in_place == matched) {
        for (size_t i = 0; i < pairing.pairs.size(); ++i) {
          ASSERT_EQ(pairing.pairs[i], (LinePair{i, i})) << where;
        }
        ASSERT_EQ(pairing.pairs.size(), a.size()) << where;
      }
    }
  }
}

// Without "reversed": a test may put something else in its place.
class MergeModeTest : public ModFolderTest {};

// When the new csv cannot be written the run must not announce it: the
// failure is reported, the closing lines are left out and the status is 1.
TEST_F(MergeModeTest, UnwritableOutputIsNotReportedAsSuccess) {
  write_file("conversation_old.txt", "h\n1\ndlga_a 1\n");
  write_file("conversation_new.txt", "h\n1\ndlga_b 1\n");
  write_file("dialogs.csv", "dlga_a|ay\n");
  write_file("reversed", "a plain file where the folder should be");

  EXPECT_EQ(run_mode(RunMode::kMerge), 1);
  // The reason is the folder that cannot be made, told once.
  EXPECT_NE(out_.find("错误：无法创建文件夹 reversed（有一个同名的文件占着它的位置）"),
            std::string::npos)
      << out_;
  EXPECT_EQ(out_.find("无法写入文件"), std::string::npos) << out_;
  EXPECT_EQ(out_.find("ALL DONE"), std::string::npos) << out_;
  EXPECT_NE(out_.find("1个文件无法写入"), std::string::npos) << out_;
}

// The same when only the second file fails: the counts are not printed
// either, since they describe both files.
TEST_F(MergeModeTest, UnwritableUntranslatedListIsNotReportedAsSuccess) {
  write_file("conversation_old.txt", "h\n1\ndlga_a 1\n");
  write_file("conversation_new.txt", "h\n1\ndlga_b 1\n");
  write_file("dialogs.csv", "dlga_a|ay\n");
  std::filesystem::create_directories("reversed/dialogs.csv.untranslated");

  EXPECT_EQ(run_mode(RunMode::kMerge), 1);
  EXPECT_EQ(read_file("reversed/dialogs.csv.new"), "dlga_b|ay\n");
  EXPECT_NE(out_.find("错误：无法写入文件 reversed"), std::string::npos) << out_;
  EXPECT_EQ(out_.find("个对话的id改变了"), std::string::npos) << out_;
  EXPECT_EQ(out_.find("ALL DONE"), std::string::npos) << out_;
}

// Dialog lines are read as the loader reads them, but a file whose header
// names another version has lines of another layout (here without their
// voice-over): they are read by their lines, as the merge always read them.
TEST_F(MergeModeTest, LinesOfAnotherVersionAreReadByTheirLines) {
  write_file("conversation_old.txt",
             "dialogsfile version 1\n2\n"
             "dlga_a 4095 0 0 Hello 1 0\ndlga_b 4095 0 0 Bye 1 0\n");
  write_file("conversation_new.txt",
             "dialogsfile version 1\n3\ndlga_x 4095 0 0 New 1 0\n"
             "dlga_a2 4095 0 0 Hello 1 0\ndlga_b2 4095 0 0 Bye 1 0\n");
  write_file("dialogs.csv", "dlga_a|ha\ndlga_b|by\n");

  EXPECT_EQ(run_mode(RunMode::kMerge), 0);
  EXPECT_EQ(read_file("reversed/dialogs.csv.new"), "dlga_a2|ha\ndlga_b2|by\n");
  EXPECT_EQ(read_file("reversed/dialogs.csv.untranslated"), "dlga_x|New\n");
}

// Two large files with nothing in common would take the search minutes:
// it stops at its work limit, says so, and the lines pair by position.
TEST_F(MergeModeTest, UnrelatedLargeFilesPairByPositionWithANotice) {
  std::string old_file = "dialogsfile version 2\n10000\n";
  std::string new_file = old_file;
  for (int i = 0; i < 10000; ++i) {
    const std::string n = std::to_string(i);
    old_file +=
        "dlga_old" + n + " 4095 0 0 old_text_" + n + " 1 0 NO_VOICEOVER\n";
    new_file +=
        "dlga_new" + n + " 4095 0 0 new_text_" + n + " 1 0 NO_VOICEOVER\n";
  }
  write_file("conversation_old.txt", old_file);
  write_file("conversation_new.txt", new_file);
  write_file("dialogs.csv", "dlga_old0|a\ndlga_old5000|b\ndlga_old9999|c\n");

  EXPECT_EQ(run_mode(RunMode::kMerge), 0);
  EXPECT_NE(out_.find("注意：conversation_old.txt和conversation_new.txt差别太大"),
            std::string::npos)
      << out_;
  EXPECT_NE(out_.find("有10000个对话的id改变了。"), std::string::npos) << out_;
  // The line ends of dialogs.csv stay.
  EXPECT_EQ(read_file("reversed/dialogs.csv.new"),
            "dlga_new0|a\ndlga_new5000|b\ndlga_new9999|c\n");
}

}  // namespace
