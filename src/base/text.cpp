// Byte-string helpers of the loaders and writers.

#include "base/text.h"

#include <bit>
#include <charconv>
#include <cstdlib>
#include <cstring>
#include <limits>

namespace {

bool needs_escape(char c) { return c == '"' || c == '\\'; }

}  // namespace

std::string escape_quotes(std::string_view text) {
  std::string escaped;
  escaped.reserve(text.size() + 8);
  for (char c : text) {
    if (needs_escape(c)) escaped.push_back('\\');
    escaped.push_back(c);
  }
  return escaped;
}

std::string unescape_quotes(std::string_view escaped) {
  std::string text;
  text.reserve(escaped.size());
  for (size_t i = 0; i < escaped.size(); ++i) {
    if (escaped[i] == '\\' && i + 1 < escaped.size() &&
        needs_escape(escaped[i + 1])) {
      ++i;
    }
    text.push_back(escaped[i]);
  }
  return text;
}

std::string_view trim_blanks(std::string_view text) {
  size_t start = text.find_first_not_of(' ');
  if (start == std::string_view::npos) return {};
  return text.substr(start, text.find_last_not_of(' ') + 1 - start);
}

namespace {

template <typename Piece>
void split_into(std::string_view line, std::string_view separator,
                std::vector<Piece>* pieces) {
  pieces->clear();
  size_t start = 0;
  while (start <= line.size()) {
    size_t found = line.find(separator, start);
    size_t end = (found == std::string_view::npos) ? line.size() : found;
    if (end > start) pieces->emplace_back(line.substr(start, end - start));
    if (found == std::string_view::npos) break;
    start = found + separator.size();
  }
}

}  // namespace

void split_line(std::string_view line, std::string_view separator,
                std::vector<std::string>* pieces) {
  split_into(line, separator, pieces);
}

void split_line(std::string_view line, std::string_view separator,
                std::vector<std::string_view>* pieces) {
  split_into(line, separator, pieces);
}

bool is_c_space(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' ||
         c == '\r';
}

size_t skip_space_and_sign(std::string_view text, bool* negative) {
  size_t i = 0;
  while (i < text.size() && is_c_space(text[i])) ++i;
  *negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
    *negative = text[i] == '-';
    ++i;
  }
  return i;
}

int32_t saturate_int32(int64_t value) {
  if (value > std::numeric_limits<int32_t>::max())
    return std::numeric_limits<int32_t>::max();
  if (value < std::numeric_limits<int32_t>::min())
    return std::numeric_limits<int32_t>::min();
  return static_cast<int32_t>(value);
}

namespace {

// Reads the eight bytes at `p` as eight decimal digits: returns false when
// one of them is no digit, else stores their value. Numbers of 17 to 19
// digits are most of the compiled files, so this is the hot path.
bool parse_eight_digits(const char* p, uint64_t* value) {
  // The first byte goes lowest, as a little-endian load puts it.
  uint64_t word;
  std::memcpy(&word, p, sizeof(word));
  if constexpr (std::endian::native == std::endian::big) {
    uint64_t reversed = 0;
    for (int k = 0; k < 8; ++k) {
      reversed = (reversed << 8) | ((word >> (8 * k)) & 0xFF);
    }
    word = reversed;
  }
  // A digit byte is 0x30 to 0x39: its high half is 3, and adding 6 to its
  // low half does not carry into the high half.
  if (((word & 0xF0F0F0F0F0F0F0F0ull) |
       (((word + 0x0606060606060606ull) & 0xF0F0F0F0F0F0F0F0ull) >> 4)) !=
      0x3333333333333333ull) {
    return false;
  }
  // Adjacent digits combine into pairs, then quads, then all eight; the
  // first byte is the most significant digit.
  word -= 0x3030303030303030ull;
  word = word * 10 + (word >> 8);
  word = (((word & 0x000000FF000000FFull) * (100 + (1000000ull << 32))) +
          (((word >> 16) & 0x000000FF000000FFull) * (1 + (10000ull << 32)))) >>
         32;
  *value = word;
  return true;
}

}  // namespace

int64_t parse_int64(std::string_view text) {
  bool negative;
  size_t i = skip_space_and_sign(text, &negative);
  const size_t start = i;
  uint64_t value = 0;
  // Up to 18 digits cannot overflow: the common case needs no checks.
  size_t fast_end = text.size() < start + 18 ? text.size() : start + 18;
  uint64_t eight;
  while (i + 8 <= fast_end && parse_eight_digits(text.data() + i, &eight)) {
    value = value * 100000000 + eight;
    i += 8;
  }
  for (; i < fast_end; ++i) {
    const uint64_t digit = static_cast<unsigned char>(text[i]) - uint64_t{'0'};
    if (digit > 9) break;
    value = value * 10 + digit;
  }
  constexpr uint64_t kLimit = 9223372036854775808ull;  // -INT64_MIN
  bool overflow = false;
  for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
    if (overflow) continue;
    uint64_t digit = static_cast<uint64_t>(text[i] - '0');
    if (value > (kLimit - digit) / 10) {
      overflow = true;
      continue;
    }
    value = value * 10 + digit;
  }
  if (negative) {
    if (overflow) return std::numeric_limits<int64_t>::min();
    return static_cast<int64_t>(0 - value);
  }
  if (overflow || value >= kLimit) return std::numeric_limits<int64_t>::max();
  return static_cast<int64_t>(value);
}

int32_t parse_int32(std::string_view text) {
  return saturate_int32(parse_int64(text));
}

double parse_double(std::string_view text) {
  std::string terminated(text);
  return std::strtod(terminated.c_str(), nullptr);
}

void append_decimal(std::string& out, int64_t value) {
  char buffer[24];
  auto result = std::to_chars(buffer, buffer + sizeof(buffer), value);
  out.append(buffer, result.ptr);
}

size_t decode_utf8(std::string_view text, size_t at, uint32_t* code_point) {
  const unsigned char lead = static_cast<unsigned char>(text[at]);
  if (lead < 0x80) {
    if (code_point != nullptr) *code_point = lead;
    return 1;
  }
  // The lead byte gives the length and the range of the second byte, which
  // is where overlong forms, surrogates and values above U+10FFFF show;
  // every further byte is a plain continuation byte.
  size_t length;
  uint32_t value;
  unsigned char low = 0x80, high = 0xBF;
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
    value = lead & 0x1F;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    value = lead & 0x0F;
    if (lead == 0xE0) low = 0xA0;
    if (lead == 0xED) high = 0x9F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    value = lead & 0x07;
    if (lead == 0xF0) low = 0x90;
    if (lead == 0xF4) high = 0x8F;
  } else {
    return 0;
  }
  if (text.size() - at < length) return 0;
  for (size_t k = 1; k < length; ++k) {
    const unsigned char next = static_cast<unsigned char>(text[at + k]);
    if (next < low || next > high) return 0;
    value = (value << 6) | (next & 0x3F);
    low = 0x80;
    high = 0xBF;
  }
  if (code_point != nullptr) *code_point = value;
  return length;
}
