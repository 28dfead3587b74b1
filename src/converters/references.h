#ifndef MSREVERSE_CONVERTERS_REFERENCES_H_
#define MSREVERSE_CONVERTERS_REFERENCES_H_

// The number fields of party templates and parties that refer to troops,
// factions, party templates, parties and menus.

#include <array>
#include <string>
#include <string_view>

#include "converters/contexts.h"

// Each is written as the ID constant of its record where that constant
// names it, otherwise as the number; the source then star-imports the ID
// files of the constants that it wrote.

struct ReferenceWriter {
  const ModuleIds* ids = nullptr;  // null: every field stays a number
  std::array<bool, kOperandTagCount> imported{};
};

// Appends `field` (which must pass is_decimal), a number field that refers
// to a record of the kind with operand tag `tag` (one of the above): the
// record's ID constant (see id_constants and append_id_constant), noting
// the ID file to import; the number itself where no constant names the
// record, or for a value beyond 64 bits.
void append_reference(std::string& out, ReferenceWriter& writer, int tag,
                      std::string_view field);

// The import lines of the ID files that `writer` noted, in tag order, with
// an empty line after them; empty when it noted none.
std::string reference_imports(const ReferenceWriter& writer);

#endif  // MSREVERSE_CONVERTERS_REFERENCES_H_
