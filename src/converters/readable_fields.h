#ifndef MSREVERSE_CONVERTERS_READABLE_FIELDS_H_
#define MSREVERSE_CONVERTERS_READABLE_FIELDS_H_

// The fields that mode 3 writes as their authors wrote them: a flag field
// by the headers' names, a text whose blanks the compiler turned into "_"
// with its blanks.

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

// Appends `bytes` (raw) as a literal as append_quoted_bytes does, with a
// blank for each "_": the compiler turns the blanks of such a text into
// "_" again, so the literal compiles to `bytes`. For the texts that the
// compiler writes with blanks (and tabs) turned into "_", never for ids,
// file, mesh or resource names.
void append_quoted_with_blanks(std::string& out, std::string_view bytes);

// Adds to `modules` the headers whose names the spelling of `field` may
// write (field_headers), each that `modules` does not hold yet, in the
// table's order: a source imports each header of the fields it spells once.
void add_field_headers(std::vector<std::string_view>& modules,
                       RecordField field);

#endif  // MSREVERSE_CONVERTERS_READABLE_FIELDS_H_
