// Unit tests of sounds.txt.

#include <string>

#include <gtest/gtest.h>

#include "converters/sounds.h"
#include "mod_folder_test.h"

namespace {

class SoundsTest : public ModFolderTest {};

// The compiler derives the sample table from the sounds: every file name in
// order of first use, with the flags of the first sound that uses it. A
// table that differs cannot come back and is told once, at its first entry
// that differs.
TEST_F(SoundsTest, ATableThatTheSoundsDoNotDeriveIsToldOnce) {
  struct Case {
    const char* table;   // the lines of the sample table
    const char* sounds;  // the lines of the sounds
    const char* told;    // what the loader prints
  };
  const char* const kNotDerived =
      "注意：sounds.txt的样本表不是各声音依次首次用到的样本（位置";
  const Case cases[] = {
      {"2\n a 1\n b 1\n", "1\nsnd_s 1 2 0 0 1 0 \n", ""},
      {"2\n a 1\n b 1\n", "2\nsnd_s 1 1 0 0 \nsnd_t 2 2 0 0 1 0 \n",
       "1：b），重新编译后样本表会不同\n"},
      {"2\n b 1\n a 1\n", "1\nsnd_s 1 2 1 0 0 0 \n",
       "0：b），重新编译后样本表会不同\n"},
      {"3\n a 1\n unused 1\n b 1\n", "1\nsnd_s 1 2 0 0 2 0 \n",
       "1：unused），重新编译后样本表会不同\n"},
      // A name listed twice: the sounds reach its first entry only.
      {"2\n a 1\n a 1\n", "1\nsnd_s 1 2 0 0 1 0 \n",
       "1：a），重新编译后样本表会不同\n"},
      {"0\n", "1\nsnd_s 1 0 \n", ""},
  };
  for (const Case& c : cases) {
    write_file("sounds.txt", std::string("soundsfile version 3\n") + c.table +
                                 c.sounds);
    out_.clear();
    load_sounds(load_context());
    const std::string loading = "正在载入sounds.txt............";
    ASSERT_TRUE(out_.starts_with(loading)) << out_;
    EXPECT_EQ(out_.substr(loading.size()),
              *c.told ? kNotDerived + std::string(c.told) : "")
        << c.table << c.sounds;
  }
}

// A raw id may hold blanks and numbers: of the readings that fit, the one
// that leaves the fewest fields to the id wins ("snd_x 1 1 0 0 " could also
// be the id "x 1 1" without samples); every reading compiles to the same
// line.
TEST_F(SoundsTest, ARawIdTakesWhatTheNumbersLeave) {
  write_file("sounds.txt",
             "soundsfile version 3\n1\n a 0\n3\n"
             "snd_x 1 1 0 0 \n"
             "snd_big bell 0 1 0 7 \n"
             "snd_y 1 1 0 0 0 \n");
  std::vector<SoundRecord> sounds = load_sounds(load_context());
  ASSERT_EQ(sounds.size(), 3u);
  EXPECT_EQ(sounds[0].id, "x");
  EXPECT_EQ(sounds[0].samples.size(), 1u);
  EXPECT_EQ(sounds[1].id, "big bell");
  EXPECT_EQ(sounds[1].samples[0].variant, "7");
  // One sample would need a count of 1 at its place: only "no samples"
  // fits.
  EXPECT_EQ(sounds[2].id, "y 1 1 0");
  EXPECT_EQ(sounds[2].flags, "0");
  EXPECT_TRUE(sounds[2].samples.empty());
}

}  // namespace
