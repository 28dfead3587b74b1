#ifndef MSREVERSE_STATEMENTS_STATEMENTS_H_
#define MSREVERSE_STATEMENTS_STATEMENTS_H_

#include <cstdint>
#include <span>
#include <string>
#include <vector>

// The statement codec: reading a compiled statement block, spelling its
// operations and operands as the Python sources need them, and writing it
// as an indented list.

// One statement: token 0 is the operation, the rest are its operands. As
// loaded the tokens are the number texts of the file; `resolve_statement`
// replaces each by its source spelling, exactly once.
struct Statement {
  std::vector<std::string> tokens;
};

// A block: the declared statement count and the statements present, which
// may be fewer than `count` when the block's tokens ran out early.
struct StatementBlock {
  int32_t count = 0;
  std::vector<Statement> statements;
};

// What `read_block` returns for a block that cannot be read.
constexpr int32_t kMalformedBlock = -1;

// Reads a block from `tokens`, whose first element is the statement count
// and whose further elements may run past the block. `block` must be empty.
// Returns the number of tokens the block occupies, counted from the first;
// a result greater than tokens.size() means that no field follows the block.
// Returns kMalformedBlock, leaving `block` partly filled, when the list is
// empty, the count is negative, or the block ends inside a statement
// (an operand count or operand missing, or an operand count below 0).
// Never reads past the end of `tokens`.
int32_t read_block(std::span<const std::string> tokens, StatementBlock* block);

// Replaces every token of `statement` by its spelling. Reads the run mode
// and the string, troop, mission template, menu and script tables of the
// module store, and in the readable mode the name lists of
// tables/readable_names.h. Prints the undefined-opcode report for an
// unknown operation and the out-of-range report (with a key wait) for a
// reference beyond its table, and goes on.
void resolve_statement(Statement& statement);

// Resolves the statements of `block` in order, for `count` statements but
// never past the statements present.
void resolve_block(StatementBlock& block);

// Appends the text of a resolved block to `out`: a line end, a tab and "[",
// then one parenthesised statement per line, indented by the try nesting,
// then a tab and "]". Nothing follows the closing bracket.
void write_block(const StatementBlock& block, std::string& out);

#endif  // MSREVERSE_STATEMENTS_STATEMENTS_H_
