// The number fields of party templates and parties that refer to other
// records, written as ID constants, and the ID files that they import.
#include "converters/references.h"

#include <optional>
#include <vector>

#include "converters/layout.h"
#include "converters/source_imports.h"

namespace {

struct ReferencedKind {
  int tag;
  std::string_view id_module;
};

constexpr ReferencedKind kReferencedKinds[] = {
    {kTroopTag, "ID_troops"},
    {kFactionTag, "ID_factions"},
    {kPartyTemplateTag, "ID_party_templates"},
    {kPartyTag, "ID_parties"},
    {kMenuTag, "ID_menus"},
};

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
  if (writer.ids == nullptr || kind == nullptr) {
    out.append(field);
    return;
  }
  const IdConstants& constants = writer.ids->by_tag[tag];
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

std::string reference_imports(const ReferenceWriter& writer) {
  std::vector<std::string_view> modules;
  for (const ReferencedKind& kind : kReferencedKinds) {
    if (writer.imported[static_cast<size_t>(kind.tag)]) {
      modules.push_back(kind.id_module);
    }
  }
  std::string lines;
  if (!modules.empty()) {
    append_imports(lines, modules, ImportsEnd::kBlankLine, {});
  }
  return lines;
}
