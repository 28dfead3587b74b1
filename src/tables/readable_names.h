#ifndef MSREVERSE_TABLES_READABLE_NAMES_H_
#define MSREVERSE_TABLES_READABLE_NAMES_H_

// The readable mode (run mode 3) names global variables, quick strings and
// game objects the way the module's author wrote them ("$gold", "@Hello",
// "itm_sword"). The Module System turns each such spelling back into the
// very number that the compiled file held, so the sources still compile to
// the same bytes. The names come from the mod folder's other compiled files.

#include <array>
#include <span>
#include <string_view>
#include <string>
#include <vector>

#include "base/input.h"
#include "base/reporter.h"
#include "tables/operand_kinds.h"

// One list per operand tag: entry k is the name of value k, already escaped
// for a quoted text. A list is empty when its kind has no names file or
// the file could not be opened.
struct ReadableNames {
  std::array<std::vector<std::string>, kOperandTagCount> by_tag;
};

// Reads the names files of the current directory, in the order of their
// rows' `names_order`, each by its lines (see read_names in the .cpp for
// why), a byte-order mark at the start skipped, tokens apart at blanks and
// tabs:
//   variables.txt      tag 2: see read_variable_names
//   quick_strings.txt  tag 22: after the count line (the first line that is
//                      not blank), every line of exactly two tokens; the
//                      second token is the text
//   the object files   every line after the first that is not blank whose
//                      token at the file's position starts with the
//                      compiled prefix ("itm_"); the name is that token less
//                      the prefix
// Every entry is escaped for a quoted text (see escape_quotes). A file
// that cannot be opened leaves its list empty and is reported
// ("注意：未找到FILE，这一类引用保持数字形式"), unless it is one of
// `told_files`, whose absence the caller tells otherwise. Prints no progress
// lines.
ReadableNames load_readable_names(
    Reporter& reporter, std::span<const std::string_view> told_files = {});

// The global names of variables.txt as the Module System reads the file:
// every line less the blanks, tabs and carriage returns at its ends, a line
// left empty taking no position; a byte-order mark at the start is no part
// of the first name. The names keep the file's bytes. Mode 3 numbers its
// globals by this list and names them by it, so both read it alike.
std::vector<std::string> read_variable_names(const TextFile& file);

#endif  // MSREVERSE_TABLES_READABLE_NAMES_H_
