#ifndef MSREVERSE_BASE_CONSOLE_H_
#define MSREVERSE_BASE_CONSOLE_H_

#include <string>
#include <string_view>

// The console: every message of the tool goes through here. Messages are
// UTF-8 text in the code and are shown in the console's encoding; bytes that
// came from an input file are passed through unchanged. Output is flushed at
// every line end.

// Chooses the console encoding from the platform (locale or code page).
void init_console();

// Prints a message of the tool on standard output.
void print(std::string_view message);

// Prints bytes from an input file on standard output, unchanged.
void print_input_bytes(std::string_view bytes);

// Prints a message of the tool on standard error.
void print_error(std::string_view message);

// Waits for one key press without echo, but only when key waits are enabled
// and both standard input and standard output are terminals; otherwise it
// returns at once, so that the tool never hangs in a script or a pipe.
void wait_for_key();

// For tests and fuzzers: when `out` is set, everything printed goes into
// `out` (standard output) and `err` (standard error) instead of the console,
// in UTF-8, and key waits are skipped. Passing nulls restores the console.
void capture_console(std::string* out, std::string* err);

// Converts UTF-8 text to GBK (code page 936). Characters that GBK lacks
// become "?"; bytes that are not valid UTF-8 pass unchanged.
std::string utf8_to_gbk(std::string_view utf8);

#endif  // MSREVERSE_BASE_CONSOLE_H_
