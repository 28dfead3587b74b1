#ifndef MSREVERSE_BASE_PLATFORM_H_
#define MSREVERSE_BASE_PLATFORM_H_

// Everything that differs between Windows and POSIX lives behind these
// functions. Paths are UTF-8 byte strings.

#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

enum class ConsoleEncoding {
  kUtf8,  // bytes of UTF-8 text
  kGbk,   // code page 936 bytes
  kWide,  // Windows console of another code page: UTF-16 console writes
};

// The command-line arguments after the program's name, as UTF-8 (on
// Windows from the wide command line, so that any folder name works).
std::vector<std::string> command_line_arguments(int argc, char** argv);

// Sets up standard output and standard error before anything is printed.
// Windows: binary mode, so that a line end is one line feed whether the
// stream is a console, a file or a pipe. Elsewhere: nothing to do.
void prepare_console_streams();

// The encoding in which the tool's messages are shown on standard output,
// or on standard error when `for_error` is set. POSIX: GBK when the locale's
// codeset is GBK, GB2312, GB18030 or CP936, else UTF-8. Windows: GBK when the
// console's output code page is 936 or the stream is redirected, else wide
// console writes.
ConsoleEncoding detect_console_encoding(bool for_error = false);

// Writes UTF-8 text to the console with wide-character calls (Windows only;
// elsewhere it writes the bytes). `to_error` selects standard error. Returns
// false when nothing could be written because the stream is no console.
bool write_wide_console(std::string_view utf8, bool to_error);

// Windows: when standard output (standard error if `to_error`) is a console,
// writes `bytes` straight to it, to be shown in its output code page, and
// returns true. Otherwise, and on every other platform, writes nothing and
// returns false: the caller writes to the C stream.
bool write_console_bytes(std::string_view bytes, bool to_error);

// True when standard input and standard output are both terminals.
bool console_is_interactive();

// True when standard input is a terminal (someone types the answers).
bool input_is_terminal();

// Reads one key press without echo and without waiting for Enter.
void read_key_press();

// Creates the folder `path`; an existing folder is fine. Returns 0 when the
// folder exists afterwards, else the system's error number of the failure
// (EEXIST: a file stands in its place).
int make_directory(const std::string& path);

// Moves the file `from` to `to`, replacing a file that `to` names, in one
// step: a reader of `to` sees the old file or the new one, never a part.
// Returns 0, or the system's error number of the failure.
int replace_file(const std::string& from, const std::string& to);

// Removes the file `path`; returns whether no file is left there.
bool remove_file(const std::string& path);

// The names of the files (not folders) in the folder `path`, in no order;
// none when the folder cannot be read.
std::vector<std::string> files_in_folder(const std::string& path);

// Makes `path` the current directory; returns false when it is no folder
// that can be entered.
bool change_directory(const std::string& path);

// Opens `path` in binary mode ("rb" or "wb"); null on failure.
std::FILE* open_file(const std::string& path, const char* mode);

// The separator between a folder and a file name.
char path_separator();

// Hands the memory that the program has freed back to the system where the
// C library keeps it otherwise (glibc); elsewhere it does nothing.
void return_free_memory();

// Keeps every large block (a file's text, a source being written) apart
// from the heap, so that freeing it gives its memory back at once. glibc
// otherwise raises that threshold to the size of the first large block
// freed and takes the later ones from its heap, where they stay after they
// are freed: a run's peak memory grows by the files it has already read.
// Elsewhere it does nothing; calling it again changes nothing.
void keep_large_blocks_apart();

#endif  // MSREVERSE_BASE_PLATFORM_H_
