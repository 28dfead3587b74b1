#include <string>

#include <gtest/gtest.h>

#include "converters/animations.h"
#include "mod_folder_test.h"

namespace {

class AnimationsTest : public ModFolderTest {
 protected:
  // The written sequence of an action whose one sequence line is `line`,
  // or the error that loading ends with.
  std::string sequence_of(const std::string& line) {
    write_file("actions.txt", "1\n a 0 0  1\n" + line + "\n");
    std::vector<AnimationRecord> actions;
    std::string error =
        load_error([&] { actions = load_animations(load_context()); });
    if (error != "no error") return error;
    std::string text = write_module_animations(actions, {}).content;
    const std::string head = "animations = [\n  [\"a\", 0, 0,\n   ";
    const std::string tail = "],\n]\n";
    EXPECT_TRUE(text.starts_with(head) && text.ends_with(tail)) << text;
    return text.substr(head.size(), text.size() - head.size() - tail.size());
  }
};

// A sequence keeps as many elements as its tail shows: the literal tail
// stands for 5 (6 with a pack word), a triple for 7, a blend value that is
// not the literal for 8. The line is read from the right, so the resource
// may hold anything, even what looks like a tail.
TEST_F(AnimationsTest, TailsGiveTheElementsOfTheSequence) {
  const std::string malformed = "actions.txt格式不正确（第3行）\n";
  struct Case {
    const char* line;
    std::string written;
  } cases[] = {
      {"  1.500000 r 0 40 2 0 0.0 0.0 0.0 0.0 ", "[1.5, \"r\", 0, 40, 2]"},
      {"  1.500000 r 0 40 2 -7 0.0 0.0 0.0 0.0 ",
       "[1.5, \"r\", 0, 40, 2, -7]"},
      {"  1.500000 r 0 40 2 0 1.000000 0.000000 -1.000000  0.0 ",
       "[1.5, \"r\", 0, 40, 2, 0, (1.0, 0.0, -1.0)]"},
      {"  1.500000 r 0 40 2 0 0.000000 0.250000 0.000000  0.400000 ",
       "[1.5, \"r\", 0, 40, 2, 0, (0.0, 0.25, 0.0), 0.4]"},
      {"  1.500000 r 0 40 2 0 0.000000 0.000000 0.000000  0.000000 ",
       "[1.5, \"r\", 0, 40, 2, 0, (0.0, 0.0, 0.0), 0.0]"},
      {"  1.500000 r 1 2 3 4 0 0.0 0.0 0.0 0.0 ",
       "[1.5, \"r 1\", 2, 3, 4]"},
      {"  1.500000 r 0 0.0 0.0 0.0 0.0 0 1 2 0 0.0 0.0 0.0 0.0 ",
       "[1.5, \"r 0 0.0 0.0 0.0 0.0\", 0, 1, 2]"},
      {"  1.500000  0 40 2 0 0.0 0.0 0.0 0.0 ", "[1.5, \"\", 0, 40, 2]"},
      // No reading fits: a blend without a triple, a missing pack word,
      // numbers that the compiler does not print so, no closing blank.
      {"  1.500000 r 0 40 2 0 0.0 0.0 0.0  0.400000 ", malformed},
      {"  1.500000 r 0 40 2 0.0 0.0 0.0 0.0 ", malformed},
      {"  1.500000 r 0 040 2 0 0.0 0.0 0.0 0.0 ", malformed},
      {"  1.5 r 0 40 2 0 0.0 0.0 0.0 0.0 ", malformed},
      {"  1.500000 r 0 40 0x2 0 0.0 0.0 0.0 0.0 ", malformed},
      {"  1.500000 r 0 40 2 0 0.0 0.0 0.0 0.0", malformed},
      {" 1.500000 r 0 40 2 0 0.0 0.0 0.0 0.0 ", malformed},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(sequence_of(c.line), c.written) << c.line;
  }
  EXPECT_EQ(out_.find("注意"), std::string::npos) << out_;
}

// The spacing of another compiler, one blank before the blend value, is
// read as the same sequence and told once for the file.
TEST_F(AnimationsTest, OneBlankBeforeTheBlendIsToldOnce) {
  write_file("actions.txt",
             "1\n a 0 0  2\n"
             "  1.500000 r 0 40 2 0 0.000000 0.250000 0.000000 0.400000 \n"
             "  1.500000 r 0 40 2 0 0.000000 0.250000 0.000000 0.0 \n");
  std::vector<AnimationRecord> actions = load_animations(load_context());
  EXPECT_EQ(write_module_animations(actions, {}).content,
            "animations = [\n  [\"a\", 0, 0,\n"
            "   [1.5, \"r\", 0, 40, 2, 0, (0.0, 0.25, 0.0), 0.4],\n"
            "   [1.5, \"r\", 0, 40, 2, 0, (0.0, 0.25, 0.0)]],\n]\n");
  EXPECT_EQ(out_,
            "正在载入actions.txt............注意：actions.txt第3行等在blend值前"
            "只有一个空格，该文件不是本编译器写出的；重新编译后这些行会不同\n");
}

// A count beyond the lines present ends in a format error at the first
// line that is missing, never past the end of the file.
TEST_F(AnimationsTest, CountsBeyondTheLinesAreFormatErrors) {
  for (const char* file : {"2\n a 0 0  0\n", "1\n a 0 0  3\n  1.500000 r 0 "
                           "40 2 0 0.0 0.0 0.0 0.0 \n"}) {
    write_file("actions.txt", file);
    EXPECT_EQ(load_error([&] { load_animations(load_context()); }),
              std::string("actions.txt格式不正确（第") +
                  (file[0] == '2' ? "3" : "4") + "行）\n")
        << file;
  }
}

}  // namespace
