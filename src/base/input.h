#ifndef MSREVERSE_BASE_INPUT_H_
#define MSREVERSE_BASE_INPUT_H_

// Reading the compiled files of the mod folder into memory.

#include <string>
#include <string_view>

// Reading the compiled text files of the mod folder. A file is read whole in
// one go and then handed out line by line, with the text-mode rules applied
// on every platform: every carriage return directly before a line feed is
// dropped, and a byte 0x1A ends the input.
struct TextFile {
  std::string name;     // the bare file name, as opened
  std::string content;  // the bytes up to the first 0x1A
  size_t next = 0;      // offset of the next unread line
  int line_number = 0;  // number of the line read last, counted from 1
};

// Reads `name` from the current directory into `file`. Returns false, with
// `file` emptied, when the file cannot be opened or read.
bool read_text_file(std::string_view name, TextFile* file);

// Stores the next line of `file`, without its line end, into `line` and
// returns true; returns false at the end of the file. The last line is read
// even when no line feed ends it.
bool next_line(TextFile& file, std::string* line);

// What a loader does with a module file that cannot be opened.
enum class WhenMissing {
  kFails,         // throws the open failure
  kReadsAsEmpty,  // goes on with an empty file
};

// Opens a module file for its loader and prints the progress line
// "正在载入NAME............" (no line end). A file that cannot be opened
// throws the open failure before anything is printed, or, with
// kReadsAsEmpty, is an empty file; `found`, when given, tells which.
TextFile open_module_file(std::string_view name,
                          WhenMissing when_missing = WhenMissing::kFails,
                          bool* found = nullptr);

#endif  // MSREVERSE_BASE_INPUT_H_
