// Reading a compiled file as the game reads it: tokens, numbers, counts.

#include "base/tokens.h"

#include <charconv>
#include <vector>

#include "base/fatal_error.h"
#include "base/text.h"

namespace {

// Splits a file's bytes into tokens and turns those tokens into normalized number texts, values or
// located errors. next_token_start only measures the gap before the next token; next_token and
// skip_whole_line commit the move through move_to, while the peeking functions leave the caller's
// reader alone. The field readers all take their token from next_token, then check it, and end in
// throw_ended when there is none or throw_unexpected when it does not fit. The offset, line
// numbers and line_start flag in the reader describe one position, so code that moves it must
// update them together.
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// Narrower than is_c_space: a vertical tab or form feed is an ordinary token byte here.
bool is_separator(char c) {
  return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

bool is_digit(char c) { return c >= '0' && c <= '9'; }

// The offset of the next token's first byte (the content's size at the
// end), and how many line ends stand before it.
size_t next_token_start(const TokenReader& reader, int* line_ends) {
  *line_ends = 0;
  size_t at = reader.at;
  while (at < reader.content.size() && is_separator(reader.content[at])) {
    if (reader.content[at] == '\n') ++*line_ends;
    ++at;
  }
  return at;
}

// Moves `reader` to `at`, the start of its next token, past `line_ends`.
void move_to(TokenReader& reader, size_t at, int line_ends) {
  reader.at = at;
  // line_start is only set here, never cleared. A true value from the start of the file or from
  // skip_whole_line therefore survives a gap without line ends, until next_token has read the
  // token.
  if (line_ends > 0) {
    reader.line += line_ends;
    reader.line_start = true;
  }
}

// Whether `token` reads as a decimal number: an optional sign, digits with
// at most one point among them (at least one digit), an optional exponent.
bool is_decimal_number(std::string_view token) {
  size_t i = 0;
  if (i < token.size() && (token[i] == '+' || token[i] == '-')) ++i;
  size_t digits = 0;
  while (i < token.size() && is_digit(token[i])) ++i, ++digits;
  if (i < token.size() && token[i] == '.') {
    ++i;
    while (i < token.size() && is_digit(token[i])) ++i, ++digits;
  }
  // Digits on both sides of the point share one count, so "5." and ".5" pass while "." and "-"
  // fail.
  if (digits == 0) return false;
  if (i < token.size() && (token[i] == 'e' || token[i] == 'E')) {
    ++i;
    if (i < token.size() && (token[i] == '+' || token[i] == '-')) ++i;
    const size_t exponent_start = i;
    while (i < token.size() && is_digit(token[i])) ++i;
    if (i == exponent_start) return false;
  }
  return i == token.size();
}

// Whether `token` is already what "%f" prints: "-", digits without a
// leading zero, a point and six digits.
bool is_printed_fixed6(std::string_view token) {
  size_t i = token.starts_with('-') ? 1 : 0;
  const size_t whole = i;
  while (i < token.size() && is_digit(token[i])) ++i;
  // A single zero before the point is allowed, so "0.500000" passes and "00.500000" does not.
  if (i == whole || (token[whole] == '0' && i > whole + 1)) return false;
  // Seven is the point plus six digits. The length test comes first and also guarantees that
  // token[i] exists.
  if (i + 7 != token.size() || token[i] != '.') return false;
  for (++i; i < token.size(); ++i) {
    if (!is_digit(token[i])) return false;
  }
  return true;
}

}  // namespace

TokenReader token_reader(const TextFile& file) {
  TokenReader reader;
  reader.file = file.name;
  reader.content = file.content;
  // Only the view is shortened, so the reader's offsets count from the first byte after the mark.
  if (reader.content.starts_with(kByteOrderMark)) {
    reader.content.remove_prefix(kByteOrderMark.size());
  }
  return reader;
}

bool next_token(TokenReader& reader, Token* token) {
  int line_ends;
  const size_t begin = next_token_start(reader, &line_ends);
  // Returning before move_to keeps the reader unchanged at the end: even trailing line ends are
  // not counted into its line.
  if (begin >= reader.content.size()) return false;
  move_to(reader, begin, line_ends);
  size_t end = begin;
  while (end < reader.content.size() && !is_separator(reader.content[end])) {
    ++end;
  }
  token->text = reader.content.substr(begin, end - begin);
  token->line = reader.line;
  reader.at = end;
  // Kept apart from the current line so that an error at the end of the file can name the last
  // line that held a token.
  reader.token_line = reader.line;
  reader.line_start = false;
  return true;
}

bool peek_token(const TokenReader& reader, Token* token) {
  TokenReader copy = reader;
  return next_token(copy, token);
}

bool at_end(const TokenReader& reader) {
  int line_ends;
  return next_token_start(reader, &line_ends) >= reader.content.size();
}

bool at_line_start(const TokenReader& reader) {
  int line_ends;
  const size_t begin = next_token_start(reader, &line_ends);
  // At the end of the file there is no next token, so the answer is false even when line_start is
  // set.
  return begin < reader.content.size() &&
         (line_ends > 0 || reader.line_start);
}

bool peek_whole_line(const TokenReader& reader, std::string_view* line) {
  if (!at_line_start(reader)) return false;
  int line_ends;
  const size_t token = next_token_start(reader, &line_ends);
  const std::string_view content = reader.content;
  // The line begins after the previous feed, not at the token, so leading blanks are kept. In "a\n
  // b c\r\n" with "a" read, the token is at 4 and the feed at 1, which gives "  b c" from offset 2
  // up to the carriage return at 7.
  const size_t feed_before = content.rfind('\n', token);
  const size_t begin =
      feed_before == std::string_view::npos ? 0 : feed_before + 1;
  size_t end = content.find('\n', token);
  if (end == std::string_view::npos) end = content.size();
  // Every carriage return directly before the line feed is part of the line
  // end, as in text mode.
  if (end < content.size()) {
    while (end > begin && content[end - 1] == '\r') --end;
  }
  *line = content.substr(begin, end - begin);
  return true;
}

void skip_whole_line(TokenReader& reader) {
  int line_ends;
  const size_t token = next_token_start(reader, &line_ends);
  // Counts any blank lines before the skipped line, so that the line number is right before the
  // skipped line's own feed is added below.
  move_to(reader, token, line_ends);
  reader.token_line = reader.line;
  const size_t feed = reader.content.find('\n', token);
  if (feed == std::string_view::npos) {
    reader.at = reader.content.size();
    reader.line_start = false;
    return;
  }
  reader.at = feed + 1;
  ++reader.line;
  reader.line_start = true;
}

bool append_integer(std::string& out, std::string_view token) {
  size_t i = 0;
  bool negative = false;
  if (i < token.size() && (token[i] == '+' || token[i] == '-')) {
    negative = token[i] == '-';
    ++i;
  }
  // An empty token or a lone sign has no digits and is refused.
  if (i == token.size()) return false;
  // The whole token is checked before anything is appended, which is what leaves the output
  // untouched on failure.
  for (size_t k = i; k < token.size(); ++k) {
    if (!is_digit(token[k])) return false;
  }
  while (i + 1 < token.size() && token[i] == '0') ++i;
  // The loop above keeps the last digit, so "-007" gives "-7" and "-000" gives "0" without a sign.
  if (negative && token.substr(i) != "0") out.push_back('-');
  out.append(token.substr(i));
  return true;
}

bool append_fixed6(std::string& out, std::string_view token) {
  // Text already in the printed form is copied as it stands, so a long number keeps digits that a
  // trip through a double would round away.
  if (is_printed_fixed6(token)) {
    out.append(token);
    return true;
  }
  // This check must precede from_chars, which would accept "inf" and "nan".
  if (!is_decimal_number(token)) return false;
  const bool negative = token.starts_with('-');
  // from_chars takes no leading "+". The minus is removed too and put back when printing, so a
  // negative value that rounds to zero still prints as "-0.000000".
  if (token.starts_with('+') || negative) token.remove_prefix(1);
  double value = 0;
  const auto [end, error] = std::from_chars(
      token.data(), token.data() + token.size(), value,
      std::chars_format::general);
  // from_chars gives the same error for too large and too small and leaves the value unset. The
  // exponent's sign decides: "1e-400" becomes 0, "1e400" is refused.
  if (error == std::errc::result_out_of_range) {
    // Too small for a double (a huge exponent has no value the game reads).
    const size_t e = token.find_first_of("eE");
    if (e == std::string_view::npos || token.substr(e + 1).front() != '-') {
      return false;
    }
    value = 0;
  } else if (error != std::errc() || end != token.data() + token.size()) {
    return false;
  }
  // The largest double has 309 digits before the point; with sign, point and six decimals that is
  // 317 bytes, so the buffer has room.
  char buffer[400];
  const auto printed = std::to_chars(buffer, buffer + sizeof(buffer),
                                     negative ? -value : value,
                                     std::chars_format::fixed, 6);
  out.append(buffer, printed.ptr);
  return true;
}

void throw_unexpected(const TokenReader& reader, const Token& token,
                      MessageId what, std::string_view what_arg) {
  FatalError error = fatal_error(FatalKind::kUnexpected, reader.file,
                                 token.line, token.text);
  error.expected = what;
  error.expected_arg = what_arg;
  throw error;
}

void throw_ended(const TokenReader& reader, MessageId what,
                 std::string_view what_arg) {
  // A record number above 0 means that read_counted is running, so the file ended before its
  // announced count was reached.
  if (reader.record > 0) {
    FatalError error =
        fatal_error(FatalKind::kCutShort, reader.file, reader.token_line);
    error.record = reader.record;
    error.record_count = reader.record_count;
    throw error;
  }
  FatalError error =
      fatal_error(FatalKind::kUnexpected, reader.file, reader.token_line);
  error.expected = what;
  error.expected_arg = what_arg;
  error.at_end = true;
  throw error;
}

std::string_view read_token(TokenReader& reader, MessageId what,
                            std::string_view what_arg) {
  Token token;
  if (!next_token(reader, &token)) throw_ended(reader, what, what_arg);
  return token.text;
}

std::string read_integer(TokenReader& reader) {
  Token token;
  if (!next_token(reader, &token)) {
    throw_ended(reader, MessageId::kExpectWholeNumber);
  }
  std::string text;
  if (!append_integer(text, token.text)) {
    throw_unexpected(reader, token, MessageId::kExpectWholeNumber);
  }
  return text;
}

namespace {

// The value of the whole number `token`, when it fits in 64 bits.
std::optional<int64_t> int64_value(std::string_view token) {
  std::string text;
  // Normalizing first lets "+2" through, since from_chars refuses a plus sign.
  if (!append_integer(text, token)) return std::nullopt;
  int64_t value;
  const auto [end, error] =
      std::from_chars(text.data(), text.data() + text.size(), value);
  // A number beyond 64 bits, such as 9223372036854775808, ends here as no value.
  if (error != std::errc() || end != text.data() + text.size()) {
    return std::nullopt;
  }
  return value;
}

}  // namespace

int64_t read_int64(TokenReader& reader) {
  Token token;
  if (!next_token(reader, &token)) {
    throw_ended(reader, MessageId::kExpectWholeNumber);
  }
  const std::optional<int64_t> value = int64_value(token.text);
  if (!value) throw_unexpected(reader, token, MessageId::kExpectWholeNumber);
  return *value;
}

uint64_t read_word64(TokenReader& reader, bool* negative) {
  Token token;
  if (!next_token(reader, &token)) {
    throw_ended(reader, MessageId::kExpectWholeNumber);
  }
  std::string text;
  if (!append_integer(text, token.text)) {
    throw_unexpected(reader, token, MessageId::kExpectWholeNumber);
  }
  const bool below_zero = text.starts_with('-');
  const char* digits = text.data() + (below_zero ? 1 : 0);
  uint64_t magnitude;
  const auto [end, error] =
      std::from_chars(digits, text.data() + text.size(), magnitude);
  // The magnitude of the lowest signed value, 2^63, which a positive int64_t cannot hold; hence
  // the unsigned parse without the sign.
  constexpr uint64_t kLowestMagnitude = uint64_t{1} << 63;
  if (error != std::errc() || end != text.data() + text.size() ||
      (below_zero && magnitude > kLowestMagnitude)) {
    throw_unexpected(reader, token, MessageId::kExpectWord64);
  }
  if (negative != nullptr) *negative = below_zero;
  // Two's complement by hand: "-1" has magnitude 1, and ~1 + 1 is 18446744073709551615.
  return below_zero ? ~magnitude + 1 : magnitude;
}

int64_t read_count(TokenReader& reader) {
  Token token;
  if (!next_token(reader, &token)) throw_ended(reader, MessageId::kExpectCount);
  const std::optional<int64_t> value = int64_value(token.text);
  // "-0" was normalized to "0" and counts as an empty list; a negative count gets the same error
  // as a token that is no number.
  if (!value || *value < 0) {
    throw_unexpected(reader, token, MessageId::kExpectCount);
  }
  return *value;
}

std::string read_fixed6(TokenReader& reader) {
  Token token;
  if (!next_token(reader, &token))
    throw_ended(reader, MessageId::kExpectNumber);
  std::string text;
  if (!append_fixed6(text, token.text)) {
    throw_unexpected(reader, token, MessageId::kExpectNumber);
  }
  return text;
}

std::string_view read_prefixed(TokenReader& reader, std::string_view prefix) {
  Token token;
  if (!next_token(reader, &token)) {
    throw_ended(reader, MessageId::kExpectPrefixed, prefix);
  }
  if (!token.text.starts_with(prefix)) {
    throw_unexpected(reader, token, MessageId::kExpectPrefixed, prefix);
  }
  // Empty when the token is exactly the prefix.
  return token.text.substr(prefix.size());
}

void expect_word(TokenReader& reader, std::string_view word) {
  Token token;
  if (!next_token(reader, &token)) {
    throw_ended(reader, MessageId::kExpectWord, word);
  }
  // Compares bytes, not values: "02" does not match the word "2".
  if (token.text != word) {
    throw_unexpected(reader, token, MessageId::kExpectWord, word);
  }
}

void read_header_tokens(TokenReader& reader, std::string_view expected,
                        bool lenient) {
  std::vector<std::string_view> words;
  split_line(expected, " ", &words);
  // The place before the header, needed both for the error and for skipping the line in lenient
  // mode.
  TokenReader start = reader;
  Token token;
  if (!next_token(reader, &token)) {
    throw_ended(reader, MessageId::kExpectHeader, expected);
  }
  const Token first = token;
  // `expected` must hold at least one word, or words[0] does not exist.
  bool same = token.text == words[0];
  std::string found(token.text);
  for (size_t i = 1; same && i < words.size(); ++i) {
    if (!next_token(reader, &token)) {
      // A file that ends inside the header counts as a mismatch, so lenient mode can still accept
      // its first line.
      same = false;
      break;
    }
    found.append(" ").append(token.text);
    if (token.text == words[i]) continue;
    same = false;
    // The same name, "version" and other digits: another version.
    const bool other_version =
        i + 1 == words.size() && words[i - 1] == "version" &&
        token.text.find_first_not_of("0123456789") == std::string_view::npos;
    // Reached only when the words before matched. For "X version 1", a file with "X version 2"
    // throws here, even in lenient mode.
    if (other_version) {
      throw fatal_error(FatalKind::kUnsupportedVersion, reader.file, 0, found);
    }
  }
  if (same) return;
  if (!lenient) {
    throw_unexpected(start, Token{found, first.line}, MessageId::kExpectHeader,
                     expected);
  }
  // The comparison may have read tokens from later lines, so the reader goes back before exactly
  // one line is skipped.
  reader = start;
  skip_whole_line(reader);
}

size_t most_records(const TokenReader& reader, int64_t count) {
  // The last token needs no separator, hence the extra one: the five bytes "1 2 3" give 5 / 2 + 1
  // = 3.
  const size_t room = (reader.content.size() - reader.at) / 2 + 1;
  // The sign is tested before the cast, which would turn a negative count into a huge one.
  // Returning 0 only skips the reservation; read_counted still uses the full count.
  if (count < 0 || static_cast<uint64_t>(count) > room) return 0;
  return static_cast<size_t>(count);
}

void tell_left_over(const TokenReader& reader, int64_t count,
                    Reporter& reporter) {
  // Counting runs on a copy, so the caller's reader stays just after the last record.
  TokenReader rest = reader;
  Token token;
  if (!next_token(rest, &token)) return;
  const int first_line = token.line;
  // Starts at 1 for the token already taken above, whose line is the one reported.
  int64_t tokens = 1;
  while (next_token(rest, &token)) ++tokens;
  report(reporter, MessageId::kLeftOver,
         {reader.file, count, first_line, tokens});
}
