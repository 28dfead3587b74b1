#include <cstdio>
#include <string>

#include <gtest/gtest.h>

#include "converters/parties.h"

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

}  // namespace
