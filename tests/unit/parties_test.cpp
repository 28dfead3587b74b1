// Unit tests of parties.txt and party_templates.txt.

#include <cstdio>
#include <string>

#include <gtest/gtest.h>

#include "converters/parties.h"
#include "mod_folder_test.h"

namespace {

TEST(PartyBearing, DegreesAreTheShortestThatPrintTheBearingBack) {
  struct Case {
    const char* radians;
    const char* degrees;
  };
  const Case cases[] = {
      {"2.356194", "135"},   {"-0.785398", "-45"},
      {"3.141593", "180"},   {"6.283185", "360"},
      {"1.000000", "57.2958"}, {"0.001000", "0.0573"},
      {"0.000001", "0.00006"}, {"-7.000000", "-401.07046"},
      // Whole degrees are an int, which has no negative zero.
      {"-0.000000", "-0.0"},
  };
  for (const Case& c : cases) {
    Bearing bearing = bearing_in_degrees(c.radians);
    EXPECT_TRUE(bearing.exact) << c.radians;
    EXPECT_EQ(bearing.degrees, c.degrees) << c.radians;
  }
}

TEST(PartyBearing, EveryTokenWithinSevenRadiansComesBack) {
  // A stride through all 14 million tokens from -7 to 7 (the whole range
  // passes too, but takes seconds): each has degrees with at most five
  // decimals.
  for (long micro = -7000000; micro <= 7000000; micro += 997) {
    const long magnitude = micro < 0 ? -micro : micro;
    char token[32];
    std::snprintf(token, sizeof(token), "%s%ld.%06ld", micro < 0 ? "-" : "",
                  magnitude / 1000000, magnitude % 1000000);
    Bearing bearing = bearing_in_degrees(token);
    ASSERT_TRUE(bearing.exact) << token;
    const size_t point = bearing.degrees.find('.');
    if (point != std::string::npos) {
      EXPECT_LE(bearing.degrees.size() - point - 1, 5u) << token;
    }
  }
  for (int whole = -720; whole <= 720; ++whole) {
    char token[32];
    std::snprintf(token, sizeof(token), "%f", 3.1415926 / 180.0 * whole);
    EXPECT_EQ(bearing_in_degrees(token).degrees, std::to_string(whole))
        << token;
  }
}

TEST(PartyBearing, ATokenThatNoDegreesGiveIsNotExact) {
  // Doubles this large are 16 apart: "%f" never prints this one.
  EXPECT_FALSE(bearing_in_degrees("123456789012345678.000000").exact);
}

class PartiesTest : public ModFolderTest {};

// The game reads each number by its value: copies agree when their values
// do, and a bearing in any spelling finds the degrees of its "%f" text. The
// literal 0.0 after the locations is compared as written.
TEST_F(PartiesTest, CopiesAndBearingsAreReadByValue) {
  const std::string kParty = "0 0 p_a A 0 0 0 0 0 0 0 0 0 ";
  struct Case {
    std::string counts;
    std::string party;  // after its opening "1"
    const char* bearing;
    const char* degrees;  // null: those of "-0.200000"
    const char* told;     // what loading prints after its progress line
  } cases[] = {
      {"1 +1", "00 0 p_a A 0 0 0 0 0 0 0 0 0 1.5 2 1.500000 2.0 +1.5 2 0.0 0",
       "2.3561944901923", "135", ""},
      {"1 1", kParty + "1 2 1 2 1 2 0 1 3 4 00 0", "-0.2",
       nullptr, "注意：p_a中重复写出的字段不一致（0.0和0），保留前者\n"},
      {"1 2", kParty + "1 2 1 2 1 2 0.0 0", "0", "",
       "注意：parties.txt的数量1与它的副本2不同，按前者读取\n"},
  };
  for (const Case& c : cases) {
    write_file("parties.txt", "partiesfile version 1\n" + c.counts +
                                  "\n 1 " + c.party + "\n" + c.bearing);
    out_.clear();
    std::vector<PartyRecord> parties = load_parties(load_context());
    ASSERT_EQ(parties.size(), 1u) << c.party;
    EXPECT_EQ(parties[0].bearing,
              c.degrees ? c.degrees : bearing_in_degrees("-0.200000").degrees)
        << c.party;
    EXPECT_EQ(out_, "正在载入parties.txt............" + std::string(c.told))
        << c.party;
  }
}

}  // namespace
