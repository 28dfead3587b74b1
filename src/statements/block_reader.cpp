#include "statements/statements.h"

#include "base/text.h"

int32_t read_block(std::span<const std::string_view> tokens,
                   StatementBlock* block) {
  const int64_t size = static_cast<int64_t>(tokens.size());
  if (size == 0) return kMalformedBlock;
  block->count = parse_int32(tokens[0]);
  // A negative count is never reached by the number of statements read, so
  // the whole rest of the line would be taken as statements; such a block
  // does not come from a compiler and is refused.
  if (block->count < 0) return kMalformedBlock;
  if (block->count == 0) return 1;

  // The statements are found first, so that the block's text and offsets
  // are allocated once, at their final size.
  int64_t position = 1;
  int64_t operand_count = 0;
  int32_t read = 0;
  size_t text_size = 0;
  size_t token_count = 0;
  bool complete = false;
  while (position < size) {
    if (position + 1 >= size) return kMalformedBlock;
    operand_count = parse_int32(tokens[position + 1]);
    // A negative operand count would not move the position forward.
    if (operand_count < 0) return kMalformedBlock;
    const int64_t last_operand = position + 1 + operand_count;
    if (last_operand >= size) return kMalformedBlock;
    text_size += tokens[position].size();
    for (int64_t i = position + 2; i <= last_operand; ++i) {
      text_size += tokens[i].size();
    }
    token_count += static_cast<size_t>(operand_count) + 1;
    ++read;
    if (read == block->count) {
      complete = true;
      break;
    }
    position += operand_count + 2;
  }
  if (text_size > kMaxBlockText) return kMalformedBlock;

  block->text.reserve(text_size);
  block->token_ends.reserve(token_count);
  block->statement_ends.reserve(static_cast<size_t>(read));
  int64_t at = 1;
  for (int32_t s = 0; s < read; ++s) {
    const int64_t operands = parse_int32(tokens[at + 1]);
    block->add_token(tokens[at]);
    for (int64_t i = at + 2; i <= at + 1 + operands; ++i) {
      block->add_token(tokens[i]);
    }
    block->end_statement();
    at += operands + 2;
  }
  if (complete) return static_cast<int32_t>(position + operand_count + 2);
  // The tokens ran out at a statement boundary before `count` statements
  // were read. The result lies beyond the list, so no field follows.
  if (read == 0) return 3;
  return static_cast<int32_t>(position + operand_count + 2);
}
