// Unit tests of statement blocks: reading, spelling, writing.

#include <algorithm>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "base/console.h"
#include "base/fatal_error.h"
#include "base/text.h"
#include "base/tokens.h"
#include "driver/driver.h"
#include "error_of.h"
#include "mod_folder_test.h"
#include "statements/statements.h"
#include "tables/header_names.h"
#include "tables/tables.h"

namespace {

using Tokens = std::vector<std::string>;

Tokens tokens_of(const Statement& statement) {
  Tokens tokens;
  for (size_t i = 0; i < statement.size(); ++i) {
    tokens.emplace_back(statement.token(i));
  }
  return tokens;
}

std::vector<Tokens> tokens_of(const StatementBlock& block) {
  std::vector<Tokens> all;
  for (size_t i = 0; i < block.statement_count(); ++i) {
    all.push_back(tokens_of(block.statement(i)));
  }
  return all;
}

// The spellings of a spelled statement: its text apart at the commas that
// stand outside quoted texts.
Tokens spellings_of(const Statement& statement) {
  Tokens spellings(1);
  bool quoted = false;
  for (size_t i = 0; i < statement.text.size(); ++i) {
    const char c = statement.text[i];
    if (c == ',' && !quoted) {
      spellings.emplace_back();
      continue;
    }
    spellings.back().push_back(c);
    if (quoted && c == '\\' && i + 1 < statement.text.size()) {
      spellings.back().push_back(statement.text[++i]);
    } else if (c == '"') {
      quoted = !quoted;
    }
  }
  return spellings;
}

std::vector<Tokens> spellings_of(const StatementBlock& block) {
  std::vector<Tokens> all;
  for (size_t i = 0; i < block.statement_count(); ++i) {
    all.push_back(spellings_of(block.statement(i)));
  }
  return all;
}

// A block as resolve_block leaves it: each statement its spellings joined
// by commas.
StatementBlock spelled_block_of(int32_t count,
                                const std::vector<Tokens>& statements) {
  StatementBlock block;
  block.count = count;
  for (const Tokens& spellings : statements) {
    std::string text;
    for (size_t i = 0; i < spellings.size(); ++i) {
      if (i > 0) text.push_back(',');
      text.append(spellings[i]);
    }
    block.add_token(text);
    block.end_statement();
  }
  return block;
}

void add_statement(const Tokens& tokens, StatementBlock* block) {
  for (const std::string& token : tokens) block->add_token(token);
  block->end_statement();
}

StatementBlock block_of(int32_t count, const std::vector<Tokens>& statements) {
  StatementBlock block;
  block.count = count;
  for (const Tokens& tokens : statements) add_statement(tokens, &block);
  return block;
}

// The block reader takes views, as the loaders split their lines. Gives -1
// for a malformed block.
int64_t read_tokens(const Tokens& tokens, StatementBlock* block) {
  std::vector<std::string_view> views(tokens.begin(), tokens.end());
  std::optional<size_t> used = take_block(views, block);
  return used ? static_cast<int64_t>(*used) : -1;
}

// ---- take_block ----

TEST(TakeBlock, ReadsStatementsAndCountsTheirTokens) {
  struct Case {
    Tokens tokens;
    int64_t want_result;
    int32_t want_count;
    std::vector<Tokens> want_statements;
  } cases[] = {
      {{"2", "4", "0", "3", "0"}, 5, 2, {{"4"}, {"3"}}},
      {{"1", "31", "2", "5", "7", "x"}, 5, 1, {{"31", "5", "7"}}},
      {{"0", "9"}, 1, 0, {}},
      {{"0"}, 1, 0, {}},
      // The tokens run out at a statement boundary: the block is shorter
      // than its count and takes every token.
      {{"3", "4", "0"}, 3, 3, {{"4"}}},
      {{"5"}, 1, 5, {}},
      {{"3", "4", "1", "7", "3", "0"}, 6, 3, {{"4", "7"}, {"3"}}},
      // An operand count that is not a number converts to 0.
      {{"1", "4", "word", "tail"}, 3, 1, {{"4"}}},
      // Numbers convert by the C library's rule.
      {{" 2abc", "4", "1x", "5", "3", "0"}, 6, 2, {{"4", "5"}, {"3"}}},
      // Tokens are kept exactly as read.
      {{"1", "007", "1", "-0"}, 4, 1, {{"007", "-0"}}},
  };
  for (const Case& c : cases) {
    StatementBlock block;
    EXPECT_EQ(read_tokens(c.tokens, &block), c.want_result) << c.tokens[0];
    EXPECT_EQ(block.count, c.want_count);
    EXPECT_EQ(tokens_of(block), c.want_statements);
  }
}

TEST(TakeBlock, RefusesABlockThatEndsInsideAStatementOrCannotEnd) {
  // Each list ends where its block breaks off, so that a read past the end
  // shows up in the sanitizer build.
  const Tokens cases[] = {
      {},                                  // no count at all
      {"1", "31", "2", "7"},               // second operand missing
      {"1", "31"},                         // operand count missing
      {"2", "4", "0", "31", "1"},          // a later statement cut short
      {"1", "4", "2147483647", "1"},       // a huge operand count
      {"-1", "4", "0", "3", "0"},          // a negative count
      {"1", "4", "-2", "3", "0"},          // a negative operand count
      {"2", "4", "-1", "3", "0"},
  };
  for (const Tokens& tokens : cases) {
    StatementBlock block;
    EXPECT_EQ(read_tokens(tokens, &block), -1)
        << (tokens.empty() ? "(empty)" : tokens[0] + " " + tokens.back());
  }
}

// ---- read_block ----

TextFile file_of(std::string content) {
  TextFile file;
  file.name = "x.txt";
  file.content = std::move(content);
  return file;
}

TEST(ReadBlock, ReadsExactlyItsStatementsOverAnyLayoutAsPrintedNumbers) {
  struct Case {
    const char* content;
    int32_t want_count;
    std::vector<Tokens> want_statements;
    const char* next;  // the token after the block
  } cases[] = {
      {"0 tail", 0, {}, "tail"},
      {" 2 4 0 31 2 144115188075855877 -7 tail", 2,
       {{"4"}, {"31", "144115188075855877", "-7"}}, "tail"},
      // Split over lines, tabs and CR LF; other spellings of a number are
      // kept as "%d" prints them.
      {"+2\r\n\t04 \n\n 0\n31 +2 007 -0 tail", 2,
       {{"4"}, {"31", "7", "0"}}, "tail"},
      {"1 4 0\n1 4 0", 1, {{"4"}}, "1"},
  };
  for (const Case& c : cases) {
    TextFile file = file_of(c.content);
    TokenReader reader = token_reader(file);
    StatementBlock block;
    read_block(reader, &block);
    EXPECT_EQ(block.count, c.want_count) << c.content;
    EXPECT_EQ(tokens_of(block), c.want_statements) << c.content;
    EXPECT_EQ(read_token(reader), c.next) << c.content;
  }
}

TEST(ReadBlock, RefusesNegativeCountsOtherTokensAndAnEarlyEnd) {
  set_language(Language::kChinese);
  struct Case {
    const char* content;
    bool in_record;  // read as record 2 of 3
    const char* error;
  } cases[] = {
      {"-1 4 0", false, "x.txt格式不正确（第1行：应为非负整数，读到“-1”）\n"},
      {"1 4\n-2 3 0", false,
       "x.txt格式不正确（第2行：应为非负整数，读到“-2”）\n"},
      {"2147483648 4 0", false,
       "x.txt格式不正确（第1行：应为非负整数，读到“2147483648”）\n"},
      {"1 31 2 0x5 7", false,
       "x.txt格式不正确（第1行：应为整数，读到“0x5”）\n"},
      // A count that is no number is refused as no whole number.
      {"1 31 two 5 7", false,
       "x.txt格式不正确（第1行：应为整数，读到“two”）\n"},
      // The count is beyond what follows: the next record's name is read as
      // an operation.
      {"3 4 0\n3 0\nnext_script -1\n 0", false,
       "x.txt格式不正确（第3行：应为整数，读到“next_script”）\n"},
      // Cut by the end of the file: outside a counted record, and inside.
      {"2 4 0\n31", false,
       "x.txt格式不正确（第2行：应为非负整数，读到文件结尾）\n"},
      {"", false, "x.txt格式不正确（第1行：应为非负整数，读到文件结尾）\n"},
      {"1 31 2\n7", true,
       "x.txt格式不正确（第2行：第2个记录不完整，应有3个记录）\n"},
      {"\n2 4 0 \n\n", true,
       "x.txt格式不正确（第2行：第2个记录不完整，应有3个记录）\n"},
  };
  for (const Case& c : cases) {
    TextFile file = file_of(c.content);
    TokenReader reader = token_reader(file);
    if (c.in_record) {
      reader.record = 2;
      reader.record_count = 3;
    }
    StatementBlock block;
    EXPECT_EQ(error_of([&] { read_block(reader, &block); }), c.error)
        << c.content;
  }
}

// ---- resolve_statement ----

class ResolveTest : public ModFolderTest {
 protected:
  Tokens resolved(const Tokens& tokens) {
    StatementBlock block = block_of(1, {tokens});
    StatementBlock spelled;
    resolve_statement(block.statement(0), resolve_context(), &spelled);
    return spellings_of(spelled.statement(0));
  }

  // The spelling of one operand of a statement "eq" (code 31).
  std::string operand(std::string token) {
    return resolved({"31", std::move(token)}).at(1);
  }
};

TEST_F(ResolveTest, SpellsOperationsWithTheirFlagPrefixes) {
  struct Case {
    const char* token;
    const char* want;
  } cases[] = {
      {"31", "eq"},
      {"1073741854", "this_or_next|ge"},
      {"2147483679", "neg|eq"},
      {"3221225505", "neg|this_or_next|is_between"},
      {"4", "try_begin"},
      {"2147483652", "neg|try_begin"},
      // Only the low 32 bits count.
      {"4294967327", "eq"},
      {"16", "try_for_prop_instances"},
      {"2767", "face_keys_set_morph_key"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(resolved({c.token}), Tokens{c.want}) << c.token;
  }
  EXPECT_EQ(out_, "");
  // Mode 3 compiles what it writes: a code beyond 32 bits, which no name
  // gives back, keeps its number.
  mode_ = RunMode::kReadable;
  EXPECT_EQ(resolved({"4294967327"}), Tokens{"4294967327"});
  EXPECT_EQ(resolved({"-2147483617"}), Tokens{"-2147483617"});
  // and writes the operations header's aliases of negated comparisons.
  const struct {
    const char* token;
    const char* want;
  } readable[] = {
      {"2147483679", "neq"},                  // neg|eq
      {"2147483678", "lt"},                   // neg|ge
      {"2147483680", "le"},                   // neg|gt
      {"3221225502", "this_or_next|lt"},      // neg|this_or_next|ge
      {"3221225505", "neg|this_or_next|is_between"},
      {"1073741854", "this_or_next|ge"},
  };
  for (const auto& c : readable) {
    EXPECT_EQ(resolved({c.token}), Tokens{c.want}) << c.token;
  }
}

// The place of `header` among header_files().
size_t header_place(std::string_view header) {
  const std::span<const std::string_view> files = header_files();
  return static_cast<size_t>(std::find(files.begin(), files.end(), header) -
                             files.begin());
}

TEST_F(ResolveTest, SpellsPlainOperandsByTheirRolesInTheReadableModeOnly) {
  struct Case {
    Tokens tokens;
    Tokens compilable;
    Tokens readable;
  } cases[] = {
      {{"2320", "1", "2"},
       {"str_store_string", "1", "2"},
       {"str_store_string", "s1", "s2"}},
      {{"726", "72057594037927936", "3"},
       {"position_get_x", "reg0", "3"},
       {"position_get_x", "reg0", "pos3"}},
      // A tagged operand keeps its tag's spelling.
      {{"726", "72057594037927936", "72057594037927937"},
       {"position_get_x", "reg0", "reg1"},
       {"position_get_x", "reg0", "reg1"}},
      {{"910", "72057594037927938", "1", "65552"},
       {"create_text_overlay", "reg2", "1", "65552"},
       {"create_text_overlay", "reg2", "s1",
        "tf_center_justify|tf_with_outline"}},
      // -1, a register beyond the headers' and a flag family's 0 stay.
      {{"1106", "-1"}, {"display_message", "-1"}, {"display_message", "-1"}},
      {{"2320", "68", "0"},
       {"str_store_string", "68", "0"},
       {"str_store_string", "68", "s0"}},
      {{"910", "72057594037927938", "1", "0"},
       {"create_text_overlay", "reg2", "1", "0"},
       {"create_text_overlay", "reg2", "s1", "0"}},
      {{"70", "30583"}, {"key_is_down", "30583"}, {"key_is_down", "30583"}},
  };
  for (const Case& c : cases) {
    mode_ = RunMode::kCompilable;
    EXPECT_EQ(resolved(c.tokens), c.compilable) << c.tokens[0];
    mode_ = RunMode::kReadable;
    EXPECT_EQ(resolved(c.tokens), c.readable) << c.tokens[0];
  }
  // Mode 3 collects the headers of the names it writes, and only those.
  UsedHeaders headers;
  ResolveContext context = resolve_context();
  context.headers = &headers;
  for (const Case& c : cases) {
    StatementBlock block = block_of(1, {c.tokens});
    StatementBlock spelled;
    resolve_statement(block.statement(0), context, &spelled);
  }
  EXPECT_TRUE(headers.has(header_place("header_common")));
  EXPECT_TRUE(headers.has(header_place("header_presentations")));
  EXPECT_FALSE(headers.has(header_place("header_triggers")));
  EXPECT_FALSE(headers.has(header_place("header_operations")));
  StatementBlock block = block_of(1, {{"2147483678", "1", "2"}});
  StatementBlock spelled;
  resolve_statement(block.statement(0), context, &spelled);
  EXPECT_TRUE(headers.has(header_place("header_operations")));
}

TEST_F(ResolveTest, ReportsAnUndefinedOperationAndKeepsItsNumber) {
  EXPECT_EQ(resolved({"0", "5"}), (Tokens{"0", "5"}));
  EXPECT_EQ(resolved({"2"}), Tokens{"2"});
  EXPECT_EQ(resolved({"2147485052"}), Tokens{"2147485052"});  // neg|2404
  EXPECT_EQ(resolved({"word"}), Tokens{"0"});
  EXPECT_EQ(resolved({"-5"}), Tokens{"-5"});
  EXPECT_EQ(out_,
            "ERROR: 未定义的OPCODE!    opcode:0"
            "ERROR: 未定义的OPCODE!    opcode:2"
            "ERROR: 未定义的OPCODE!    opcode:2147485052"
            "ERROR: 未定义的OPCODE!    opcode:0"
            "ERROR: 未定义的OPCODE!    opcode:-5");
  EXPECT_EQ(err_, "");
}

TEST_F(ResolveTest, SpellsEveryOperandKind) {
  const int64_t k = int64_t{1} << 56;
  struct Case {
    int64_t value;
    const char* want;
  } cases[] = {
      {0, "0"},
      {7, "7"},
      {-1, "-1"},
      {INT64_MIN, "-9223372036854775808"},
      {1 * k, "reg0"},
      {1 * k + 12, "reg12"},
      // The headers name reg0 to reg63 and reg65 only.
      {1 * k + 63, "reg63"},
      {1 * k + 64, "72057594037928000"},
      {1 * k + 65, "reg65"},
      {1 * k + 66, "72057594037928002"},
      {1 * k + k - 1, "144115188075855871"},
      {2 * k + 5, "VAR+5"},
      {4 * k + 3, "ITEM+3"},
      {5 * k + 9, "TROOP+9"},
      {6 * k + 1, "FACTION+1"},
      {7 * k + 2, "QUEST+2"},
      {8 * k + 3, "PARTY_TPL+3"},
      {9 * k + 4, "PARTY+4"},
      {10 * k + 5, "SCENE+5"},
      {14 * k + 6, "PARTICLE_SYS+6"},
      {15 * k + 7, "SCENE_PROP+7"},
      {16 * k + 8, "SOUND+8"},
      {17 * k + 3, "\":local_3\""},
      {18 * k + 9, "MICON+9"},
      {19 * k + 10, "SKILL+10"},
      {20 * k + 11, "MESH+11"},
      {21 * k + 12, "PRESENTATION+12"},
      {22 * k + 13, "QSTR+13"},
      {23 * k + 14, "MUSIC+14"},
      {24 * k + 15, "TABLEAU+15"},
      {25 * k + 16, "ACTION+16"},
      {26 * k + 17, "END_UNRECOGNIZED+17"},
      {27 * k, "1945555039024054272"},
      {30 * k + 1, "2161727821137838081"},
      {127 * k + 1, "9151314442816847873"},
      // Bit 55 is the sign of the value proper.
      {2 * k + (int64_t{1} << 55), "VAR+-36028797018963968"},
      {2 * k + k - 1, "VAR+-1"},
      {17 * k + k - 2, "\":local_-2\""},
  };
  for (const Case& c : cases) {
    std::string token = std::to_string(c.value);
    EXPECT_EQ(operand(token), c.want) << token;
  }
  // Numbers are read by the C library's rule and written back plainly.
  EXPECT_EQ(operand("007"), "7");
  EXPECT_EQ(operand("+12x"), "12");
  EXPECT_EQ(operand("word"), "0");
  EXPECT_EQ(operand("99999999999999999999"), "9223372036854775807");
  EXPECT_EQ(operand("__import__('os')"), "0");
  EXPECT_EQ(out_, "");
  EXPECT_EQ(err_, "");
}

TEST_F(ResolveTest, SpellsReferencesAsQuotedIdentifiers) {
  ModuleStore store;
  store.strings.push_back({"hello", "text"});
  store.strings.push_back({"bye", ""});
  store.scripts.push_back({"game_start", {}});
  store.scripts.push_back({"game_start", {}});
  MissionTemplateRecord mission;
  mission.id = "mst_town";
  mission.name = "town";
  store.mission_templates.push_back(mission);
  MenuRecord menu;
  menu.id = "start_game";
  store.menus.push_back(menu);
  TroopRecord troop;
  troop.id = "player";
  store.troops.troops.push_back(troop);
  // Identifiers hold normalised bytes; the literal stays well formed even
  // when the id ends in a lone backslash.
  store.strings.push_back({"a\\\"b\\", ""});
  add_store_names(store, &names_);

  const int64_t k = int64_t{1} << 56;
  EXPECT_EQ(operand(std::to_string(3 * k)), "\"str_hello\"");
  EXPECT_EQ(operand(std::to_string(3 * k + 1)), "\"str_bye\"");
  EXPECT_EQ(operand(std::to_string(3 * k + 2)), "\"str_a\\\"b\\\\\"");
  EXPECT_EQ(operand(std::to_string(13 * k + 1)), "\"script_game_start\"");
  EXPECT_EQ(operand(std::to_string(11 * k)), "\"mt_town\"");
  EXPECT_EQ(operand(std::to_string(12 * k)), "\"mnu_start_game\"");
  // The index is the low 32 bits of the operand.
  EXPECT_EQ(operand(std::to_string(12 * k + (int64_t{1} << 32))),
            "\"mnu_start_game\"");
  // Troops are quoted only in run modes 1 and 3; beyond the list, mode 3
  // keeps mode 0's spelling without a report.
  EXPECT_EQ(operand(std::to_string(5 * k)), "TROOP+0");
  mode_ = RunMode::kAnnotated;
  EXPECT_EQ(operand(std::to_string(5 * k)), "\"trp_player\"");
  mode_ = RunMode::kMerge;
  EXPECT_EQ(operand(std::to_string(5 * k)), "TROOP+0");
  mode_ = RunMode::kReadable;
  EXPECT_EQ(operand(std::to_string(5 * k)), "\"trp_player\"");
  EXPECT_EQ(operand(std::to_string(5 * k + 1)), "TROOP+1");
  EXPECT_EQ(out_, "");
  EXPECT_EQ(err_, "");
}

TEST_F(ResolveTest, ReportsAReferenceBeyondItsTableAndKeepsTheNumber) {
  names_.by_tag[3].push_back("only");
  const int64_t k = int64_t{1} << 56;
  struct Case {
    RunMode run_mode;
    int64_t value;
    int line;
    const char* index;
  } cases[] = {
      {RunMode::kAnnotated, 5 * k + 0, 586, "0"},
      {RunMode::kCompilable, 3 * k + 1, 610, "1"},
      {RunMode::kCompilable, 11 * k + 2, 614, "2"},
      {RunMode::kCompilable, 12 * k + 0, 618, "0"},
      {RunMode::kCompilable, 13 * k + 4294967295, 622, "4294967295"},
      {RunMode::kCompilable, 3 * k + (int64_t{1} << 55) + 5, 610,
       "-36028797018963963"},
  };
  for (const Case& c : cases) {
    out_.clear();
    err_.clear();
    mode_ = c.run_mode;
    std::string token = std::to_string(c.value);
    EXPECT_EQ(resolved({"31", token, "7"}), (Tokens{"eq", token, "7"}));
    EXPECT_EQ(out_, "Vector越界，字符串或TroopID等某种ID无法找到\n");
    EXPECT_EQ(err_, "invalid vector<T> subscript\n Line:" +
                        std::to_string(c.line) +
                        "\n File:dataprocess\n下标值:" + c.index + "\n");
  }
}

TEST_F(ResolveTest, ResolveBlockWalksCountButNeverPastTheStatements) {
  StatementBlock longer = block_of(5, {{"4"}, {"3"}});
  resolve_block(longer, resolve_context());
  EXPECT_EQ(spellings_of(longer), (std::vector<Tokens>{{"try_begin"},
                                                       {"try_end"}}));
  StatementBlock shorter = block_of(1, {{"4"}, {"3"}});
  resolve_block(shorter, resolve_context());
  EXPECT_EQ(spellings_of(shorter),
            (std::vector<Tokens>{{"try_begin"}, {"3"}}));
  StatementBlock empty = block_of(0, {});
  resolve_block(empty, resolve_context());
  EXPECT_EQ(empty.statement_count(), 0u);
}

// ---- write_block ----

std::string written(const StatementBlock& block) {
  std::string out("x");
  write_block(block, out);
  // What a writer reserves for the block is what it takes.
  EXPECT_EQ(written_size(block), out.size() - 1);
  return out;
}

TEST(WriteBlock, WritesEmptyAndShortBlocks) {
  EXPECT_EQ(written(spelled_block_of(0, {})), "x\n\t[]");
  EXPECT_EQ(written(spelled_block_of(3, {})), "x\n\t[\n\t]");
  EXPECT_EQ(written(spelled_block_of(1, {{"try_end"}})),
            "x\n\t[\n\t\t(try_end),\n\t]");
  EXPECT_EQ(written(spelled_block_of(1, {{"eq", "", "7"}})),
            "x\n\t[\n\t\t(eq,,7),\n\t]");
  // Every statement present is written, whatever the count says.
  EXPECT_EQ(written(spelled_block_of(1, {{"a", "1"}, {"b"}})),
            "x\n\t[\n\t\t(a,1),\n\t\t(b),\n\t]");
}

TEST(WriteBlock, IndentsByTheTryNesting) {
  struct Case {
    std::vector<const char*> operations;
    std::vector<int> want_tabs;  // tabs before "(" of each line
  } cases[] = {
      {{"try_begin", "eq", "else_try", "try_end"}, {2, 3, 2, 2}},
      {{"try_for_range", "try_for_agents", "eq", "try_end", "try_end", "eq"},
       {2, 3, 4, 3, 2, 2}},
      {{"try_for_range_backwards", "try_for_parties", "try_for_players",
        "try_for_prop_instances", "eq"},
       {2, 3, 4, 5, 6}},
      // An unmatched try_end makes the level negative.
      {{"try_end", "eq", "try_begin", "eq", "try_begin", "eq"},
       {2, 2, 2, 2, 2, 3}},
      {{"else_try", "eq"}, {2, 2}},
      // Only the exact names open a level.
      {{"neg|try_begin", "eq", "4", "eq", "try_for_range2", "eq"},
       {2, 2, 2, 2, 2, 2}},
      {{"this_or_next|try_end", "eq"}, {2, 2}},
  };
  for (const Case& c : cases) {
    StatementBlock block;
    block.count = static_cast<int32_t>(c.operations.size());
    // The listing indents by tabs; the plain layout by four blanks a level,
    // the bracket at its depth (here 2) and the statements one level
    // deeper, nested levels as the listing's tabs beyond the two.
    std::string want = "\n\t[\n";
    std::string want_plain = "\n        [\n";
    for (size_t i = 0; i < c.operations.size(); ++i) {
      block.add_token(std::string(c.operations[i]) + ",1");
      block.end_statement();
      const std::string line =
          std::string("(") + c.operations[i] + ",1),\n";
      want.append(static_cast<size_t>(c.want_tabs[i]), '\t').append(line);
      want_plain.append(4 * static_cast<size_t>(c.want_tabs[i] + 1), ' ')
          .append(line);
    }
    want.append("\t]");
    want_plain.append("        ]");
    std::string out;
    write_block(block, out);
    EXPECT_EQ(out, want) << c.operations[0];
    EXPECT_EQ(written_size(block), out.size()) << c.operations[0];
    std::string plain;
    write_block(block, plain, plain_block(2));
    EXPECT_EQ(plain, want_plain) << c.operations[0];
    EXPECT_EQ(written_size(block, plain_block(2)), plain.size())
        << c.operations[0];
  }
  StatementBlock empty;
  std::string out;
  write_block(empty, out, plain_block(1));
  EXPECT_EQ(out, "\n    []");
  EXPECT_EQ(written_size(empty, plain_block(1)), out.size());
}

TEST(WriteBlock, DeepNestingSharesTheDeepestIndentation) {
  StatementBlock block;
  block.count = 100000;
  for (int i = 0; i < block.count; ++i) {
    block.add_token("try_begin");
    block.end_statement();
  }
  std::string out;
  write_block(block, out);
  EXPECT_EQ(written_size(block), out.size());
  // 64 tabs of nesting plus the two of every statement line, at most.
  EXPECT_LT(out.size(), size_t{100000} * (64 + 2 + 13) + 16);
  EXPECT_NE(out.find("\n" + std::string(66, '\t') + "(try_begin)"),
            std::string::npos);
  EXPECT_EQ(out.find(std::string(67, '\t')), std::string::npos);
}

TEST(WriteBlock, StartsEachBlockAtLevelZero) {
  std::string out;
  write_block(spelled_block_of(1, {{"try_begin"}}), out);
  write_block(spelled_block_of(1, {{"eq"}}), out);
  EXPECT_EQ(out, "\n\t[\n\t\t(try_begin),\n\t]\n\t[\n\t\t(eq),\n\t]");
}

}  // namespace
