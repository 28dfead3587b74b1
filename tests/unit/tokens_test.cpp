// Reading compiled files as the game reads them: tokens apart at any run of
// blanks, tabs and line ends, numbers by their value, counts that hold.
#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/console.h"
#include "base/fatal_error.h"
#include "base/tokens.h"
#include "driver/driver.h"
#include "error_of.h"

namespace {

// The name set here is the one that the expected messages below begin with.
TextFile file_of(std::string content) {
  TextFile file;
  file.name = "x.txt";
  file.content = std::move(content);
  return file;
}

// Joins each token to its line number, as in "b@3", so that one comparison checks both the
// splitting and the line count. The loop ends when next_token returns false.
std::vector<std::string> tokens_of(const TextFile& file) {
  TokenReader reader = token_reader(file);
  std::vector<std::string> tokens;
  Token token;
  while (next_token(reader, &token)) {
    tokens.push_back(std::string(token.text) + "@" +
                     std::to_string(token.line));
  }
  return tokens;
}

TEST(Tokens, AnyRunOfBlanksTabsAndLineEndsPartsTwoTokens) {
  using Tokens = std::vector<std::string>;
  EXPECT_EQ(tokens_of(file_of("a b")), (Tokens{"a@1", "b@1"}));
  EXPECT_EQ(tokens_of(file_of(" a \t\r\n\r\n  b\rc \n")),
            (Tokens{"a@1", "b@3", "c@3"}));
  // Content of blanks and line ends alone gives no token, not an empty one.
  EXPECT_EQ(tokens_of(file_of("\n \n\t\n")), Tokens{});
  // A byte-order mark is no part of the file; one inside it is.
  EXPECT_EQ(tokens_of(file_of("\xEF\xBB\xBF" "a \xEF\xBB\xBF")),
            (Tokens{"a@1", "\xEF\xBB\xBF@1"}));
}

TEST(Tokens, WholeLinesAreThoseOfTheNextTokenWhenItBeginsOne) {
  TextFile file = file_of("a b\n  c d \r\r\n e");
  TokenReader reader = token_reader(file);
  std::string_view line;
  ASSERT_TRUE(peek_whole_line(reader, &line));
  EXPECT_EQ(line, "a b");
  Token token;
  next_token(reader, &token);
  EXPECT_FALSE(at_line_start(reader));
  EXPECT_FALSE(peek_whole_line(reader, &line));
  next_token(reader, &token);
  ASSERT_TRUE(peek_whole_line(reader, &line));
  EXPECT_EQ(line, "  c d ");
  skip_whole_line(reader);
  ASSERT_TRUE(peek_whole_line(reader, &line));
  EXPECT_EQ(line, " e");
  // The last line has no line end, and skipping it still reaches the end.
  skip_whole_line(reader);
  EXPECT_TRUE(at_end(reader));
}

TEST(Tokens, NumbersAreReadByTheirValue) {
  struct Case {
    const char* token;
    // The whole number is compared as text: a plus sign and leading zeros go, and "-0" becomes
    // "0". It is not held to 64 bits, since 18446744073709551616 (2 to the 64th) passes unchanged.
    const char* integer;  // null: no whole number
    // Six decimals, rounded: 0.0000015 gives 0.000002. Unlike the whole number, this form keeps
    // the sign of a zero. An exponent too small gives zero, while one too large is refused.
    const char* fixed6;   // null: no number
  } cases[] = {
      {"0", "0", "0.000000"},
      {"02", "2", "2.000000"},
      {"+7", "7", "7.000000"},
      {"-0", "0", "-0.000000"},
      {"-007", "-7", "-7.000000"},
      {"18446744073709551616", "18446744073709551616",
       "18446744073709551616.000000"},
      {"-0.2", nullptr, "-0.200000"},
      {"0.9", nullptr, "0.900000"},
      {".5", nullptr, "0.500000"},
      {"5.", nullptr, "5.000000"},
      {"1e-05", nullptr, "0.000010"},
      {"1E3", nullptr, "1000.000000"},
      {"-0.000000", nullptr, "-0.000000"},
      {"0.0000015", nullptr, "0.000002"},
      {"1e-999", nullptr, "0.000000"},
      {"1e999", nullptr, nullptr},
      {"inf", nullptr, nullptr},
      {"nan", nullptr, nullptr},
      {"0x10", nullptr, nullptr},
      {"1.5.2", nullptr, nullptr},
      {"-", nullptr, nullptr},
      {"+", nullptr, nullptr},
      {"1e", nullptr, nullptr},
      {"12a", nullptr, nullptr},
  };
  for (const Case& c : cases) {
    std::string integer;
    EXPECT_EQ(append_integer(integer, c.token), c.integer != nullptr)
        << c.token;
    if (c.integer != nullptr) {
      EXPECT_EQ(integer, c.integer) << c.token;
    }
    std::string fixed6;
    EXPECT_EQ(append_fixed6(fixed6, c.token), c.fixed6 != nullptr) << c.token;
    if (c.fixed6 != nullptr) {
      EXPECT_EQ(fixed6, c.fixed6) << c.token;
    }
  }
}

// A 64-bit word is read with its exact bit pattern, as compiled files
// write such words unsigned; a whole number beyond 64 bits is refused.
TEST(Tokens, WordsAreTheirExact64BitPattern) {
  struct Case {
    const char* token;
    // Negative numbers are in two's complement, so -1 is UINT64_MAX.
    uint64_t word;
    // Needed because two numbers can share a word: 9223372036854775808 and -9223372036854775808
    // both give 0x8000000000000000, and this flag alone tells them apart.
    bool negative;
  } cases[] = {
      {"0", 0, false},
      {"-0", 0, false},
      {"+5", 5, false},
      {"-1", UINT64_MAX, true},
      {"-2", UINT64_MAX - 1, true},
      {"9223372036854775807", 0x7FFFFFFFFFFFFFFF, false},
      {"9223372036854775808", 0x8000000000000000, false},
      {"18446744073709551615", UINT64_MAX, false},
      {"-9223372036854775808", 0x8000000000000000, true},
      {"0000000000000000000000000042", 42, false},
  };
  for (const Case& c : cases) {
    TextFile file = file_of(c.token);
    TokenReader reader = token_reader(file);
    // Starts as the opposite of the expected value, so a read that leaves the flag untouched fails
    // the test.
    bool negative = !c.negative;
    EXPECT_EQ(read_word64(reader, &negative), c.word) << c.token;
    EXPECT_EQ(negative, c.negative) << c.token;
  }
  set_language(Language::kChinese);
  // The first two are the nearest numbers outside the range: one above UINT64_MAX and one below
  // INT64_MIN.
  for (const char* beyond : {"18446744073709551616", "-9223372036854775809",
                             "99999999999999999999999999"}) {
    TextFile file = file_of(beyond);
    TokenReader reader = token_reader(file);
    EXPECT_EQ(error_of([&] { read_word64(reader); }),
              std::string("x.txt格式不正确（第1行：应为64位以内的整数，读到“") +
                  beyond + "”）\n");
  }
  // A token that is no whole number gets a message of its own, without the 64-bit limit.
  TextFile file = file_of("12abc");
  TokenReader reader = token_reader(file);
  EXPECT_EQ(error_of([&] { read_word64(reader); }),
            "x.txt格式不正确（第1行：应为整数，读到“12abc”）\n");
}

// Every format error says where, what was expected and what was found.
TEST(Tokens, FormatErrorsSayWhatWasExpectedAndFound) {
  set_language(Language::kChinese);
  // The third token is 64 bytes long. Its message shows the escape byte as "?" and stops after 40
  // characters: "?[2J" and 36 of the 60 x's.
  TextFile file = file_of("a 1.5\n-1\n\x1b[2J" + std::string(60, 'x'));
  TokenReader reader = token_reader(file);
  read_token(reader);
  // A failed read still uses up its token: the next read finds -1, not 1.5 again. The reads below
  // therefore depend on their order.
  EXPECT_EQ(error_of([&] { read_integer(reader); }),
            "x.txt格式不正确（第1行：应为整数，读到“1.5”）\n");
  EXPECT_EQ(error_of([&] { read_count(reader); }),
            "x.txt格式不正确（第2行：应为非负整数，读到“-1”）\n");
  EXPECT_EQ(error_of([&] { read_prefixed(reader, "qst_"); }),
            "x.txt格式不正确（第3行：应为以“qst_”开头的词，读到“?[2J" +
                std::string(36, 'x') + "...”）\n");
  // At the end of the file, the line named is that of the last token. Reading again fails the same
  // way, which lets the English message be checked on the same reader.
  EXPECT_EQ(error_of([&] { read_fixed6(reader); }),
            "x.txt格式不正确（第3行：应为数字，读到文件结尾）\n");
  set_language(Language::kEnglish);
  EXPECT_EQ(error_of([&] { read_fixed6(reader); }),
            "x.txt has a wrong format (line 3: a number expected, found the "
            "end of the file)\n");
  // Keeps English from carrying over into a later test of the same run.
  set_language(Language::kChinese);
}

// A count says how many records the game reads: a file that ends before
// the last of them is cut short, and what follows them is told once.
TEST(Tokens, CountsHold) {
  set_language(Language::kChinese);
  TextFile cut = file_of("3\na 1\nb 2\nc");
  TokenReader reader = token_reader(cut);
  const int64_t count = read_count(reader);
  std::vector<std::string> read;
  // The third record has its word but no number. The message names the incomplete record instead
  // of the missing whole number.
  EXPECT_EQ(error_of([&] {
              read_counted(reader, count, [&](int64_t) {
                read.push_back(std::string(read_token(reader)));
                read_integer(reader);
              });
            }),
            "x.txt格式不正确（第4行：第3个记录不完整，应有3个记录）\n");
  // "c" is here because the callback had already stored it when the number after it failed.
  EXPECT_EQ(read, (std::vector<std::string>{"a", "b", "c"}));

  TextFile more = file_of("1\na 1\nb 2\n c\n");
  reader = token_reader(more);
  read_counted(reader, read_count(reader), [&](int64_t) {
    read_token(reader);
    read_integer(reader);
  });
  std::string printed;
  capture_console(&printed, &printed);
  Reporter reporter;
  tell_left_over(reader, 1, reporter);
  // Ends the capture while the string it writes to still exists.
  capture_console(nullptr, nullptr);
  EXPECT_EQ(printed, "注意：x.txt的记录数是1，第3行起余下的3个词没有转换\n");
  // With the leftover words told, even a claimed count of 1000000 yields no records.
  EXPECT_EQ(most_records(reader, 1000000), 0u);
}

TEST(Tokens, HeadersAreTheirThreeTokensOrAnotherVersion) {
  set_language(Language::kChinese);
  struct Case {
    const char* content;
    // When true, a foreign first line is passed over, but an empty file is still an error.
    bool lenient;
    const char* error;  // null: read, and the count 7 follows
  } cases[] = {
      {"questsfile version 1\n7", false, nullptr},
      {"questsfile\nversion 1 7", false, nullptr},
      {"questsfile version 2\n7", false,
       "错误：x.txt是不支持的格式版本（questsfile version 2）\n"},
      {"questsfile version one\n7", false,
       "x.txt格式不正确（第1行：应为文件头“questsfile version 1”，读到“questsfile "
       "version one”）\n"},
      {"my own quests\n7", true, nullptr},
      {"", true,
       "x.txt格式不正确（第1行：应为文件头“questsfile version 1”，读到文件结尾）\n"},
  };
  for (const Case& c : cases) {
    TextFile file = file_of(c.content);
    TokenReader reader = token_reader(file);
    const std::string error = error_of([&] {
      read_header_tokens(reader, "questsfile version 1", c.lenient);
      // Reading 7 shows that the reader stops right behind the header. In the failing cases, the
      // error leaves the lambda before this line.
      EXPECT_EQ(read_count(reader), 7) << c.content;
    });
    EXPECT_EQ(error, c.error ? c.error : "no error") << c.content;
  }
}

}  // namespace
