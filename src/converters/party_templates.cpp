// party_templates.txt -> reversed/module_party_templates.py
#include "converters/party_templates.h"

#include <span>
#include <string_view>

#include "base/output.h"
#include "converters/layout.h"
#include "converters/references.h"

namespace {

constexpr std::string_view kFileName = "party_templates.txt";

// The fields before the member slots: "pt_ID NAME FLAGS MENU FACTION
// PERSONALITY".
constexpr size_t kLeadingFields = 6;
constexpr size_t kMemberFields = 4;

// Reads `slots` member slots from `fields`, which must hold exactly them;
// returns false when no reading fits. A slot "-1" is read as empty first;
// a member whose troop is -1 is the other reading, and both compile to the
// same fields.
bool read_slots(std::span<const std::string_view> fields, size_t slots,
                std::vector<TemplateMember>* members) {
  if (slots == 0) return fields.empty();
  if (fields.empty()) return false;
  if (fields[0] == "-1") {
    TemplateMember empty_slot;
    empty_slot.empty = true;
    members->push_back(std::move(empty_slot));
    if (read_slots(fields.subspan(1), slots - 1, members)) return true;
    members->pop_back();
  }
  if (fields.size() < kMemberFields) return false;
  for (size_t k = 0; k < kMemberFields; ++k) {
    if (!is_decimal(fields[k])) return false;
  }
  members->push_back({false, std::string(fields[0]), std::string(fields[1]),
                      std::string(fields[2]), std::string(fields[3])});
  if (read_slots(fields.subspan(kMemberFields), slots - 1, members)) {
    return true;
  }
  members->pop_back();
  return false;
}

}  // namespace

std::vector<PartyTemplateRecord> load_party_templates(
    const LoadContext& context) {
  TextFile file = open_module_file(kFileName);
  read_header_line(file, "partytemplatesfile version 1");
  const int64_t count = read_count_line(file);
  std::vector<PartyTemplateRecord> templates;
  std::string line;
  bool id_rule_told = false;
  for (int64_t i = 0; i < count; ++i) {
    std::vector<std::string_view> fields = read_fields(file, &line);
    if (fields.size() < kLeadingFields + 1 || !fields[0].starts_with("pt_") ||
        !fields.back().empty()) {
      throw_malformed(file);
    }
    for (size_t k = 2; k < kLeadingFields; ++k) {
      if (!is_decimal(fields[k])) throw_malformed(file);
    }
    PartyTemplateRecord record;
    record.id = fields[0].substr(3);
    record.name = fields[1];
    record.flags = fields[2];
    record.menu = fields[3];
    record.faction = fields[4];
    record.personality = fields[5];
    std::span<const std::string_view> slots(fields);
    slots = slots.subspan(kLeadingFields, fields.size() - kLeadingFields - 1);
    if (!read_slots(slots, kTemplateSlots, &record.members)) {
      throw_malformed(file);
    }
    while (!record.members.empty() && record.members.back().empty) {
      record.members.pop_back();
    }
    if (!id_rule_told && identifier_rule(record.id) != record.id) {
      report(*context.reporter, MessageId::kIdOutsideIdentifierRule,
             {kFileName, MessageArg::input(fields[0])});
      id_rule_told = true;
    }
    templates.push_back(std::move(record));
  }
  expect_end_of_file(file);
  return templates;
}

OutputFile write_module_party_templates(
    const std::vector<PartyTemplateRecord>& templates,
    const WriteContext& context) {
  ReferenceWriter refs{context.ids};
  std::string body("party_templates = [\n");
  for (const PartyTemplateRecord& record : templates) {
    body.append("  (");
    append_quoted_bytes(body, record.id);
    body.append(", ");
    append_quoted_bytes(body, record.name);
    body.append(", ").append(record.flags).append(", ");
    // Menu 0 is the templates' "no menu".
    if (record.menu == "0") {
      body.push_back('0');
    } else {
      append_reference(body, refs, kMenusTag, record.menu);
    }
    body.append(", ");
    append_reference(body, refs, kFactionsTag, record.faction);
    body.append(", ").append(record.personality).append(", [");
    for (size_t k = 0; k < record.members.size(); ++k) {
      const TemplateMember& member = record.members[k];
      if (k > 0) body.append(", ");
      if (member.empty) {
        // A false entry takes its slot and prints as empty.
        body.push_back('0');
        continue;
      }
      body.push_back('(');
      append_reference(body, refs, kTroopsTag, member.troop);
      body.append(", ").append(member.minimum);
      body.append(", ").append(member.maximum);
      if (member.flags != "0") body.append(", ").append(member.flags);
      body.push_back(')');
    }
    body.append("]),\n");
  }
  body.append("]\n");
  return {"module_party_templates.py", reference_imports(refs) + body};
}
