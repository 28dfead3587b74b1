#ifndef MSREVERSE_TABLES_READABLE_NAMES_H_
#define MSREVERSE_TABLES_READABLE_NAMES_H_

#include <cstdint>
#include <string>

// The readable mode (run mode 3) names global variables, quick strings and
// game objects the way the module's author wrote them ("$gold", "@Hello",
// "itm_sword"). The Module System turns each such spelling back into the
// very number that the compiled file held, so the sources still compile to
// the same bytes. The names come from the mod folder's other compiled files.

// The run mode that writes names in place of numbers.
inline constexpr int32_t kReadableMode = 3;

// Reads the names files of the current directory into
// run_state().readable_names, replacing what it held:
//   variables.txt      tag 2: every line, blanks trimmed, empty lines skipped
//   quick_strings.txt  tag 22: after the count line, every line of exactly
//                      two tokens; the second token is the text
//   the object files   every line after the first whose token at the file's
//                      position starts with the compiled prefix ("itm_");
//                      the name is that token less the prefix
// Lines are normalised, so every entry is escaped for a quoted text. A file
// that cannot be opened prints "注意：未找到FILE，这一类引用保持数字形式" and
// leaves its list empty; the run goes on. Prints no progress lines.
void load_readable_names();

// Appends to `out` the quoted name of the operand of kind `tag` whose value
// proper is `value`: a double quote, the source prefix ("$", "@", "itm_",
// "fac_", ..., "tableau_" for tag 24), the name, a double quote. Returns
// false and leaves `out` unchanged when the kind has no names, or `value` is
// negative or not less than the length of its list.
bool append_readable_name(std::string& out, int tag, int64_t value);

#endif  // MSREVERSE_TABLES_READABLE_NAMES_H_
