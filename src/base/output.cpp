// Writing the files of the folder "reversed" and the literals of the sources.

#include "base/output.h"

#include <array>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>

#include "base/platform.h"
#include "base/text.h"

std::string output_path(std::string_view file_name) {
  std::string path("reversed");
  path.push_back(path_separator());
  path.append(file_name);
  return path;
}

namespace {

// The bytes that a string literal cannot hold as they are, and the bytes
// above 0x7F, which it holds only inside a well-formed UTF-8 sequence.
constexpr std::array<bool, 256> kSpecialInLiteral = [] {
  std::array<bool, 256> special{};
  for (unsigned char c : {'\\', '"', '\r', '\n', '\0'}) special[c] = true;
  for (size_t c = 0x80; c < special.size(); ++c) special[c] = true;
  return special;
}();

void append_byte_escape(std::string& out, unsigned char byte) {
  static constexpr char kHexDigits[] = "0123456789abcdef";
  const char escape[] = {'\\', 'x', kHexDigits[byte >> 4],
                         kHexDigits[byte & 0xF]};
  out.append(escape, sizeof(escape));
}

// The one rule for bytes above 0x7F in every written text. `text[*i]` is
// such a byte and `*plain_start` the start of the run of bytes not yet
// appended. A well-formed UTF-8 sequence stays in the run, and `*i` moves to
// its last byte, so that editors and Python show the character; any other
// byte ends the run and is written as \xNN, which Python reads back as that
// byte (and which takes exactly two digits, so it cannot swallow what
// follows).
void pass_byte_above_ascii(std::string& out, std::string_view text, size_t* i,
                           size_t* plain_start) {
  size_t length = decode_utf8(text, *i, nullptr);
  if (length > 0) {
    *i += length - 1;
    return;
  }
  out.append(text, *plain_start, *i - *plain_start);
  append_byte_escape(out, static_cast<unsigned char>(text[*i]));
  *plain_start = *i + 1;
}

// The literal of `text`; `normalised` tells whether its quotes and
// backslashes come escaped already.
void append_literal(std::string& out, std::string_view prefix,
                    std::string_view text, bool normalised) {
  out.push_back('"');
  out.append(prefix);
  size_t plain_start = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    char c = text[i];
    if (!kSpecialInLiteral[static_cast<unsigned char>(c)]) continue;
    if (static_cast<unsigned char>(c) >= 0x80) {
      pass_byte_above_ascii(out, text, &i, &plain_start);
      continue;
    }
    out.append(text, plain_start, i - plain_start);
    if (c == '\\') {
      // An escape pair of the normaliser passes as it is; a backslash that
      // lost its partner (a prefix cut through a pair, or the end of the
      // text) is doubled so that it cannot escape what follows.
      if (normalised && i + 1 < text.size() &&
          (text[i + 1] == '\\' || text[i + 1] == '"')) {
        out.append(text, i, 2);
        ++i;
      } else {
        out.append("\\\\");
      }
    } else if (c == '"') {
      out.append("\\\"");
    } else if (c == '\r') {
      out.append("\\r");
    } else if (c == '\n') {
      out.append("\\n");
    } else {
      append_byte_escape(out, 0);
    }
    plain_start = i + 1;
  }
  out.append(text, plain_start, text.size() - plain_start);
  out.push_back('"');
}

}  // namespace

void append_quoted(std::string& out, std::string_view prefix,
                   std::string_view text) {
  append_literal(out, prefix, text, /*normalised=*/true);
}

void append_quoted_bytes(std::string& out, std::string_view prefix,
                         std::string_view bytes) {
  append_literal(out, prefix, bytes, /*normalised=*/false);
}

void append_readable_text(std::string& out, std::string_view text) {
  size_t plain_start = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    if (static_cast<unsigned char>(text[i]) >= 0x80) {
      pass_byte_above_ascii(out, text, &i, &plain_start);
    }
  }
  out.append(text, plain_start, text.size() - plain_start);
}

namespace {

// Whether a byte of `text` is above 0x7F. ASCII runs, the bulk of every
// source, are passed eight bytes at a time.
bool has_byte_above_ascii(std::string_view text) {
  size_t i = 0;
  for (; i + sizeof(uint64_t) <= text.size(); i += sizeof(uint64_t)) {
    uint64_t word;
    std::memcpy(&word, text.data() + i, sizeof(word));
    if ((word & 0x8080808080808080ull) != 0) return true;
  }
  for (; i < text.size(); ++i) {
    if (static_cast<unsigned char>(text[i]) >= 0x80) return true;
  }
  return false;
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
  return has_byte_above_ascii(content) ? "# -*- coding: utf-8 -*-\n"
                                       : std::string_view();
}

namespace {

int failure_number() { return errno != 0 ? errno : -1; }

}  // namespace

int save_output_file(const std::string& path, std::string_view content,
                     bool python_source, LineEnds line_ends) {
  const std::string partial = path + std::string(kPartialFileSuffix);
  errno = 0;
  std::FILE* stream = open_file(partial, "wb");
  if (stream == nullptr) return failure_number();
  auto write = [&](std::string_view text) {
    if (line_ends == LineEnds::kCrLf) return write_with_crlf(stream, text);
    return std::fwrite(text.data(), 1, text.size(), stream) == text.size();
  };
  bool ok = true;
  if (python_source) ok = write(coding_line(content));
  ok = ok && write(content);
  int error = ok ? 0 : failure_number();
  if (std::fclose(stream) != 0 && error == 0) error = failure_number();
  if (error == 0) error = replace_file(partial, path);
  if (error != 0) remove_file(partial);
  return error;
}
