// Writing a resolved statement block as an indented Python list.
#include <string_view>

#include "statements/statements.h"

namespace {

// Indentation is only for reading; a hostile block of a million nested
// try_begin operations must not make the file grow with the square of its
// length, so deeper levels share the deepest indentation.
constexpr int64_t kMaxIndentTabs = 64;

// The operations that open a nesting level: the try block and its loops.
bool opens_level(std::string_view operation) {
  return operation == "try_begin" || operation == "try_for_range" ||
         operation == "try_for_range_backwards" ||
         operation == "try_for_parties" || operation == "try_for_agents" ||
         operation == "try_for_prop_instances" ||
         operation == "try_for_players";
}

// Calls `line(statement, indent)` for each statement of `block`, with the
// tabs of its nesting beyond the two of every line. The level is unbounded
// both ways: an unmatched try_end makes it negative, and lines at a level of
// 0 or less get no extra tab.
template <typename Line>
void for_each_line(const StatementBlock& block, Line line) {
  int64_t level = 0;
  for (size_t s = 0; s < block.statement_count(); ++s) {
    const std::string_view statement = block.statement(s).text;
    const std::string_view operation = statement.substr(0, statement.find(','));
    int64_t indent = level;
    if (opens_level(operation)) {
      ++level;
    } else if (operation == "else_try") {
      indent = level - 1;
    } else if (operation == "try_end") {
      indent = level - 1;
      --level;
    }
    if (indent > kMaxIndentTabs) indent = kMaxIndentTabs;
    line(statement, indent > 0 ? static_cast<size_t>(indent) : 0);
  }
}

constexpr std::string_view kLineStart = "\t\t(";
constexpr std::string_view kLineEnd = "),\n";

}  // namespace

void write_block(const StatementBlock& block, std::string& out) {
  out.append("\n\t[");
  if (block.count == 0) {
    out.push_back(']');
    return;
  }
  out.push_back('\n');
  for_each_line(block, [&](std::string_view statement, size_t indent) {
    out.append(indent, '\t');
    out.append(kLineStart).append(statement).append(kLineEnd);
  });
  out.append("\t]");
}

size_t written_size(const StatementBlock& block) {
  if (block.count == 0) return 4;  // "\n\t[]"
  size_t size = 4 + 2;  // "\n\t[\n" and "\t]"
  for_each_line(block, [&](std::string_view statement, size_t indent) {
    size += indent + kLineStart.size() + statement.size() + kLineEnd.size();
  });
  return size;
}
