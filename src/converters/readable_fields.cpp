// Flag fields by the headers' names.
#include "converters/readable_fields.h"

#include <algorithm>
#include <optional>

#include "converters/layout.h"

// Spells decimal flag texts by name and gathers the headers those names come from; a text without
// an unsigned value passes through unchanged.
void append_flag_field(std::string& out, RecordField field,
                       std::string_view number,
                       const FieldSpellOptions& options) {
  const std::optional<uint64_t> value = unsigned_value(number);
  if (!value) {
    out.append(number);
    return;
  }
  append_field_spelling(out, field, *value, options);
}

void add_field_headers(std::vector<std::string_view>& modules,
                       RecordField field) {
  for (std::string_view header : field_headers(field)) {
    // Searching the whole list lets calls for several fields share it.
    if (std::find(modules.begin(), modules.end(), header) == modules.end()) {
      modules.push_back(header);
    }
  }
}
