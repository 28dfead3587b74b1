// Flag fields by the headers' names, texts with their blanks.
#include "converters/readable_fields.h"

#include <algorithm>
#include <optional>

#include "base/output.h"
#include "converters/layout.h"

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

void append_quoted_with_blanks(std::string& out, std::string_view bytes) {
  const size_t start = out.size();
  append_quoted_bytes(out, bytes);
  // No escape that the literal rule writes holds a "_", so every "_" of the
  // literal is a byte of the text.
  std::replace(out.begin() + static_cast<std::ptrdiff_t>(start), out.end(),
               '_', ' ');
}

void add_field_headers(std::vector<std::string_view>& modules,
                       RecordField field) {
  for (std::string_view header : field_headers(field)) {
    if (std::find(modules.begin(), modules.end(), header) == modules.end()) {
      modules.push_back(header);
    }
  }
}
