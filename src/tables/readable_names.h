#ifndef MSREVERSE_TABLES_READABLE_NAMES_H_
#define MSREVERSE_TABLES_READABLE_NAMES_H_

#include <array>
#include <span>
#include <string_view>
#include <string>
#include <vector>

#include "base/reporter.h"
#include "tables/operand_kinds.h"

// The readable mode (run mode 3) names global variables, quick strings and
// game objects the way the module's author wrote them ("$gold", "@Hello",
// "itm_sword"). The Module System turns each such spelling back into the
// very number that the compiled file held, so the sources still compile to
// the same bytes. The names come from the mod folder's other compiled files.

// One list per operand tag: entry k is the name of value k, already escaped
// by `normalize_line`. A list is empty when its kind has no names file or
// the file could not be opened.
struct ReadableNames {
  std::array<std::vector<std::string>, kOperandTagCount> by_tag;
};

// Reads the names files of the current directory, in the order of their
// rows' `names_order`:
//   variables.txt      tag 2: every line, blanks trimmed, empty lines skipped
//   quick_strings.txt  tag 22: after the count line, every line of exactly
//                      two tokens; the second token is the text
//   the object files   every line after the first whose token at the file's
//                      position starts with the compiled prefix ("itm_");
//                      the name is that token less the prefix
// Lines are normalised, so every entry is escaped for a quoted text. A file
// that cannot be opened leaves its list empty and is reported
// ("注意：未找到FILE，这一类引用保持数字形式"), unless it is one of
// `told_files`, whose absence the caller tells otherwise. Prints no progress
// lines.
ReadableNames load_readable_names(Reporter& reporter,
                                  std::span<const std::string_view> told_files = {});

#endif  // MSREVERSE_TABLES_READABLE_NAMES_H_
