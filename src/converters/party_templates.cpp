// party_templates.txt -> reversed/module_party_templates.py
#include "converters/party_templates.h"

#include <span>
#include <string_view>

#include "base/output.h"
#include "converters/counted_records.h"
#include "converters/layout.h"
#include "converters/party_opening.h"
#include "converters/readable_fields.h"
#include "converters/references.h"

namespace {

constexpr std::string_view kFileName = "party_templates.txt";
constexpr std::string_view kHeader = "partytemplatesfile version 1";
constexpr std::string_view kPrefix = "pt_";
constexpr std::string_view kEmptySlot = "-1";

// The fields before the member slots: "pt_ID NAME FLAGS MENU FACTION
// PERSONALITY".
constexpr size_t kLeadingFields = 6;
constexpr size_t kMemberFields = 4;

// Whether `token` is an empty slot: the number -1, in any spelling.
bool is_empty_slot(std::string_view token) {
  std::string value;
  return append_integer(value, token) && value == kEmptySlot;
}

TemplateMember empty_slot() {
  TemplateMember slot;
  slot.empty = true;
  return slot;
}

// Reads `slots` member slots from `fields`, which must hold exactly them;
// returns false when no reading fits. A slot "-1" is read as empty first;
// a member whose troop is -1 is the other reading, and both compile to the
// same fields.
bool fit_slots(std::span<const std::string_view> fields, size_t slots,
               std::vector<TemplateMember>* members) {
  if (slots == 0) return fields.empty();
  if (fields.empty()) return false;
  if (fields[0] == kEmptySlot) {
    members->push_back(empty_slot());
    if (fit_slots(fields.subspan(1), slots - 1, members)) return true;
    members->pop_back();
  }
  if (fields.size() < kMemberFields) return false;
  for (size_t k = 0; k < kMemberFields; ++k) {
    if (!is_decimal(fields[k])) return false;
  }
  members->push_back({false, std::string(fields[0]), std::string(fields[1]),
                      std::string(fields[2]), std::string(fields[3])});
  if (fit_slots(fields.subspan(kMemberFields), slots - 1, members)) {
    return true;
  }
  members->pop_back();
  return false;
}

// A template line as the compiler lays it out, "pt_ID NAME FLAGS MENU
// FACTION PERSONALITY " and six slots, the line ending in a blank. The name
// may be empty (a doubled blank) or hold a carriage return, which the game
// reads otherwise; the line keeps the compiler's meaning where it keeps to
// its layout.
LineFit fit_template_line(std::string_view line, PartyTemplateRecord* record) {
  std::vector<std::string_view> fields = split_fields(line);
  if (fields.size() < kLeadingFields + 1 || !fields.back().empty() ||
      !fit_party_opening(fields, kPrefix, record) || !is_decimal(fields[4]) ||
      !is_decimal(fields[5])) {
    return LineFit::kNo;
  }
  record->faction = fields[4];
  record->personality = fields[5];
  std::span<const std::string_view> slots(fields);
  slots = slots.subspan(kLeadingFields, fields.size() - kLeadingFields - 1);
  return fit_slots(slots, kTemplateSlots, &record->members) ? LineFit::kYes
                                                            : LineFit::kNo;
}

// The record with the slots up to its last member.
PartyTemplateRecord drop_trailing_empty_slots(PartyTemplateRecord record) {
  while (!record.members.empty() && record.members.back().empty) {
    record.members.pop_back();
  }
  return record;
}

// The member slots of a template, from `reader`'s place on. A slot is the
// number -1 when empty, else four whole numbers (troop, minimum, maximum,
// member flags). A member whose troop is -1 reads alike, so "-1" is an
// empty slot first, and a member only where that alone lets the next
// template (or the end of the file) follow the slots; both compile to the
// same tokens. Returns false, with `reader` and `members` as they were, when
// no reading has that end.
bool read_slots_to_next(TokenReader& reader, size_t slots,
                        std::vector<TemplateMember>* members) {
  if (slots == 0) {
    Token next;
    return !peek_token(reader, &next) || next.text.starts_with(kPrefix);
  }
  const TokenReader start = reader;
  Token first;
  if (!next_token(reader, &first)) return false;
  if (is_empty_slot(first.text)) {
    members->push_back(empty_slot());
    if (read_slots_to_next(reader, slots - 1, members)) return true;
    members->pop_back();
  }
  reader = start;
  TemplateMember member;
  for (std::string* field :
       {&member.troop, &member.minimum, &member.maximum, &member.flags}) {
    Token token;
    if (!next_token(reader, &token) || !append_integer(*field, token.text)) {
      reader = start;
      return false;
    }
  }
  members->push_back(std::move(member));
  if (read_slots_to_next(reader, slots - 1, members)) return true;
  members->pop_back();
  reader = start;
  return false;
}

// The member slots as the game reads them when no reading ends where the
// next template begins: -1 empty, anything else a member, its format
// errors thrown.
void read_slots(TokenReader& reader, std::vector<TemplateMember>* members) {
  for (size_t k = 0; k < kTemplateSlots; ++k) {
    Token token;
    if (peek_token(reader, &token) && is_empty_slot(token.text)) {
      next_token(reader, &token);
      members->push_back(empty_slot());
      continue;
    }
    TemplateMember member;
    member.troop = read_integer(reader);
    member.minimum = read_integer(reader);
    member.maximum = read_integer(reader);
    member.flags = read_integer(reader);
    members->push_back(std::move(member));
  }
}

PartyTemplateRecord read_template(TokenReader& reader) {
  PartyTemplateRecord record;
  if (take_fitting_line(reader, kPrefix, [&](std::string_view line) {
        return fit_template_line(line, &record);
      })) {
    return drop_trailing_empty_slots(std::move(record));
  }
  record = PartyTemplateRecord();
  read_party_opening(reader, kPrefix, &record);
  record.faction = read_integer(reader);
  record.personality = read_integer(reader);
  if (!read_slots_to_next(reader, kTemplateSlots, &record.members)) {
    read_slots(reader, &record.members);
  }
  return drop_trailing_empty_slots(std::move(record));
}

}  // namespace

std::vector<PartyTemplateRecord> load_party_templates(
    const LoadContext& context) {
  std::vector<PartyTemplateRecord> templates =
      load_counted_records<PartyTemplateRecord>(
          {.name = kFileName, .header = kHeader}, *context.reporter,
          read_template);
  for (const PartyTemplateRecord& record : templates) {
    if (identifier_rule(record.id) != record.id) {
      report(*context.reporter, MessageId::kIdOutsideIdentifierRule,
             {kFileName, MessageArg::input(std::string(kPrefix) + record.id)});
      break;
    }
  }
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
    append_quoted_bytes_with_blanks(body, record.name);
    body.append(", ");
    append_party_flags(body, refs, record.flags);
    body.append(", ");
    // Menu 0 is the templates' "no menu".
    if (record.menu == "0") {
      body.push_back('0');
    } else {
      append_reference(body, refs, kMenuTag, record.menu);
    }
    body.append(", ");
    append_reference(body, refs, kFactionTag, record.faction);
    body.append(", ");
    append_flag_field(body, RecordField::kPartyPersonality, record.personality);
    body.append(", [");
    for (size_t k = 0; k < record.members.size(); ++k) {
      const TemplateMember& member = record.members[k];
      if (k > 0) body.append(", ");
      if (member.empty) {
        // A false entry takes its slot and prints as empty.
        body.push_back('0');
        continue;
      }
      body.push_back('(');
      append_reference(body, refs, kTroopTag, member.troop);
      body.append(", ").append(member.minimum);
      body.append(", ").append(member.maximum);
      if (member.flags != "0") {
        body.append(", ");
        append_flag_field(body, RecordField::kPartyMemberFlags, member.flags);
      }
      body.push_back(')');
    }
    body.append("]),\n");
  }
  body.append("]\n");
  std::vector<std::string_view> headers;
  for (RecordField field :
       {RecordField::kPartyFlags, RecordField::kPartyPersonality,
        RecordField::kPartyMemberFlags}) {
    add_field_headers(headers, field);
  }
  return {"module_party_templates.py", reference_imports(refs, headers) + body};
}
