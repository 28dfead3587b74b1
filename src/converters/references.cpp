// The number fields of party templates and parties that refer to other
// records, written as ID constants, and the ID files that they import.
#include "converters/references.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "base/text.h"
#include "converters/layout.h"
#include "converters/readable_fields.h"
#include "converters/source_imports.h"
#include "tables/header_helpers.h"

namespace {

// Writes number fields as ID constants where possible and remembers which ID files those constants
// need. The append functions set marks in the caller's ReferenceWriter as they write, and
// reference_imports turns the marks into import lines. It must therefore run after the last field
// is appended, although its text belongs ahead of them in the source.
struct ReferencedKind {
  int tag;
  std::string_view id_module;
};

// The order here is the order of the import lines, since reference_imports walks this table.
constexpr ReferencedKind kReferencedKinds[] = {
    {kTroopTag, "ID_troops"},
    {kFactionTag, "ID_factions"},
    {kPartyTemplateTag, "ID_party_templates"},
    {kPartyTag, "ID_parties"},
    {kMenuTag, "ID_menus"},
    {kMapIconTag, "ID_map_icons"},
};

// Where the goods window of a party's flags starts.
constexpr int kCarriesGoodsShift = 48;

const ReferencedKind* referenced_kind(int tag) {
  for (const ReferencedKind& kind : kReferencedKinds) {
    if (kind.tag == tag) return &kind;
  }
  return nullptr;
}

}  // namespace

void append_reference(std::string& out, ReferenceWriter& writer, int tag,
                      std::string_view field) {
  const ReferencedKind* kind = referenced_kind(tag);
  // The kind check comes before the tag is used as an index into by_tag and imported.
  if (writer.ids == nullptr || kind == nullptr) {
    out.append(field);
    return;
  }
  const IdConstants& constants = writer.ids->by_tag[tag];
  // Remembers where the new text begins, because out may already hold other fields and only this
  // one's first character tells a constant from a number.
  const size_t start = out.size();
  if (std::optional<int64_t> index = decimal_value(field)) {
    append_id_constant(out, constants, *index);
  } else {
    out.append(field);
  }
  // A number starts with a digit or "-", a constant with its prefix.
  const char first = out[start];
  if (first != '-' && (first < '0' || first > '9')) {
    writer.imported[static_cast<size_t>(tag)] = true;
  }
}

bool append_named_reference(std::string& out, ReferenceWriter& writer, int tag,
                            uint64_t index) {
  if (writer.ids == nullptr || referenced_kind(tag) == nullptr) return false;
  const IdConstants& constants = writer.ids->by_tag[tag];
  // The bound is tested first, so an index past the list ends here instead of reading beyond it.
  // Since index is unsigned, no test for values below 0 is needed.
  if (index >= constants.named.size() || !constants.named[index]) return false;
  append_id_constant(out, constants, static_cast<int64_t>(index));
  writer.imported[static_cast<size_t>(tag)] = true;
  return true;
}

void append_party_flags(std::string& out, ReferenceWriter& writer,
                        std::string_view flags) {
  // Returning false means that nothing was appended for the window. The value arrives shifted down
  // to bit 0, which lets the icon's value serve directly as a record index.
  const auto spell_window = [&](std::string& text, FieldWindow window,
                                uint64_t value) {
    switch (window) {
      case FieldWindow::kPartyIcon:
        // An icon without its constant is its number, as every other
        // reference is; icon 0 then goes without one.
        if (append_named_reference(text, writer, kMapIconTag, value)) {
          return true;
        }
        if (value == 0) return false;
        append_decimal(text, static_cast<int64_t>(value));
        return true;
      case FieldWindow::kPartyCarriesGoods:
        // The helper takes the bits at their place in the flags, so goods of 5 go in as 5 << 48; a
        // result of 0 counts as not spelled.
        return append_window_helper(text, WindowHelper::kCarriesGoods,
                                    value << kCarriesGoodsShift) != 0;
      default:
        return false;
    }
  };
  append_flag_field(out, RecordField::kPartyFlags, flags,
                    {.spell_window = spell_window});
}

std::string reference_imports(const ReferenceWriter& writer,
                              std::span<const std::string_view> headers) {
  std::vector<std::string_view> modules;
  for (const ReferencedKind& kind : kReferencedKinds) {
    if (writer.imported[static_cast<size_t>(kind.tag)]) {
      modules.push_back(kind.id_module);
    }
  }
  for (std::string_view header : headers) {
    // A header that repeats an ID file noted above, or an earlier header, is imported once.
    if (std::find(modules.begin(), modules.end(), header) == modules.end()) {
      modules.push_back(header);
    }
  }
  std::string lines;
  if (!modules.empty()) {
    append_imports(lines, modules, ImportsEnd::kBlankLine, {});
  }
  return lines;
}
