#ifndef MSREVERSE_DRIVER_PLATFORM_H_
#define MSREVERSE_DRIVER_PLATFORM_H_

#include <cstdio>
#include <string>
#include <string_view>

// Everything that differs between Windows and POSIX lives behind these
// functions. Paths are UTF-8 byte strings.

enum class ConsoleEncoding {
  kUtf8,  // bytes of UTF-8 text
  kGbk,   // code page 936 bytes
  kWide,  // Windows console of another code page: UTF-16 console writes
};

// The encoding in which the tool's messages are shown. POSIX: GBK when the
// locale's codeset is GBK, GB2312, GB18030 or CP936, else UTF-8. Windows: GBK
// when the console's output code page is 936 or output is redirected, else
// wide console writes.
ConsoleEncoding detect_console_encoding();

// Writes UTF-8 text to the console with wide-character calls (Windows only;
// elsewhere it writes the bytes). `to_error` selects standard error.
void write_wide_console(std::string_view utf8, bool to_error);

// True when standard input and standard output are both terminals.
bool console_is_interactive();

// Reads one key press without echo and without waiting for Enter.
void read_key_press();

// Creates the folder `path`; an existing folder is fine. Returns whether the
// folder exists afterwards.
bool make_directory(const std::string& path);

// Opens `path` in binary mode ("rb" or "wb"); null on failure.
std::FILE* open_file(const std::string& path, const char* mode);

// The separator between a folder and a file name.
char path_separator();

#endif  // MSREVERSE_DRIVER_PLATFORM_H_
