#ifndef MSREVERSE_BASE_FATAL_ERROR_H_
#define MSREVERSE_BASE_FATAL_ERROR_H_

#include <string>
#include <string_view>

// An error that ends the run early: a module file that cannot be opened, a
// missing header line, a line that does not follow its file's grammar.
// Loaders throw it; only the driver catches it, prints `message` (UTF-8 text
// of the tool, shown in the console's encoding), waits for a key when
// `wait_for_key` is set, and ends the run with exit status 1.
struct FatalError {
  std::string message;  // complete console text, line ends included
  bool wait_for_key = false;
};

// "错误：打开文件 NAME 失败。" and the hint to run inside the mod folder;
// waits for a key.
FatalError open_failure(std::string_view file_name);

// "NAME格式不正确" (a header line is missing); no key wait.
FatalError format_error(std::string_view file_name);

// "NAME格式不正确（第N行）": line `line_number` (counted from 1) does not
// follow the file's grammar; no key wait.
FatalError format_error_at(std::string_view file_name, int line_number);

// "错误：NAME是不支持的格式版本（HEADER）": the file's first line names a
// format version that the tool does not read; no key wait.
FatalError unsupported_version(std::string_view file_name,
                               std::string_view header_line);

#endif  // MSREVERSE_BASE_FATAL_ERROR_H_
