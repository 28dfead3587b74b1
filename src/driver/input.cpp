/*
 * Reads compiled text files into memory and hands them out line by line. A loader calls
 * open_module_file, which throws when the file cannot be read, then read_header and next_line, and
 * finish_loading to end the progress line that the opening began. The read position and the line
 * count live in the TextFile, so each call goes on where the last one stopped.
 */
#include "driver/input.h"

#include <cstdio>
#include <cstring>

#include "driver/console.h"
#include "driver/fatal_error.h"
#include "driver/platform.h"

FatalError open_failure(std::string_view file_name) {
  FatalError error;
  error.message.append("错误：打开文件 ").append(file_name).append(" 失败。\n");
  error.message.append("请把程序放在mod目录下。\n");
  error.wait_for_key = true;
  return error;
}

FatalError format_error(std::string_view file_name) {
  FatalError error;
  error.message.append(file_name).append("格式不正确\n");
  return error;
}

FatalError format_error_at(std::string_view file_name, int line_number) {
  FatalError error;
  error.message.append(file_name).append("格式不正确（第");
  error.message.append(std::to_string(line_number)).append("行）\n");
  return error;
}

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
    // The text ends at the first 0x1A byte, as in Windows text mode; that byte and what follows it
    // are dropped.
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
  // An error midway leaves no partial text behind.
  if (!ok) file->content.clear();
  return ok;
}

bool next_line(TextFile& file, std::string* line) {
  const std::string& content = file.content;
  if (file.next >= content.size()) return false;
  size_t start = file.next;
  size_t feed = content.find('\n', start);
  size_t end;
  if (feed == std::string::npos) {
    // A last line without a line feed still counts, and keeps any carriage returns at its end.
    end = content.size();
    file.next = content.size();
  } else {
    end = feed;
    // For "ab\r\r\n" read from 0, feed is 4, the next line starts at 5 and end goes back from 4 to
    // 2.
    file.next = feed + 1;
    // Every carriage return directly before the line feed is dropped: real
    // compiled files end their lines with CR CR LF, and the game reads them.
    while (end > start && content[end - 1] == '\r') --end;
  }
  line->assign(content, start, end - start);
  ++file.line_number;
  return true;
}

TextFile open_module_file(std::string_view name) {
  TextFile file;
  if (!read_text_file(name, &file)) throw open_failure(name);
  std::string progress("正在载入");
  progress.append(name).append("............");
  print(progress);
  return file;
}

void read_header(TextFile& file, bool required) {
  std::string line;
  for (int i = 0; i < 2; ++i) {
    // next_line comes first in the condition so that an optional header is skipped too, as far as
    // the file has one.
    if (!next_line(file, &line) && required) throw format_error(file.name);
  }
}

void finish_loading() { print("完成\n"); }
