#include "base/output.h"

#include <array>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>

#include "base/platform.h"

std::string output_path(std::string_view file_name) {
  std::string path("reversed");
  path.push_back(path_separator());
  path.append(file_name);
  return path;
}

namespace {

// The bytes that a string literal cannot hold as they are.
constexpr std::array<bool, 256> kSpecialInLiteral = [] {
  std::array<bool, 256> special{};
  for (unsigned char c : {'\\', '"', '\r', '\0'}) special[c] = true;
  return special;
}();

}  // namespace

void append_quoted(std::string& out, std::string_view prefix,
                   std::string_view text) {
  out.push_back('"');
  out.append(prefix);
  size_t plain_start = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    char c = text[i];
    if (!kSpecialInLiteral[static_cast<unsigned char>(c)]) continue;
    out.append(text, plain_start, i - plain_start);
    if (c == '\\') {
      // An escape pair of the normaliser passes as it is; a backslash that
      // lost its partner (a prefix cut through a pair, or the end of the
      // text) is doubled so that it cannot escape what follows.
      if (i + 1 < text.size() && (text[i + 1] == '\\' || text[i + 1] == '"')) {
        out.append(text, i, 2);
        ++i;
      } else {
        out.append("\\\\");
      }
    } else if (c == '"') {
      out.append("\\\"");
    } else if (c == '\r') {
      out.append("\\r");
    } else {
      out.append("\\x00");
    }
    plain_start = i + 1;
  }
  out.append(text, plain_start, text.size() - plain_start);
  out.push_back('"');
}

namespace {

// Strict UTF-8, as Python's decoder accepts it: no overlong forms, no
// surrogates, nothing above U+10FFFF. Sets `*ascii` when every byte is
// below 0x80.
bool is_valid_utf8(std::string_view text, bool* ascii) {
  *ascii = true;
  size_t i = 0;
  while (i < text.size()) {
    // ASCII runs, the bulk of every source, are passed eight bytes at a time.
    uint64_t word;
    if (i + sizeof(word) <= text.size()) {
      std::memcpy(&word, text.data() + i, sizeof(word));
      if ((word & 0x8080808080808080ull) == 0) {
        i += sizeof(word);
        continue;
      }
    }
    unsigned char c = static_cast<unsigned char>(text[i]);
    if (c < 0x80) {
      ++i;
      continue;
    }
    *ascii = false;
    size_t length;
    unsigned char low = 0x80, high = 0xBF;
    if (c >= 0xC2 && c <= 0xDF) {
      length = 2;
    } else if (c >= 0xE0 && c <= 0xEF) {
      length = 3;
      if (c == 0xE0) low = 0xA0;
      if (c == 0xED) high = 0x9F;
    } else if (c >= 0xF0 && c <= 0xF4) {
      length = 4;
      if (c == 0xF0) low = 0x90;
      if (c == 0xF4) high = 0x8F;
    } else {
      return false;
    }
    if (i + length > text.size()) return false;
    for (size_t k = 1; k < length; ++k) {
      unsigned char next = static_cast<unsigned char>(text[i + k]);
      unsigned char min = k == 1 ? low : 0x80;
      unsigned char max = k == 1 ? high : 0xBF;
      if (next < min || next > max) return false;
    }
    i += length;
  }
  return true;
}

// Writes `content` with every "\n" stored as CR LF, through a buffer of
// its own so that the stream sees few large writes.
bool write_with_crlf(std::FILE* stream, std::string_view content) {
  std::string buffer;
  buffer.reserve(1 << 16);
  size_t start = 0;
  while (start < content.size()) {
    size_t feed = content.find('\n', start);
    size_t end = feed == std::string_view::npos ? content.size() : feed;
    buffer.append(content.data() + start, end - start);
    if (feed != std::string_view::npos) buffer.append("\r\n");
    if (buffer.size() >= (1 << 16) || feed == std::string_view::npos) {
      if (std::fwrite(buffer.data(), 1, buffer.size(), stream) != buffer.size())
        return false;
      buffer.clear();
    }
    if (feed == std::string_view::npos) break;
    start = feed + 1;
  }
  if (!buffer.empty() &&
      std::fwrite(buffer.data(), 1, buffer.size(), stream) != buffer.size())
    return false;
  return true;
}

}  // namespace

std::string_view coding_line(std::string_view content) {
  bool ascii;
  if (!is_valid_utf8(content, &ascii)) return "# -*- coding: latin-1 -*-\n";
  return ascii ? std::string_view() : "# -*- coding: utf-8 -*-\n";
}

namespace {

int failure_number() { return errno != 0 ? errno : -1; }

}  // namespace

int save_output_file(const std::string& path, std::string_view content,
                     bool python_source) {
  errno = 0;
  std::FILE* stream = open_file(path, "wb");
  if (stream == nullptr) return failure_number();
  bool ok = true;
  if (python_source) ok = write_with_crlf(stream, coding_line(content));
  ok = ok && write_with_crlf(stream, content);
  int error = ok ? 0 : failure_number();
  if (std::fclose(stream) != 0 && error == 0) error = failure_number();
  return error;
}
