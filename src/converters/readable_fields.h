#ifndef MSREVERSE_CONVERTERS_READABLE_FIELDS_H_
#define MSREVERSE_CONVERTERS_READABLE_FIELDS_H_

// The flag fields that mode 3 writes as their authors wrote them, by the
// headers' names, and the headers that a source imports for them.

#include <string>
#include <string_view>
#include <vector>

#include "tables/field_spelling.h"

// Appends the flag field `number` (a decimal text as the loaders hold it)
// spelled by the names of `field` (see append_field_spelling): its names,
// the windows that `options` spells, and the bits that neither covers as
// one hex number. A number below 0 or beyond 64 bits, which no OR of names
// gives, is appended as it is.
void append_flag_field(std::string& out, RecordField field,
                       std::string_view number,
                       const FieldSpellOptions& options = {});

// Adds to `modules` the headers whose names the spelling of `field` may
// write (field_headers), each that `modules` does not hold yet, in the
// table's order: a source imports each header of the fields it spells once.
void add_field_headers(std::vector<std::string_view>& modules,
                       RecordField field);

#endif  // MSREVERSE_CONVERTERS_READABLE_FIELDS_H_
