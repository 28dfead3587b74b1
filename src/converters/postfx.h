#ifndef MSREVERSE_CONVERTERS_POSTFX_H_
#define MSREVERSE_CONVERTERS_POSTFX_H_

// postfx.txt -> module_postfx.py (mode 3).

#include <array>
#include <string>
#include <vector>

#include "converters/contexts.h"

// A header, a count, then per entry "pfx_ID FLAGS OPERATOR" and three
// groups of four numbers, which the compiler writes on a line of its own
// with "%f" and two blanks before each group. The id is raw and may hold
// blanks, so such a line is read from its right end; an entry laid out
// otherwise is read as tokens, as the game reads it, each number by its
// value.

struct PostfxRecord {
  std::string id;  // raw, without "pfx_"
  std::string flags;
  std::string tone_map_operator;
  // The "%f" texts as compiled, four per group.
  std::array<std::array<std::string, 4>, 3> parameters;
};

// Reads the count's entries and tells what follows them; throws the format
// error at a token that is not what its field needs, and the cut-short
// error where the file ends inside an entry.
std::vector<PostfxRecord> load_postfx(const LoadContext& context);
// "postfx_params = [...]" with (id, flags, operator, [4 floats] x 3) per
// entry, the flags by the names of header_postfx, which the module
// imports.
OutputFile write_module_postfx(const std::vector<PostfxRecord>& entries,
                               const WriteContext& context);

#endif  // MSREVERSE_CONVERTERS_POSTFX_H_
