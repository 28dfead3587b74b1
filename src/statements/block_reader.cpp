#include "statements/statements.h"

#include "driver/text.h"

int32_t read_block(std::span<const std::string> tokens, StatementBlock* block) {
  const int64_t size = static_cast<int64_t>(tokens.size());
  if (size == 0) return kMalformedBlock;
  block->count = parse_int32(tokens[0]);
  // A negative count is never reached by the number of statements read, so
  // the whole rest of the line would be taken as statements; such a block
  // does not come from a compiler and is refused.
  if (block->count < 0) return kMalformedBlock;
  if (block->count == 0) return 1;

  int64_t position = 1;
  int64_t operand_count = 0;
  int32_t read = 0;
  bool any_read = false;
  while (position < size) {
    if (position + 1 >= size) return kMalformedBlock;
    operand_count = parse_int32(tokens[position + 1]);
    // A negative operand count would not move the position forward.
    if (operand_count < 0) return kMalformedBlock;
    const int64_t last_operand = position + 1 + operand_count;
    if (last_operand >= size) return kMalformedBlock;

    Statement& statement = block->statements.emplace_back();
    statement.tokens.reserve(static_cast<size_t>(operand_count) + 1);
    statement.tokens.push_back(tokens[position]);
    for (int64_t i = position + 2; i <= last_operand; ++i) {
      statement.tokens.push_back(tokens[i]);
    }
    any_read = true;
    if (++read == block->count) {
      return static_cast<int32_t>(position + operand_count + 2);
    }
    position += operand_count + 2;
  }
  // The tokens ran out at a statement boundary before `count` statements
  // were read. The result lies beyond the list, so no field follows.
  if (!any_read) return 3;
  return static_cast<int32_t>(position + operand_count + 2);
}
