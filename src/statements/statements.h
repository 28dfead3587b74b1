#ifndef MSREVERSE_STATEMENTS_STATEMENTS_H_
#define MSREVERSE_STATEMENTS_STATEMENTS_H_

// The statement codec: reading a compiled statement block, spelling its
// operations and operands as the Python sources need them, and writing it
// as an indented list.

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/reporter.h"
#include "base/tokens.h"
#include "statements/used_headers.h"
#include "tables/operand_kinds.h"
#include "tables/run_mode.h"

struct StatementBlock;

// A view of one statement of a block: its text. As loaded, the text is the
// statement's tokens, the number texts of the file, apart at single blanks:
// token 0 the operation, the rest its operands (the operand count is not
// kept: it is the number of operands). Spelled by resolve_block, the text is
// the operation's name and the operands' spellings apart at commas, as the
// source writes them. Valid while its block is neither changed nor
// destroyed.
struct Statement {
  std::string_view text;

  // The tokens of a statement as loaded (for a spelled one, size() counts
  // its blank-separated pieces, which means nothing).
  size_t size() const {
    if (text.empty()) return 0;
    return static_cast<size_t>(std::count(text.begin(), text.end(), ' ')) + 1;
  }
  std::string_view token(size_t i) const {
    size_t begin = 0;
    for (size_t k = 0; k < i; ++k) {
      begin = text.find(' ', begin);
      if (begin == std::string_view::npos) return {};
      ++begin;
    }
    const size_t end = text.find(' ', begin);
    return text.substr(begin,
                       end == std::string_view::npos ? end : end - begin);
  }
};

// A block: the declared statement count and the statements present. A block
// keeps all its statements back to back in one text, each statement's end
// its only offset, since a mod holds millions of operands: as loaded the
// tokens of a statement are apart at single blanks, and `resolve_block`
// replaces each statement by its spelled text, exactly once.
struct StatementBlock {
  int32_t count = 0;
  std::string text;                      // every statement, back to back
  std::vector<uint32_t> statement_ends;  // end of each statement in `text`

  size_t statement_count() const { return statement_ends.size(); }
  Statement statement(size_t i) const;

  // Appends `token` to the statement being built, a blank before every one
  // but its first; `end_statement` closes it. The caller keeps `text`
  // within the 4 GiB that the offsets reach.
  void add_token(std::string_view token) {
    if (text.size() > statement_start()) text.push_back(' ');
    text.append(token);
  }
  void end_statement() {
    statement_ends.push_back(static_cast<uint32_t>(text.size()));
  }

 private:
  size_t statement_start() const {
    return statement_ends.empty() ? 0 : statement_ends.back();
  }
};

// The most bytes that the tokens of one block may hold.
constexpr size_t kMaxBlockText = UINT32_MAX;

inline Statement StatementBlock::statement(size_t i) const {
  const size_t begin = i == 0 ? 0 : statement_ends[i - 1];
  return Statement{std::string_view(text).substr(begin,
                                                 statement_ends[i] - begin)};
}

// Takes a block from the front of `tokens`, whose first element is the
// statement count and whose further elements may run past the block.
// `block` must be empty; it copies the tokens it keeps, so `tokens` need not
// outlive it. Returns the number of tokens that the block takes, at most
// tokens.size(): a block whose tokens run out at a statement boundary before
// `count` statements takes them all and keeps the statements present.
// Returns nothing, leaving `block` partly filled, when the list is empty,
// the count is negative, the block ends inside a statement (an operand
// count or operand missing, or an operand count below 0), or its tokens
// pass 4 GiB in all. Never reads past the end of `tokens`.
std::optional<size_t> take_block(std::span<const std::string_view> tokens,
                                 StatementBlock* block);

// Reads a block from `reader`: its statement count, then per statement the
// operation, the operand count and the operands, each a whole number as
// the game reads one (other spellings of a number are kept as "%d" prints
// it). `block` must be empty and holds exactly `count` statements after.
// Throws the file's format error at a token that is no whole number or a
// count below 0, the cut-short error when the file ends inside the block,
// and the block-too-large error past 4 GiB.
void read_block(TokenReader& reader, StatementBlock* block);

// Reads a block, a text token and a block: the conditions, the text and the
// consequences that a dialog line and a menu option hold alike. A dialog
// line has its end state, a whole number, between the text and the
// consequences; it is read into `number_after_text` where that is given.
// `text` views the reader's content; both blocks must be empty. Throws as
// read_block and the field readers of base/tokens.h do.
void read_block_text_block(TokenReader& reader, StatementBlock* conditions,
                           std::string_view* text,
                           std::string* number_after_text,
                           StatementBlock* consequences);

// The names that operands may be spelled by, one list per operand tag:
// entry k names value k. The texts are escaped for a quoted text and must
// outlive the lists. Where `unreachable` holds a flag per entry, a set flag
// means that the name would compile to another record (an earlier record
// holds the same name), so the value is spelled as if it had none (but for
// a quick string, whose text reaches the same text; see resolve_statement).
// Where `literals` holds an entry per name (see spell_names), the resolver
// appends it instead of quoting the name again.
struct OperandNames {
  std::array<std::vector<std::string_view>, kOperandTagCount> by_tag;
  std::array<std::vector<bool>, kOperandTagCount> unreachable;
  std::array<std::vector<std::string>, kOperandTagCount> literals;
};

// Fills the `literals` of every list from its names: each the quoted text
// that spells the name in `mode`, prefix included (mode 3 writes a quick
// string's "_" as blanks). A mod's operands name the same records over and
// over, so each name is quoted once.
void spell_names(OperandNames* names, RunMode mode = RunMode::kCompilable);

// spell_names for the list of one operand tag alone; the lists of two tags
// may be filled on two threads at once.
void spell_names_of_tag(OperandNames* names, size_t tag,
                        RunMode mode = RunMode::kCompilable);

// Sets the `unreachable` flags of every list as the compiler looks names up:
// a global ("$", tag 2) and a quick string ("@", tag 22) by its exact text,
// every other reference ignoring the case of ASCII letters; the first entry
// with a name is the one that the name reaches.
void mark_unreachable_names(OperandNames* names);

// What the Module System's build counts over every statement of a module,
// as the resolver meets them (mode 3): the reads and the assignments of each
// global of the compiled list (tag 2), when each global was first assigned
// and each quick string (tag 22) first used. A "when" is a key that orders
// the blocks as the build takes them: the kind's place in the pass, then
// the order in which the resolver met the statement. Size the vectors to
// the lists; values beyond them count nothing.
//
// It also tallies what the resolver writes otherwise than by name because
// a name would compile to other data: blocks whose locals are written as
// numbers, quick strings whose text an earlier entry holds, and call_script
// operands that gave their script without its tag.
struct BuildCounts {
  static constexpr uint64_t kNever = UINT64_MAX;

  // Blocks of one kind of case: how many, and the first in the build's
  // order (its "when" and the block itself, which stays in the store).
  struct BlockTally {
    int64_t blocks = 0;
    uint64_t first = kNever;
    const StatementBlock* first_block = nullptr;
  };

  std::vector<int64_t> reads;
  std::vector<int64_t> assignments;
  std::vector<uint64_t> first_assignment;
  std::vector<uint64_t> first_use;
  uint64_t sequence = 0;
  // The build numbers the locals of a block in the order of their first
  // assignment by an operation of lhs_operations, and compiles a local that
  // none has assigned yet to -1. Blocks that read a local before then, and
  // blocks that assign their locals in another order than their numbers:
  // their locals are written as numbers.
  BlockTally locals_unassigned;
  BlockTally locals_out_of_order;
  // Quick-string operands that point at a later copy of a text, written
  // as the text, which the build points at the first copy.
  int64_t repeated_quick_strings = 0;
  // call_script operands that give their script as a plain number, written
  // by the script's name, which the build compiles to the tagged reference.
  int64_t untagged_script_calls = 0;

  BuildCounts(size_t globals, size_t quick_strings)
      : reads(globals),
        assignments(globals),
        first_assignment(globals, kNever),
        first_use(quick_strings, kNever) {}
};

// Adds the counts of `part` to `counts`, both sized to the same lists: the
// sums of reads, assignments and tallies, the earliest of each "when" (and
// of each tally's first block). Kinds counted apart merge in any order,
// since every key starts with its kind's pass.
void merge_counts(BuildCounts& counts, const BuildCounts& part);

// What the resolver reads: the run mode, the names, and where it reports.
// In mode 3 it also collects the registers beyond those that the headers
// name into `extra_registers`, which the module that the sources import
// then defines, so that every register is spelled "regN"; it counts
// into `counts` what the build counts, for a kind that takes the places
// `assignment_pass` and `read_pass` in the build's passes (-1: the pass
// skips the kind); and it adds to `headers`, where given, the headers whose
// names it writes (an operation alias, an operand spelled by its role), which
// the kind's source must import. A kind's resolver runs on one thread, so
// each kind has its own set.
struct ResolveContext {
  RunMode mode = RunMode::kCompilable;
  const OperandNames* names = nullptr;
  Reporter* reporter = nullptr;
  std::set<int64_t>* extra_registers = nullptr;
  BuildCounts* counts = nullptr;
  int assignment_pass = -1;
  int read_pass = -1;
  UsedHeaders* headers = nullptr;
};

// Appends the spelling of every token of `statement` to `resolved` as one
// statement: the operation's name with its "neg|" and "this_or_next|"
// prefixes, and each operand as its kind's row in tables/operand_kinds.h
// and the mode say. Mode 3 writes a negated operation that the operations
// header names by its alias ("lt" for neg|ge, keeping "this_or_next|"), a
// plain operand at a position with a role (tables/operand_roles.h) by its
// header name where it has one ("s1", "pos0", "key_escape"), and a quick
// string's text with a blank for each "_", which the build turns back. Reports
// an operation without a name and a reference beyond its table, and goes on
// (both are written as their numbers). In mode 3 a name is written wherever the
// build compiles it back into the operand: a quick string by its text also
// where an earlier entry holds that text, and the script of a call_script by
// its name also where the number lacks the script tag (the build rejects a
// plain number there). `resolved` must not be the block of `statement`.
void resolve_statement(const Statement& statement,
                       const ResolveContext& context,
                       StatementBlock* resolved);

// Replaces the tokens of the statements of `block` by their spellings, in
// order, for `count` statements but never past the statements present;
// statements beyond `count` keep their tokens. In mode 3 the locals of a
// block whose ":local_N" names the build would number otherwise (a local
// read before an operation of lhs_operations assigns it, or locals assigned
// in another order than their numbers) are written as their whole numbers
// instead, and the block is tallied in `context.counts`. Otherwise mode 3
// names a local by what the statement that assigns it tells, where every
// such statement tells the same: ":param_K" for a script's parameter K
// (store_script_param, store_script_param_1 and _2), ":index" for the
// variable of try_for_range and try_for_range_backwards, ":party_no",
// ":agent_no", ":prop_instance_no" and ":player_no" for those of
// try_for_parties, try_for_agents, try_for_prop_instances and
// try_for_players; the second local of a name gets "_2" after it, and so on
// in the order of their numbers; any other local is ":local_N". A local
// that no statement reads has "unused_" after the colon (":unused_N" for
// one without a role), which keeps the build from warning. Each statement
// then holds one token, its spellings joined by commas as the source writes
// them: a mod holds millions of operands, and only write_block reads them
// again. Throws the block-too-large FatalError when the spelled block would
// pass 4 GiB.
void resolve_block(StatementBlock& block, const ResolveContext& context);

// How a block's lines are indented. The listing (modes 0 and 1) indents
// the bracket by one tab and each statement by two, as those sources have
// always been laid out. The plain layout of complete sources indents by
// four blanks a level: the bracket at level `depth`, each statement one
// level deeper.
struct BlockLayout {
  bool plain = false;
  int depth = 0;
};

// The plain layout with the bracket at level `depth`.
constexpr BlockLayout plain_block(int depth) { return {true, depth}; }

// Appends the text of a resolved block to `out`: a line end, the bracket's
// indentation and "[", then one parenthesised statement per line (its
// spelled text), indented further by the try nesting that its operation
// (the text before its first comma) opens or closes, then the bracket's
// indentation and "]". An empty block is the line end, the indentation and
// "[]". Nothing follows the closing bracket.
void write_block(const StatementBlock& block, std::string& out,
                 BlockLayout layout = {});

// The number of bytes that `write_block` appends for `block` in `layout`,
// for reserving a writer's text up front, so that a large source never
// passes through a copy of twice its size as it grows.
size_t written_size(const StatementBlock& block, BlockLayout layout = {});

#endif  // MSREVERSE_STATEMENTS_STATEMENTS_H_
