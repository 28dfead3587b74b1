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
