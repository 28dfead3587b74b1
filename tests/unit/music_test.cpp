// Unit tests of music.txt.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "converters/music.h"

namespace {

using Names = std::vector<std::string>;

// Track ids come from the file names: the stem where "track_" + stem is a
// Python name, else "track_N"; a clash, ignoring case, gets the first free
// "_2", "_3", ...
TEST(Music, TrackIdsAreStemsMadeUnique) {
  struct Case {
    Names files;
    Names ids;
  } cases[] = {
      // The constants are "track_" and the id: "track_harbour_theme",
      // and for a stem that makes no name "track_1", its position.
      {{"harbour_theme.ogg", "storm at sea.ogg"}, {"harbour_theme", "1"}},
      {{"Theme.ogg", "theme.mp3", "THEME"}, {"Theme", "theme_2", "THEME_3"}},
      {{"a.ogg", "a.ogg", "a_2.ogg", "a.ogg"}, {"a", "a_2", "a_2_2", "a_3"}},
      {{"", ".ogg", "a.b.ogg", "x-y.ogg", "\xc3\xa9.ogg", "9lives.ogg"},
       {"0", "1", "2", "3", "4", "9lives"}},
      // A fallback name clashes like any other.
      {{"bad name.ogg", "0.ogg"}, {"0", "0_2"}},
      {{"1.ogg", "bad name.ogg"}, {"1", "1_2"}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(invent_track_ids(c.files), c.ids) << c.files[0];
  }
}

// A file that repeats one name many times is named without a search per
// track (the suffixes go on from the last one given).
TEST(Music, ManyEqualFileNamesGetConsecutiveSuffixes) {
  Names files(50000, "loop.ogg");
  Names ids = invent_track_ids(files);
  EXPECT_EQ(ids.front(), "loop");
  EXPECT_EQ(ids[1], "loop_2");
  EXPECT_EQ(ids.back(), "loop_50000");
}

}  // namespace
