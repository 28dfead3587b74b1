// Writing a resolved statement block as an indented Python list.
#include <string_view>

#include "statements/statements.h"

namespace {

// Indentation is only for reading; a hostile block of a million nested
// try_begin operations must not make the file grow with the square of its
// length, so deeper levels share the deepest indentation.
constexpr int64_t kMaxNesting = 64;

// The operations that open a nesting level: the try block and its loops.
bool opens_level(std::string_view operation) {
  return operation == "try_begin" || operation == "try_for_range" ||
         operation == "try_for_range_backwards" ||
         operation == "try_for_parties" || operation == "try_for_agents" ||
         operation == "try_for_prop_instances" ||
         operation == "try_for_players";
}

// Calls `line(statement, nesting)` for each statement of `block`, with the
// levels of its nesting beyond those of every line. The level is unbounded
// both ways: an unmatched try_end makes it negative, and lines at a level of
// 0 or less get no extra indentation.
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
    if (indent > kMaxNesting) indent = kMaxNesting;
    line(statement, indent > 0 ? static_cast<size_t>(indent) : 0);
  }
}

constexpr std::string_view kLineEnd = "),\n";

// The indentation of a layout: the bracket's, a statement's at nesting 0,
// and one nesting level's, each as a count of one repeated byte.
struct Indentation {
  char byte;
  size_t bracket;
  size_t line;
  size_t level;
};

Indentation indentation(BlockLayout layout) {
  if (!layout.plain) return {'\t', 1, 2, 1};
  const size_t depth = layout.depth > 0 ? static_cast<size_t>(layout.depth) : 0;
  return {' ', 4 * depth, 4 * depth + 4, 4};
}

}  // namespace

void write_block(const StatementBlock& block, std::string& out,
                 BlockLayout layout) {
  const Indentation indent = indentation(layout);
  out.push_back('\n');
  out.append(indent.bracket, indent.byte);
  out.push_back('[');
  if (block.count == 0) {
    out.push_back(']');
    return;
  }
  out.push_back('\n');
  for_each_line(block, [&](std::string_view statement, size_t nesting) {
    out.append(indent.line + nesting * indent.level, indent.byte);
    out.push_back('(');
    out.append(statement).append(kLineEnd);
  });
  out.append(indent.bracket, indent.byte);
  out.push_back(']');
}

size_t written_size(const StatementBlock& block, BlockLayout layout) {
  const Indentation indent = indentation(layout);
  // "\n", the bracket's indentation and "[]", or "[\n" ... "]".
  size_t size = 1 + indent.bracket + 2;
  if (block.count == 0) return size;
  size += 1 + indent.bracket;
  for_each_line(block, [&](std::string_view statement, size_t nesting) {
    size += indent.line + nesting * indent.level + 1 + statement.size() +
            kLineEnd.size();
  });
  return size;
}
