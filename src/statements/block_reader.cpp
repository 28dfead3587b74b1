// Reading a compiled statement block, from a file's tokens or from a list
// of tokens.

#include <algorithm>
#include <cstdint>
#include <cstring>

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
  if (text_size + token_count > kMaxBlockText) return std::nullopt;

  block->text.reserve(text_size + token_count);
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

bool is_separator(char c) {
  return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

bool is_digit(char c) { return c >= '0' && c <= '9'; }

// Whether the eight bytes of `word` are all decimal digits.
bool all_digits(uint64_t word) {
  constexpr uint64_t kHigh = 0xF0F0F0F0F0F0F0F0ull;
  constexpr uint64_t kZeros = 0x3030303030303030ull;
  constexpr uint64_t kSix = 0x0606060606060606ull;
  // Each byte is 0x30 to 0x39: its high half 3, and still 3 after adding 6.
  return (word & kHigh) == kZeros && ((word + kSix) & kHigh) == kZeros;
}

// Where the next token is a whole number as "%d" prints it (nearly every
// token of a block), moves past it as next_token does, stores it into
// `token` and appends it to `text`, in one pass over its bytes; otherwise
// changes nothing and returns false.
bool take_printed_integer(TokenReader& reader, Token* token,
                          std::string& text) {
  const std::string_view content = reader.content;
  size_t at = reader.at;
  int line_ends = 0;
  while (at < content.size() && is_separator(content[at])) {
    if (content[at] == '\n') ++line_ends;
    ++at;
  }
  const size_t begin = at;
  if (at < content.size() && content[at] == '-') ++at;
  const size_t digits = at;
  // Eight digits at a time: an operand has up to 19.
  uint64_t eight;
  while (at + 8 <= content.size()) {
    std::memcpy(&eight, content.data() + at, 8);
    if (!all_digits(eight)) break;
    at += 8;
  }
  while (at < content.size() && is_digit(content[at])) ++at;
  if (at == digits || (at < content.size() && !is_separator(content[at]))) {
    return false;
  }
  // "0" alone; no leading zero, no "-0".
  if (content[digits] == '0' && (at - digits > 1 || digits != begin)) {
    return false;
  }
  reader.line += line_ends;
  reader.at = at;
  reader.token_line = reader.line;
  reader.line_start = false;
  token->text = content.substr(begin, at - begin);
  token->line = reader.line;
  text.append(token->text);
  return true;
}

// Reads the next token, a whole number, and appends its "%d" spelling to
// `text`; returns its value held to 64 bits, and, for a count (`what` is
// kExpectCount), throws unless it is from 0 to INT32_MAX.
int64_t take_number(TokenReader& reader, MessageId what, std::string& text) {
  Token token;
  const size_t start = text.size();
  if (!take_printed_integer(reader, &token, text)) {
    if (!next_token(reader, &token)) throw_ended(reader, what);
    if (is_printed_integer(token.text)) {
      text.append(token.text);
    } else if (!append_integer(text, token.text)) {
      throw_unexpected(reader, token, MessageId::kExpectWholeNumber);
    }
  }
  if (what != MessageId::kExpectCount) return 0;
  const std::string_view spelled = std::string_view(text).substr(start);
  const int64_t value = parse_int64(spelled);
  if (spelled.starts_with('-') || value > INT32_MAX) {
    throw_unexpected(reader, token, MessageId::kExpectCount);
  }
  return value;
}

}  // namespace

void read_block(TokenReader& reader, StatementBlock* block) {
  // A block's statements are read into a text that each thread keeps for
  // its blocks, and the block takes a copy at its size once read: the store
  // holds millions of blocks, none with room to spare.
  thread_local StatementBlock read;
  read.text.clear();
  read.statement_ends.clear();
  std::string counts;  // the counts, which the block does not keep
  const int64_t count = take_number(reader, MessageId::kExpectCount, counts);
  read.count = static_cast<int32_t>(count);
  for (int64_t s = 0; s < count; ++s) {
    take_number(reader, MessageId::kExpectWholeNumber, read.text);
    counts.clear();
    const int64_t operands =
        take_number(reader, MessageId::kExpectCount, counts);
    for (int64_t i = 0; i < operands; ++i) {
      read.text.push_back(' ');
      take_number(reader, MessageId::kExpectWholeNumber, read.text);
    }
    if (read.text.size() > kMaxBlockText) {
      throw fatal_error(FatalKind::kBlockTooLarge, reader.file);
    }
    read.end_statement();
  }
  block->count = read.count;
  block->text.assign(read.text);
  block->statement_ends.assign(read.statement_ends.begin(),
                               read.statement_ends.end());
}

void read_block_text_block(TokenReader& reader, StatementBlock* conditions,
                           std::string_view* text,
                           std::string* number_after_text,
                           StatementBlock* consequences) {
  read_block(reader, conditions);
  *text = read_token(reader);
  if (number_after_text != nullptr) *number_after_text = read_integer(reader);
  read_block(reader, consequences);
}
