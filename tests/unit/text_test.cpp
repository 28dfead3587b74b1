// Unit tests of the byte-string helpers.

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "base/console.h"
#include "base/text.h"

namespace {

// Checks the byte-string helpers for quotes, splitting, number parsing, UTF-8 decoding and GBK
// conversion. Small cases compare with literal results, while number parsing and decoding are also
// run over large generated inputs against a second implementation: strtoll for integers and the
// reference decoder below for UTF-8. The split helper here runs both overloads of split_line on
// the same input, so each splitting case covers the two of them.
std::vector<std::string> split(std::string_view line, std::string_view sep) {
  // The old element proves that split_line replaces the contents of its output instead of
  // appending to them.
  std::vector<std::string> pieces{"left over"};
  split_line(line, sep, &pieces);
  // The overload that gives views finds the same pieces.
  std::vector<std::string_view> views{"left over"};
  split_line(line, sep, &views);
  EXPECT_EQ(std::vector<std::string>(views.begin(), views.end()), pieces)
      << line;
  return pieces;
}

TEST(UnescapeQuotes, GivesBackTheBytesThatWereEscaped) {
  // Some inputs already look escaped, such as a backslash followed by a quote, or end in a
  // backslash. The round trip must not confuse these bytes with the ones that escaping adds.
  for (std::string_view text : {"", "plain", "a\"b\\", "\\\"", "\\\\x",
                                "end\\", "q\"\"\\n"}) {
    EXPECT_EQ(unescape_quotes(escape_quotes(text)), text) << text;
  }
  // A backslash before any other byte, or at the end, is a byte of its own.
  EXPECT_EQ(unescape_quotes("a\\nb\\"), "a\\nb\\");
}

TEST(SplitLine, DropsEmptyPiecesAndRemovesWholeSeparators) {
  using Pieces = std::vector<std::string>;
  EXPECT_EQ(split("a  b ", " "), (Pieces{"a", "b"}));
  EXPECT_EQ(split("   ", " "), Pieces{});
  EXPECT_EQ(split("", " "), Pieces{});
  EXPECT_EQ(split("abc", " "), Pieces{"abc"});
  // The separator includes the space, so the first piece keeps its "mno_" while the second loses
  // it.
  EXPECT_EQ(split("mno_x mno_y", " mno_"), (Pieces{"mno_x", "y"}));
  // The text is cut at each " 0", which leaves "12" and " 57": the space before 57 belongs to no
  // separator and stays.
  EXPECT_EQ(split("12 0 57 0", " 0"), (Pieces{"12", " 57"}));
  EXPECT_EQ(split("a::b:", ":"), (Pieces{"a", "b"}));
}

TEST(ParseNumbers, FollowTheCLibraryRules) {
  EXPECT_EQ(parse_int64("  -12abc"), -12);
  EXPECT_EQ(parse_int64("+7"), 7);
  EXPECT_EQ(parse_int64("word"), 0);
  EXPECT_EQ(parse_int64("-"), 0);
  EXPECT_EQ(parse_int64("9223372036854775807"), INT64_MAX);
  EXPECT_EQ(parse_int64("9223372036854775808"), INT64_MAX);
  EXPECT_EQ(parse_int64("-9223372036854775808"), INT64_MIN);
  EXPECT_EQ(parse_int64("-99999999999999999999"), INT64_MIN);
  // 4294967298 is 2^32 + 2, so cutting the 64-bit value to 32 bits would give 2 instead of the
  // limit.
  EXPECT_EQ(parse_int32("4294967298"), INT32_MAX);
  EXPECT_EQ(parse_int32("-2147483648"), INT32_MIN);
  EXPECT_EQ(parse_int32("\t3x"), 3);
  EXPECT_EQ(parse_double("-19.000000"), -19.0);
  EXPECT_EQ(parse_double("100000000.5"), 100000000.5);
}

TEST(ParseNumbers, AgreesWithTheCLibraryOnLongAndBrokenDigitRuns) {
  // Digits are read eight at a time: a byte next to '0'..'9' at every
  // position of a run, and runs around the saturation limits.
  std::vector<std::string> texts;
  // With 23 digits the prefixes cover two full groups of eight and a rest of seven. They also
  // cross the overflow limit: the first 19 digits still fit in 64 bits, the first 20 do not.
  const std::string digits = "12345678901234567890123";
  for (size_t length = 1; length <= digits.size(); ++length) {
    texts.push_back(digits.substr(0, length));
    texts.push_back(std::string("-").append(digits, 0, length));
    // '\xB0' is '0' with its top bit set, which a digit test that ignores that bit would accept.
    for (char odd : {'/', ':', ' ', '\xB0', '\0'}) {
      for (size_t at = 0; at < length; ++at) {
        std::string text = digits.substr(0, length);
        text[at] = odd;
        texts.push_back(text);
      }
    }
  }
  // The run of zeros is longer than any 64-bit number but means 12, so length alone cannot decide
  // overflow. The last entry is 2^64, which would wrap to 0 in unsigned arithmetic.
  for (const char* text :
       {"999999999999999999", "9223372036854775806", "9223372036854775807",
        "9223372036854775808", "-9223372036854775807", "-9223372036854775809",
        "0000000000000000000000012", "72057594037927937", " \t+00000000",
        "1844674407370955161", "18446744073709551616"}) {
    texts.push_back(text);
  }
  for (const std::string& text : texts) {
    // strtoll stops at the NUL, as the tool would at a byte that is none.
    long long want = std::strtoll(text.c_str(), nullptr, 10);
    EXPECT_EQ(parse_int64(text), want) << text;
  }
}

// A decoder built the other way round: take the code point that the lead
// byte announces, then refuse what Python's decoder refuses.
size_t reference_utf8_length(std::string_view text, uint32_t* code_point) {
  const unsigned char lead = static_cast<unsigned char>(text[0]);
  // Continuation bytes (0x80 to 0xBF) and leads from 0xF8 up match no pattern and get length 0.
  size_t length = lead < 0x80            ? 1
                  : (lead & 0xE0) == 0xC0 ? 2
                  : (lead & 0xF0) == 0xE0 ? 3
                  : (lead & 0xF8) == 0xF0 ? 4
                                          : 0;
  if (length == 0 || text.size() < length) return 0;
  // The shift leaves the payload bits of the lead: 0x1F, 0x0F or 0x07 for lengths 2, 3 and 4. For
  // E4 BD A0 the value grows from 0x4 to 0x13D to 0x4F60.
  uint32_t value = length == 1 ? lead : lead & (0x7F >> length);
  for (size_t k = 1; k < length; ++k) {
    const unsigned char next = static_cast<unsigned char>(text[k]);
    if ((next & 0xC0) != 0x80) return 0;
    value = (value << 6) | (next & 0x3F);
  }
  // Indexed by length, the smallest value that needs that many bytes. C0 80 decodes to 0, below
  // 0x80, and is refused as overlong.
  constexpr uint32_t kShortest[] = {0, 0, 0x80, 0x800, 0x10000};
  if ((length > 1 && value < kShortest[length]) || value > 0x10FFFF ||
      (value >= 0xD800 && value <= 0xDFFF)) {
    return 0;
  }
  *code_point = value;
  return length;
}

// Every lead and second byte, with the bytes after them at the edges of the
// continuation range, whole and cut short.
TEST(DecodeUtf8, AgreesWithAReferenceOnEveryLeadAndSecondByte) {
  const unsigned char kEdges[] = {0x00, 0x7F, 0x80, 0xBF, 0xC0, 0xFF};
  int mismatches = 0;
  for (int lead = 0; lead < 256; ++lead) {
    for (int second = 0; second < 256; ++second) {
      for (unsigned char third : kEdges) {
        for (unsigned char fourth : kEdges) {
          const char bytes[] = {static_cast<char>(lead),
                                static_cast<char>(second),
                                static_cast<char>(third),
                                static_cast<char>(fourth)};
          for (size_t size = 1; size <= sizeof(bytes); ++size) {
            std::string_view text(bytes, size);
            // Both start at a value that is no code point, so the comparison also demands that a
            // failed decode leaves its output untouched.
            uint32_t want_point = 0xFFFFFFFF, got_point = 0xFFFFFFFF;
            size_t want = reference_utf8_length(text, &want_point);
            size_t got = decode_utf8(text, 0, &got_point);
            // The count goes up only on a mismatch, and just the first nine are printed; the check
            // after the loops still reports the total.
            if ((got != want || got_point != want_point) && ++mismatches < 10) {
              ADD_FAILURE() << std::hex << lead << " " << second << " "
                            << int{third} << " " << int{fourth} << " size "
                            << size << ": " << got << ", want " << want;
            }
          }
        }
      }
    }
  }
  EXPECT_EQ(mismatches, 0);
}

TEST(DecodeUtf8, ReadsAtAnOffsetAndEndsAtTheText) {
  uint32_t code_point = 0;
  EXPECT_EQ(decode_utf8("a\xC3\xA9", 1, &code_point), 2u);
  EXPECT_EQ(code_point, 0xE9u);
  // Offset 2 is a continuation byte, which cannot start a character. The null output pointer is
  // accepted.
  EXPECT_EQ(decode_utf8("a\xC3\xA9", 2, nullptr), 0u);
  EXPECT_EQ(decode_utf8("ab\xE4\xBD", 2, nullptr), 0u);
  // The view ends after two bytes although the matching third byte follows in memory, so a read
  // past the view would wrongly succeed.
  EXPECT_EQ(decode_utf8(std::string_view("\xE4\xBD\xA0", 2), 0, nullptr), 0u);
  EXPECT_EQ(decode_utf8("\xF4\x8F\xBF\xBF", 0, &code_point), 4u);
  EXPECT_EQ(code_point, 0x10FFFFu);
}

TEST(Gbk, ConvertsTheToolsMessages) {
  EXPECT_EQ(utf8_to_gbk("完成"), "\xCD\xEA\xB3\xC9");
  // The literal is split because a hex escape takes every hex digit after it and would swallow the
  // "a".
  EXPECT_EQ(utf8_to_gbk("正在载入a.txt"),
            "\xD5\xFD\xD4\xDA\xD4\xD8\xC8\xEB"
            "a.txt");
  EXPECT_EQ(utf8_to_gbk("(⊙o⊙)…"), "(\xA1\xD1o\xA1\xD1)\xA1\xAD");
  // A byte that is not valid UTF-8 passes through unchanged, and conversion goes on after it.
  EXPECT_EQ(utf8_to_gbk("\xFF" "a"), "\xFF" "a");
}

}  // namespace
