// Unit tests of actions.txt read as the game reads it.

#include <string>

#include <gtest/gtest.h>

#include "converters/animations.h"
#include "mod_folder_test.h"

namespace {

class AnimationsTest : public ModFolderTest {
 protected:
  // The written actions of actions.txt holding `file`, or the error that
  // loading ends with.
  std::string actions_of(const std::string& file) {
    write_file("actions.txt", file);
    std::vector<AnimationRecord> actions;
    std::string error =
        load_error([&] { actions = load_animations(load_context()); });
    if (error != "no error") return error;
    std::string text = write_module_animations(actions, {}).content;
    const std::string head =
        "from header_animations import *\n\nanimations = [\n";
    const std::string tail = "]\n";
    EXPECT_TRUE(text.starts_with(head) && text.ends_with(tail)) << text;
    return text.substr(head.size(), text.size() - head.size() - tail.size());
  }

  // The written sequence of an action whose one sequence line is `line`,
  // or the error that loading ends with.
  std::string sequence_of(const std::string& line) {
    std::string text = actions_of("1\n a 0 0  1\n" + line + "\n");
    const std::string head = "    [\"a\", 0, 0,\n        ";
    const std::string tail = "],\n";
    if (!text.starts_with(head)) return text;
    EXPECT_TRUE(text.ends_with(tail)) << text;
    return text.substr(head.size(), text.size() - head.size() - tail.size());
  }
};

// A sequence keeps as many elements as its tail shows: the literal tail
// stands for 5 (6 with a pack word), a triple for 7, a blend value that is
// not the literal for 8. A line in its layout is read from the right, so
// the resource may hold anything, even what looks like a tail; any other
// line is read as tokens, where only the token "0.0" is the literal.
TEST_F(AnimationsTest, TailsGiveTheElementsOfTheSequence) {
  struct Case {
    const char* line;
    std::string written;
  } cases[] = {
      {"  1.500000 r 0 40 2 0 0.0 0.0 0.0 0.0 ",
       "[1.5, \"r\", 0, 40, arf_blend_in_1]"},
      {"  1.500000 r 0 40 2 -7 0.0 0.0 0.0 0.0 ",
       "[1.5, \"r\", 0, 40, arf_blend_in_1, -7]"},
      {"  1.500000 r 0 40 2 0 1.000000 0.000000 -1.000000  0.0 ",
       "[1.5, \"r\", 0, 40, arf_blend_in_1, 0, (1.0, 0.0, -1.0)]"},
      {"  1.500000 r 0 40 2 0 0.000000 0.250000 0.000000  0.400000 ",
       "[1.5, \"r\", 0, 40, arf_blend_in_1, 0, (0.0, 0.25, 0.0), 0.4]"},
      {"  1.500000 r 0 40 2 0 0.000000 0.000000 0.000000  0.000000 ",
       "[1.5, \"r\", 0, 40, arf_blend_in_1, 0, (0.0, 0.0, 0.0), 0.0]"},
      {"  1.500000 r 1 2 3 4 0 0.0 0.0 0.0 0.0 ",
       "[1.5, \"r 1\", 2, 3, arf_blend_in_3]"},
      {"  1.500000 r 0 0.0 0.0 0.0 0.0 0 1 2 0 0.0 0.0 0.0 0.0 ",
       "[1.5, \"r 0 0.0 0.0 0.0 0.0\", 0, 1, arf_blend_in_1]"},
      {"  1.500000  0 40 2 0 0.0 0.0 0.0 0.0 ",
       "[1.5, \"\", 0, 40, arf_blend_in_1]"},
      // Off the layout, read as tokens: numbers by their value, any
      // spacing, a line split anywhere.
      {"  1.500000 r 0 040 2 0 0.0 0.0 0.0 0.0 ",
       "[1.5, \"r\", 0, 40, arf_blend_in_1]"},
      {"  1.5 r 0 40 2 0 0.0 0.0 0.0 0.0",
       "[1.5, \"r\", 0, 40, arf_blend_in_1]"},
      {" 1.500000 r 0 40 2 0 0.0 0.0 0.0 0.0 ",
       "[1.5, \"r\", 0, 40, arf_blend_in_1]"},
      {"\t-0.2 r +0 40\r\n2 07 .5 -60 0.9 1e-1",
       "[-0.2, \"r\", 0, 40, arf_blend_in_1, pack2f(0.03, 0), "
       "(0.5, -60.0, 0.9), 0.1]"},
      // A triple of literals before a blend value: no source writes one,
      // and its values are those of the triple.
      {"  1.500000 r 0 40 2 0 0.0 0.0 0.0  0.400000 ",
       "[1.5, \"r\", 0, 40, arf_blend_in_1, 0, (0.0, 0.0, 0.0), 0.4]"},
      {"  1.500000 r 0 40 2 0 0.0 0.25 0.0 0.0",
       "[1.5, \"r\", 0, 40, arf_blend_in_1, 0, (0.0, 0.25, 0.0)]"},
      // "0" is a value, not the literal.
      {"  1.500000 r 0 40 2 0 0.0 0.0 0.0 0 ",
       "[1.5, \"r\", 0, 40, arf_blend_in_1, 0, (0.0, 0.0, 0.0), 0.0]"},
      // What is not a number where the sequence needs one.
      {"  1.500000 r 0 40 2 0.0 0.0 0.0 0.0 ",
       "actions.txt格式不正确（第3行：应为整数，读到“0.0”）\n"},
      {"  1.500000 r 0 40 0x2 0 0.0 0.0 0.0 0.0 ",
       "actions.txt格式不正确（第3行：应为整数，读到“0x2”）\n"},
      {"  1.500000 r 0 40 2 0 0.0 x 0.0 0.0 ",
       "actions.txt格式不正确（第3行：应为数字，读到“x”）\n"},
      {"  1.500000 r 0 40 2 0 0.0 0.0 0.0",
       "actions.txt格式不正确（第3行：第1个记录不完整，应有1个记录）\n"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(sequence_of(c.line), c.written) << c.line;
  }
  EXPECT_EQ(out_.find("注意"), std::string::npos) << out_;
}

// The spacing of another compiler, one blank before the blend value, is
// read as the same sequence, and not told: the game reads the rebuilt
// line, with two blanks, the same.
TEST_F(AnimationsTest, OneBlankBeforeTheBlendIsReadAlike) {
  EXPECT_EQ(
      actions_of("1\n a 0 0  2\n"
                 "  1.500000 r 0 40 2 0 0.000000 0.250000 0.000000 0.400000 \n"
                 "  1.500000 r 0 40 2 0 0.000000 0.250000 0.000000 0.0 \n"),
      "    [\"a\", 0, 0,\n"
      "        [1.5, \"r\", 0, 40, arf_blend_in_1, 0, (0.0, 0.25, 0.0), 0.4],\n"
      "        [1.5, \"r\", 0, 40, arf_blend_in_1, 0, (0.0, 0.25, 0.0)]],\n");
  EXPECT_EQ(out_, "正在载入actions.txt............");
}

// The action line, its name raw in its layout, is read as tokens off it;
// the line " none 0 0" of another compiler stands for an action without
// sequences in any layout, where no count follows it.
TEST_F(AnimationsTest, ActionLinesAndActionsWithoutCount) {
  struct Case {
    const char* file;
    std::string written;
  } cases[] = {
      {"1\n a b 0 0  0\n", "    [\"a b\", 0, 0],\n"},
      {"1\r\n\r\n\ta 00\n+0 0\n", "    [\"a\", 0, 0],\n"},
      {"2\n none 0 0\n b 0 0  0\n",
       "    [\"none\", 0, 0],\n    [\"b\", 0, 0],\n"},
      {"2\nnone 0 0 \n b 0 0  0\n",
       "    [\"none\", 0, 0],\n    [\"b\", 0, 0],\n"},
      {"1\n none 0 0 ", "    [\"none\", 0, 0],\n"},
      // A count after it: an action "none" with its sequences.
      {"1\n none 0 0\n 0\n", "    [\"none\", 0, 0],\n"},
      {"1\n a 0 x  0\n", "actions.txt格式不正确（第2行：应为整数，读到“x”）\n"},
      {"1\n a 0 0 b\n",
       "actions.txt格式不正确（第2行：应为非负整数，读到“b”）\n"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(actions_of(c.file), c.written) << c.file;
  }
  out_.clear();
  actions_of("2\n a 0 0  0\n\nnone\t0 0 \n");
  EXPECT_EQ(out_,
            "正在载入actions.txt............注意：actions.txt第4行等（none 0 0）"
            "没有序列数，该文件不是本编译器写出的；已写作没有序列的动作，重新编译"
            "后这些行会不同\n");
}

// The count holds: a file that ends inside an action is cut short, and
// what follows the counted actions is not converted but told.
TEST_F(AnimationsTest, TheCountHolds) {
  EXPECT_EQ(actions_of("2\n a 0 0  0\n"),
            "actions.txt格式不正确（第2行：第2个记录不完整，应有2个记录）\n");
  EXPECT_EQ(
      actions_of("1\n a 0 0  3\n  1.500000 r 0 40 2 0 0.0 0.0 0.0 0.0 \n"),
      "actions.txt格式不正确（第3行：第1个记录不完整，应有1个记录）\n");
  out_.clear();
  EXPECT_EQ(actions_of("1\n a 0 0  0\n b 0 0  0\n"), "    [\"a\", 0, 0],\n");
  EXPECT_EQ(out_,
            "正在载入actions.txt............注意：actions.txt的记录数是1，"
            "第3行起余下的4个词没有转换\n");
}

}  // namespace
