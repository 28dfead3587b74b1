#ifndef MSREVERSE_CONVERTERS_PARTY_OPENING_H_
#define MSREVERSE_CONVERTERS_PARTY_OPENING_H_

// The fields that open a party and a party template alike, "PREFIX_ID NAME
// FLAGS MENU", read in one place for both kinds.

#include <span>
#include <string_view>

#include "base/tokens.h"
#include "converters/layout.h"

// `Record` is a PartyRecord or a PartyTemplateRecord: both functions set its
// id (without `prefix`), its name (raw), its flags and its menu.

// Reads the four fields as tokens, as the game reads them. Throws the
// file's format error at an id without `prefix` or a number field that is
// no whole number, and the cut-short error at the end of the file.
template <typename Record>
void read_party_opening(TokenReader& reader, std::string_view prefix,
                        Record* record) {
  record->id = read_prefixed(reader, prefix);
  record->name = read_token(reader);
  record->flags = read_integer(reader);
  record->menu = read_integer(reader);
}

// Takes the four fields from the front of `fields`, the fields of a line in
// the compiler's layout (see split_fields); returns false, the record maybe
// partly set, unless there are four, the id starts with `prefix` and the
// flags and the menu are numbers as the compiler prints them.
template <typename Record>
bool fit_party_opening(std::span<const std::string_view> fields,
                       std::string_view prefix, Record* record) {
  if (fields.size() < 4 || !fields[0].starts_with(prefix) ||
      !is_decimal(fields[2]) || !is_decimal(fields[3])) {
    return false;
  }
  record->id = fields[0].substr(prefix.size());
  record->name = fields[1];
  record->flags = fields[2];
  record->menu = fields[3];
  return true;
}

#endif  // MSREVERSE_CONVERTERS_PARTY_OPENING_H_
