// Unit tests of the table of messages.

#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "base/console.h"
#include "base/messages.h"

namespace {

size_t placeholders(std::string_view text) {
  size_t count = 0;
  for (size_t at = text.find("{}"); at != std::string_view::npos;
       at = text.find("{}", at + 2)) {
    ++count;
  }
  return count;
}

// Every message has its English twin, with as many arguments, and ends its
// line where its Chinese text does.
TEST(Messages, EveryTextHasItsEnglishTwin) {
  for (const MessageTexts& texts : kMessageTable) {
    SCOPED_TRACE(std::string(texts.chinese));
    EXPECT_FALSE(texts.chinese.empty());
    EXPECT_FALSE(texts.english.empty());
    EXPECT_EQ(placeholders(texts.chinese), placeholders(texts.english));
    EXPECT_EQ(texts.chinese.ends_with('\n'), texts.english.ends_with('\n'));
    for (char c : texts.english) {
      // English texts are ASCII, but for the one emoticon the tool prints.
      if (static_cast<unsigned char>(c) >= 0x80) {
        EXPECT_EQ(texts.english, "(⊙o⊙)…\n");
        break;
      }
    }
  }
}

// A singular has the placeholders of its message, one of them the count.
TEST(Messages, EnglishCountsAgreeInNumber) {
  for (const EnglishSingular& singular : english_singulars()) {
    const MessageTexts& texts =
        kMessageTable[static_cast<size_t>(singular.id)];
    SCOPED_TRACE(std::string(texts.english));
    EXPECT_EQ(placeholders(singular.english_one), placeholders(texts.english));
    EXPECT_LT(singular.count_arg, placeholders(texts.english));
    EXPECT_NE(singular.english_one, texts.english);
  }
  set_language(Language::kEnglish);
  EXPECT_EQ(format_message(MessageId::kFilesNotWritten, {1}),
            "1 file could not be written; see the error above.\n");
  EXPECT_EQ(format_message(MessageId::kFilesNotWritten, {2}),
            "2 files could not be written; see the errors above.\n");
  EXPECT_EQ(format_message(MessageId::kCutShort, {"a.txt", 1, 1, 1}),
            "a.txt has a wrong format (line 1: record 1 is incomplete, the "
            "count line gives 1 record)\n");
  set_language(Language::kChinese);
  EXPECT_EQ(format_message(MessageId::kFilesNotWritten, {1}),
            "1个文件无法写入，见上面的错误信息。\n");
}

TEST(Messages, ArgumentsFillThePlaceholdersInOrder) {
  set_language(Language::kChinese);
  EXPECT_EQ(format_message(MessageId::kCutShort, {"scripts.txt", 12, 3, 5}),
            "scripts.txt格式不正确（第12行：第3个记录不完整，应有5个记录）\n");
  set_language(Language::kEnglish);
  EXPECT_EQ(format_message(MessageId::kCutShort, {"scripts.txt", 12, 3, 5}),
            "scripts.txt has a wrong format (line 12: record 3 is incomplete, "
            "the count line gives 5 records)\n");
  // A missing argument leaves its place empty.
  EXPECT_EQ(format_message(MessageId::kLoading), "Loading ............");
  set_language(Language::kChinese);
}

}  // namespace
