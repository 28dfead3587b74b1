#include <deque>

#include "base/fatal_error.h"
#include "base/text.h"
#include "statements/statements.h"

std::optional<size_t> take_block(std::span<const std::string_view> tokens,
                                 StatementBlock* block) {
  const size_t size = tokens.size();
  if (size == 0) return std::nullopt;
  block->count = parse_int32(tokens[0]);
  // A negative count is never reached by the number of statements read, so
  // the whole rest of the line would be taken as statements; such a block
  // does not come from a compiler and is refused.
  if (block->count < 0) return std::nullopt;

  // The statements are found first, so that the block's text and offsets
  // are allocated once, at their final size.
  size_t position = 1;  // the operation token of the next statement
  int32_t read = 0;
  size_t text_size = 0;
  size_t token_count = 0;
  while (read < block->count && position < size) {
    if (position + 1 >= size) return std::nullopt;
    const int32_t operand_count = parse_int32(tokens[position + 1]);
    // A negative operand count would not move the position forward.
    if (operand_count < 0) return std::nullopt;
    const size_t last_operand =
        position + 1 + static_cast<size_t>(operand_count);
    if (last_operand >= size) return std::nullopt;
    text_size += tokens[position].size();
    for (size_t i = position + 2; i <= last_operand; ++i) {
      text_size += tokens[i].size();
    }
    token_count += static_cast<size_t>(operand_count) + 1;
    ++read;
    position = last_operand + 1;
  }
  if (text_size > kMaxBlockText) return std::nullopt;

  block->text.reserve(text_size);
  block->token_ends.reserve(token_count);
  block->statement_ends.reserve(static_cast<size_t>(read));
  size_t at = 1;
  for (int32_t s = 0; s < read; ++s) {
    const size_t operands = static_cast<size_t>(parse_int32(tokens[at + 1]));
    block->add_token(tokens[at]);
    for (size_t i = at + 2; i <= at + 1 + operands; ++i) {
      block->add_token(tokens[i]);
    }
    block->end_statement();
    at += operands + 2;
  }
  return position;
}

namespace {

// Whether `token` is a whole number as "%d" prints it, the spelling of every
// compiler, so that it is kept without a copy.
bool is_printed_integer(std::string_view token) {
  size_t i = token.starts_with('-') ? 1 : 0;
  if (i == token.size() || (token[i] == '0' && token.size() > i + 1)) {
    return false;
  }
  if (token[i] == '0') return i == 0;
  for (; i < token.size(); ++i) {
    if (token[i] < '0' || token[i] > '9') return false;
  }
  return true;
}

// The tokens of one block as the reader meets them, each in its "%d"
// spelling: views into the file, or into `respelled` for the few tokens
// that another spelling had.
struct BlockTokens {
  TokenReader& reader;
  std::vector<std::string_view> tokens;
  std::deque<std::string> respelled;

  // Takes the next token, a whole number, and returns its value held to
  // 64 bits (enough for a count).
  int64_t take(MessageId what) {
    Token token;
    if (!next_token(reader, &token)) throw_ended(reader, what);
    std::string_view text = token.text;
    if (!is_printed_integer(text)) {
      std::string spelled;
      if (!append_integer(spelled, text)) {
        throw_unexpected(reader, token, MessageId::kExpectWholeNumber);
      }
      text = respelled.emplace_back(std::move(spelled));
    }
    tokens.push_back(text);
    if (what != MessageId::kExpectCount) return 0;
    const int64_t value = parse_int64(text);
    if (text.starts_with('-') || value > INT32_MAX) {
      throw_unexpected(reader, token, MessageId::kExpectCount);
    }
    return value;
  }
};

}  // namespace

void read_block(TokenReader& reader, StatementBlock* block) {
  BlockTokens taken{reader, {}, {}};
  const int64_t count = taken.take(MessageId::kExpectCount);
  for (int64_t s = 0; s < count; ++s) {
    taken.take(MessageId::kExpectWholeNumber);
    const int64_t operands = taken.take(MessageId::kExpectCount);
    for (int64_t i = 0; i < operands; ++i) {
      taken.take(MessageId::kExpectWholeNumber);
    }
  }
  if (!take_block(taken.tokens, block)) {
    throw fatal_error(FatalKind::kBlockTooLarge, reader.file);
  }
}
