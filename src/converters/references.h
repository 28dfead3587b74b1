#ifndef MSREVERSE_CONVERTERS_REFERENCES_H_
#define MSREVERSE_CONVERTERS_REFERENCES_H_

// The number fields of party templates and parties that refer to troops,
// factions, party templates, parties, menus and map icons, and the flags
// that hold the map icon.

#include <array>
#include <cstdint>
#include <span>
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

// Appends the ID constant of record `index` of the kind with operand tag
// `tag` (one of the above) and notes its ID file, where that constant names
// the record; otherwise appends nothing and returns false.
bool append_named_reference(std::string& out, ReferenceWriter& writer, int tag,
                            uint64_t index);

// Appends the flags of a party or a party template, `flags` as the loaders
// hold them (a decimal text), by the headers' names (RecordField::
// kPartyFlags): the map icon in bits 0-7 as the icon's ID constant where it
// names the icon (noted in `writer`), else as its number (none for icon 0),
// the goods in bits 48-55 as carries_goods(x), the label and the flags by
// name; the bits that none of them covers (bits 56-63, which the headers'
// carries_gold cannot give, among them) as one hex number.
void append_party_flags(std::string& out, ReferenceWriter& writer,
                        std::string_view flags);

// The import lines of the ID files that `writer` noted, in tag order, then
// of `headers`, with an empty line after them; empty when there are none.
std::string reference_imports(const ReferenceWriter& writer,
                              std::span<const std::string_view> headers = {});

#endif  // MSREVERSE_CONVERTERS_REFERENCES_H_
