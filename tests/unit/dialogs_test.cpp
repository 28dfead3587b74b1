// Unit tests of conversation.txt and the names of dialog states.

#include <map>
#include <string>

#include <gtest/gtest.h>

#include "converters/layout.h"
#include "converters/store.h"
#include "base/console.h"
#include "base/fatal_error.h"
#include "mod_folder_test.h"
#include "tables/operand_kinds.h"
#include "tables/tables.h"

namespace {

class DialogsTest : public ModFolderTest {
 protected:
  static void write_conversation(const std::string& content) {
    write_file("conversation.txt", content);
  }

  // The message of the fatal error that loading `content` ends with, or
  // "no error".
  std::string loading_error(const std::string& content) {
    write_conversation(content);
    return load_error([&] { load_dialogs(load_context()); });
  }
};

TEST(FormatDialogPartner, SpellsEveryFlagField) {
  struct Case {
    const char* partner;
    const char* want;
  } cases[] = {
      {"69631", "anyone|plyr"},  // 0xFFF + 0x10000
      {"4095", "anyone"},
      {"7", "7"},
      {"0", "0"},
      {"131075", "party_tpl|3"},  // 0x20000 + 3
      {"16383",  // 0xFFF + 0x3000
       "anyone|repeat_for_factions|repeat_for_parties|repeat_for_troops"},
      {"24575",  // 0xFFF + 0x5000
       "anyone|repeat_for_factions|repeat_for_100|repeat_for_1000"},
      {"856063",  // 0xFFF + 0x10000 + 0x40000 + 0x80000
       "anyone|plyr|auto_proceed|multi_line"},
      {"5246975", "anyone|other(5)"},  // 0xFFF + (5 << 20)
      {"-1",
       "party_tpl|anyone|repeat_for_factions|repeat_for_parties|"
       "repeat_for_troops|repeat_for_100|repeat_for_1000|plyr|auto_proceed|"
       "multi_line|other(4095)"},
      {"4294971391", "anyone"},  // only the low 32 bits count
      {"12x", "12"},             // digits up to the first other byte
      {"__import__('os')", "0"},  // never anything but flag names and numbers
  };
  for (const Case& c : cases) {
    EXPECT_EQ(format_dialog_partner(c.partner), c.want) << c.partner;
  }
}

// Mode 3: the repeat value is one name, the troop an ID constant where one
// names it (a party template's after party_tpl), and what no name covers one
// hex number, so that every spelling evaluates to the field's value.
TEST(AppendDialogPartnerNames, SpellsTheFieldByTheHeadersNames) {
  ModuleIds ids;
  ids.by_tag[kTroopTag] = id_constants("trp_", {"player", "ramun"});
  ids.by_tag[kPartyTemplateTag] = id_constants("pt_", {"none", "looters"});
  struct Case {
    const char* partner;
    const char* want;
  } cases[] = {
      {"81919", "anyone|plyr|repeat_for_troops"},  // 0xFFF + 0x10000 + 0x3000
      {"24575", "anyone|repeat_for_1000"},         // 0xFFF + 0x5000
      {"65537", "trp_ramun|plyr"},
      {"0", "trp_player"},
      {"2", "2"},  // beyond the troops
      {"393217", "party_tpl|pt_looters|auto_proceed"},  // 0x60001
      {"131074", "party_tpl|2"},  // beyond the party templates
      {"1052671", "anyone|other(1)"},  // 0xFFF + (1 << 20)
      {"856063", "anyone|plyr|auto_proceed|multi_line"},
      {"36863", "anyone|0x8000"},  // bit 15 has no name
      {"4294971391", "anyone|0x100000000"},
      {"-1", "-1"},
  };
  for (const Case& c : cases) {
    std::string out;
    append_dialog_partner_names(out, c.partner, &ids);
    EXPECT_EQ(out, c.want) << c.partner;
  }
  // Without the ID files the troops stay numbers.
  std::string out;
  append_dialog_partner_names(out, "65537", nullptr);
  EXPECT_EQ(out, "1|plyr");
}

TEST_F(DialogsTest, NamesStatesFromIdentifiersAndKeepsTheFirstName) {
  write_conversation(
      "dialogsfile version 2\n"
      "8\n"
      "dlga_start:close_window 0 0 0 a 1 0 NO_VOICEOVER\n"
      "dlga_begin:finish 0 0 0 b 1 0 NO_VOICEOVER\n"  // renames nothing
      "dlga_x:y:z 0 2 0 c 3 0 NO_VOICEOVER\n"
      "abc:def 0 4 0 d 5 0 NO_VOICEOVER\n"
      "no_colon 0 6 0 e 7 0 NO_VOICEOVER\n"
      "no_colon_again 0 0 0 f 8 0 NO_VOICEOVER\n"  // 0 keeps "start"
      "dlga_lonely: 0 9 0 g 10 0 NO_VOICEOVER\n"
      "dlga_: 0 11 0 h 12 0 NO_VOICEOVER\n");
  const DialogTable dialogs = load_dialogs(load_context());
  std::map<int32_t, std::string> want = {
      {0, "start"},
      {1, "close_window"},
      {2, "x"},
      {3, "y"},
      {4, "abc"},
      {5, "def"},
      {6, "illegal_txt_defined_state0"},
      {7, "illegal_txt_defined_state1"},
      {8, "illegal_txt_defined_state3"},
      {9, "lonely"},
      {10, "illegal_txt_defined_state4"},
      {11, "illegal_txt_defined_state5"},
      {12, "illegal_txt_defined_state6"},
  };
  EXPECT_EQ(dialogs.state_names, want);
  EXPECT_EQ(dialogs.made_up_state_counter, 7);
  EXPECT_EQ(dialogs.lines.size(), 8u);
}

// The lines are read as the game reads them: a line that ends early takes
// its fields from the next one, and the errors say what was expected.
TEST_F(DialogsTest, LinesThatTheGameCannotReadAreFormatErrors) {
  const std::string head = "dialogsfile version 2\n2\n";
  const std::string line = "dlga_a:b 0 0 0 t 1 0 NO_VOICEOVER\n";
  struct Case {
    std::string content;
    const char* error;
  } cases[] = {
      {head + line + "dlga_a:b 0 0 0 t 1 0\n",
       "conversation.txt格式不正确（第4行：第2个记录不完整，应有2个记录）\n"},
      {head + line + "\ndlga_a:b 0 0 1 31 2 5\n",
       "conversation.txt格式不正确（第5行：第2个记录不完整，应有2个记录）\n"},
      // The next line's id is the voice-over, and its text a block count.
      {head + "dlga_a:b 0 0 0 t 1 0\n" + line,
       "conversation.txt格式不正确（第4行：应为整数，读到“t”）\n"},
      {head + "dlga_a:b __import__('os') 0 0 t 1 0 NO_VOICEOVER\n",
       "conversation.txt格式不正确（第3行：应为整数，读到“__import__('os')”）\n"},
      {head + "dlga_a:b 0 0 -1 t 1 0 NO_VOICEOVER\n",
       "conversation.txt格式不正确（第3行：应为非负整数，读到“-1”）\n"},
      // Any first line is the header; the count must follow.
      {"h1\nh2\n" + line,
       "conversation.txt格式不正确（第2行：应为非负整数，读到“h2”）\n"},
      {"only one line\n",
       "conversation.txt格式不正确（第1行：应为非负整数，读到文件结尾）\n"},
      {"dialogsfile version 1\n0\n",
       "错误：conversation.txt是不支持的格式版本（dialogsfile version 1）\n"},
      {"my own dialogs\n1\n" + line, "no error"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(loading_error(c.content), c.error) << c.content;
  }
}

// The readable mode's list of states is read by its lines: the build writes
// each name on a line of its own as the source spells it, blanks included.
// A byte-order mark and CR LF are no part of the names.
TEST_F(DialogsTest, StateListIsReadByItsLines) {
  mode_ = RunMode::kReadable;
  write_conversation(
      "dialogsfile version 2\n2\n"
      "dlga_start:close_window 0 0 0 a 1 0 NO_VOICEOVER\n"
      "dlga_close_window:x 0 1 0 b 2 0 NO_VOICEOVER\n");
  write_file("dialog_states.txt",
             "\xEF\xBB\xBFstart\r\nclose the window\r\nsay \"x\"\r\n");
  const DialogTable dialogs = load_dialogs(load_context());
  const std::map<int32_t, std::string> want = {
      {0, "start"}, {1, "close the window"}, {2, "say \\\"x\\\""}};
  EXPECT_EQ(dialogs.state_names, want);
}

TEST_F(DialogsTest, EndStateWithoutNameIsReportedAndLeftOut) {
  DialogTable dialogs;
  dialogs.state_names.emplace(3, "s");
  dialogs.lines.push_back({.partner = "69631",
                           .start_state = "3",
                           .conditions = {},
                           .text = "t",
                           .end_state = "4",
                           .consequences = {},
                           .voice_over = "NO_VOICEOVER",
                           .partner_expression = {},
                           .start_state_name = {},
                           .end_state_name = {}});
  resolve_dialogs(dialogs, resolve_context());
  EXPECT_EQ(out_, "ERROR: 发现没有output token --anyone|plyr 3\n");
  std::string written;
  write_dialog_line(dialogs.lines[0], WriteContext{}, written);
  EXPECT_EQ(written, "[anyone|plyr,\"s\",\n\t[],\n    \"t\",\n\t[]]");
}

}  // namespace
