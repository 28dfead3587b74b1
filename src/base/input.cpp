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
  char buffer[1 << 16];
  size_t got;
  bool ok = true;
  while ((got = std::fread(buffer, 1, sizeof(buffer), stream)) > 0) {
    const char* eof_mark =
        static_cast<const char*>(std::memchr(buffer, 0x1A, got));
    if (eof_mark != nullptr) {
      file->content.append(buffer, eof_mark - buffer);
      break;
    }
    file->content.append(buffer, got);
  }
  if (std::ferror(stream)) ok = false;
  std::fclose(stream);
  if (!ok) file->content.clear();
  return ok;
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

