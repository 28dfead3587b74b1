// Reading the compiled files of the mod folder into memory.

#include "base/input.h"

#include <cstdio>
#include <cstring>

#include "base/console.h"
#include "base/fatal_error.h"
#include "base/platform.h"
#include "base/text.h"

bool read_text_file(std::string_view name, TextFile* file) {
  file->name.assign(name);
  file->content.clear();
  file->next = 0;
  file->line_number = 0;
  std::FILE* stream = open_file(file->name, "rb");
  if (stream == nullptr) return false;
  // The file is read into a text of its own size: grown piece by piece, it
  // would take up to twice that, and the largest files take tens of
  // megabytes.
  // (A folder opened in a file's place tells no size worth reserving.)
  constexpr long kMostReserved = long{1} << 30;
  if (std::fseek(stream, 0, SEEK_END) == 0) {
    const long size = std::ftell(stream);
    if (size > 0 && size < kMostReserved) {
      file->content.reserve(static_cast<size_t>(size));
    }
    std::fseek(stream, 0, SEEK_SET);
  }
  char buffer[1 << 16];
  size_t got;
  while ((got = std::fread(buffer, 1, sizeof(buffer), stream)) > 0) {
    file->content.append(buffer, got);
  }
  const bool ok = !std::ferror(stream);
  std::fclose(stream);
  if (!ok) {
    file->content.clear();
    return false;
  }
  // A byte 0x1A ends the input, as in text mode.
  const size_t eof_mark = file->content.find('\x1A');
  if (eof_mark != std::string::npos) file->content.resize(eof_mark);
  return true;
}

namespace {

// The line of `content` that starts at `start` (which must be inside it),
// without its line end; stores where the line after it starts in `*after`.
std::string_view line_from(std::string_view content, size_t start,
                           size_t* after) {
  size_t feed = content.find('\n', start);
  size_t end;
  if (feed == std::string_view::npos) {
    end = content.size();
    *after = content.size();
  } else {
    end = feed;
    *after = feed + 1;
    // Every carriage return directly before the line feed is dropped: real
    // compiled files end their lines with CR CR LF, and the game reads them.
    while (end > start && content[end - 1] == '\r') --end;
  }
  return content.substr(start, end - start);
}

}  // namespace

bool next_line(TextFile& file, std::string* line) {
  if (file.next >= file.content.size()) return false;
  line->assign(line_from(file.content, file.next, &file.next));
  ++file.line_number;
  return true;
}

TextFile open_module_file(std::string_view name, WhenMissing when_missing,
                          bool* found) {
  TextFile file;
  const bool read = read_text_file(name, &file);
  if (!read && when_missing == WhenMissing::kFails) {
    throw fatal_error(FatalKind::kOpenFailure, name);
  }
  if (found != nullptr) *found = read;
  print(MessageId::kLoading, {name});
  return file;
}

