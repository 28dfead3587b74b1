#ifndef MSREVERSE_BASE_OUTPUT_H_
#define MSREVERSE_BASE_OUTPUT_H_

#include <string>
#include <string_view>

// Writing the files of the folder "reversed". Every writer builds its file in
// memory with "\n" line ends and hands it over in one go.

// The path of `file_name` inside the folder "reversed", with the platform's
// separator.
std::string output_path(std::string_view file_name);

// Appends a Python string literal to `out`: a double quote, `prefix`, `text`,
// a double quote. `text` is a normalised text (backslashes and double quotes
// already escaped); a prefix is plain ASCII. Whatever `text` holds, the
// literal is well formed and Python reads back the input bytes: an escape
// pair passes, a lone backslash is doubled, an unescaped quote is escaped,
// carriage returns and NUL bytes become escapes.
void append_quoted(std::string& out, std::string_view prefix,
                   std::string_view text);
inline void append_quoted(std::string& out, std::string_view text) {
  append_quoted(out, {}, text);
}

// Writes `content` to `path`, every "\n" stored as CR LF. When
// `python_source` is set, the coding line (see below) comes first. Prints
// nothing. Returns 0 when the file was written whole, else the system's
// error number of the failure (or -1 when the system gave none).
int save_output_file(const std::string& path, std::string_view content,
                     bool python_source);

// The coding line that `write_output_file` puts before `content`, or an
// empty text when the content is pure ASCII.
std::string_view coding_line(std::string_view content);

#endif  // MSREVERSE_BASE_OUTPUT_H_
