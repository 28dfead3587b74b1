#ifndef MSREVERSE_BASE_OUTPUT_H_
#define MSREVERSE_BASE_OUTPUT_H_

// Writing the files of the folder "reversed". Every writer builds its file in
// memory with "\n" line ends and hands it over in one go.

#include <string>
#include <string_view>

// The path of `file_name` inside the folder "reversed", with the platform's
// separator.
std::string output_path(std::string_view file_name);

// Appends a Python string literal to `out`: a double quote, `prefix`, `text`,
// a double quote. `text` is a normalised text (backslashes and double quotes
// already escaped); a prefix is plain ASCII. Whatever `text` holds, the
// literal is well formed and valid UTF-8, and Python 2 reads back the input
// bytes (under the coding line that `write_output_file` puts first): an
// escape pair passes, a lone backslash is doubled, an unescaped quote is
// escaped, carriage returns and NUL bytes become escapes, a byte above 0x7F
// stays as it is when it belongs to a well-formed UTF-8 sequence and becomes
// a \xNN escape otherwise. Every writer quotes every text through here.
void append_quoted(std::string& out, std::string_view prefix,
                   std::string_view text);
inline void append_quoted(std::string& out, std::string_view text) {
  append_quoted(out, {}, text);
}

// The same for a text of raw bytes, not normalised: every quote and every
// backslash of `bytes` is escaped.
void append_quoted_bytes(std::string& out, std::string_view prefix,
                         std::string_view bytes);
inline void append_quoted_bytes(std::string& out, std::string_view bytes) {
  append_quoted_bytes(out, {}, bytes);
}

// Appends `text` to `out` as it stands, except that a byte above 0x7F that
// belongs to no well-formed UTF-8 sequence becomes a \xNN escape, as inside
// a literal. For the bare fields of the troop listing, a text for reading
// that stays valid UTF-8 whatever the input holds; a Python source holds
// input only in literals and checked numbers.
void append_readable_text(std::string& out, std::string_view text);

// How a saved file ends its lines.
enum class LineEnds {
  kCrLf,  // the sources, as the Module System's own files have them
  kLf,
};

// A file for the folder "reversed", with "\n" line ends in `content`.
struct OutputFile {
  std::string name;
  std::string content;
  bool python_source = true;  // gets the coding line of save_output_file
  LineEnds line_ends = LineEnds::kCrLf;
};

// What a file being saved is called until it is whole: `path` and this.
inline constexpr std::string_view kPartialFileSuffix = ".msreverse-partial";

// Writes `content` to `path`, every "\n" stored as `line_ends` says. When
// `python_source` is set and the content holds a byte above 0x7F, the line
// "# -*- coding: utf-8 -*-" comes first; the writers keep every such byte in
// well-formed UTF-8 (see `append_quoted`). The bytes go into a file beside
// `path` (its name and kPartialFileSuffix) that then replaces `path` in one
// step, so that a run that stops halfway leaves no half-written file under
// the final name, and an old file stays whole until the new one is. Prints
// nothing. Returns 0 when the file was written whole, else the system's
// error number of the first failure (or -1 when the system gave none).
int save_output_file(const std::string& path, std::string_view content,
                     bool python_source, LineEnds line_ends = LineEnds::kCrLf);

// The coding line that `write_output_file` puts before `content`:
// "# -*- coding: utf-8 -*-\n" when a byte is above 0x7F, else an empty text.
std::string_view coding_line(std::string_view content);

#endif  // MSREVERSE_BASE_OUTPUT_H_
