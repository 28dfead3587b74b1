// parties.txt -> reversed/module_parties.py
#include "converters/parties.h"

#include <charconv>
#include <cmath>
#include <optional>
#include <span>

#include "base/output.h"
#include "converters/layout.h"
#include "converters/references.h"

namespace {

constexpr std::string_view kFileName = "parties.txt";

// The compiler's factor, with its constant for pi, in this order.
constexpr double kRadiansPerDegree = 3.1415926 / 180.0;

// Fields of a party line, counted from the empty field before its leading
// blank.
enum PartyField : size_t {
  kLiteralOne = 1,
  kPosition = 2,
  kPositionCopy = 3,
  kId = 4,
  kName = 5,
  kFlags = 6,
  kMenu = 7,
  kTemplate = 8,
  kFaction = 9,
  kPersonality = 10,
  kPersonalityCopy = 11,
  kBehaviour = 12,
  kTarget = 13,
  kTargetCopy = 14,
  kX = 15,
  kY = 16,
  kLiteralZero = 21,  // after the two copies of the location
  kMemberCount = 22,
  kFirstMember = 23,
};
constexpr size_t kMemberFields = 4;

// The first copy that differs from what it copies, for the warning.
struct CopyCheck {
  std::string first;
  std::string copy;
  bool differs = false;

  void expect(std::string_view original, std::string_view copied) {
    if (differs || original == copied) return;
    first = std::string(original);
    copy = std::string(copied);
    differs = true;
  }
};

double fixed6_value(std::string_view text) {
  double value = 0;
  std::from_chars(text.data(), text.data() + text.size(), value);
  return value;
}

bool prints_as(double degrees, std::string_view radians) {
  return fixed6_text(kRadiansPerDegree * degrees) == radians;
}

PartyRecord parse_party_line(const TextFile& file,
                             std::span<const std::string_view> fields,
                             size_t position, CopyCheck* copies) {
  const size_t n = fields.size();
  if (n < kFirstMember + 1 || !fields[0].empty() ||
      fields[kLiteralOne] != "1" || !fields[kId].starts_with("p_") ||
      !fields[n - 1].empty() || !is_fixed6(fields[kX]) ||
      !is_fixed6(fields[kY])) {
    throw_malformed(file);
  }
  for (size_t k : {kPosition, kPositionCopy, kFlags, kMenu, kTemplate,
                   kFaction, kPersonality, kPersonalityCopy, kBehaviour,
                   kTarget, kTargetCopy, kMemberCount}) {
    if (!is_decimal(fields[k])) throw_malformed(file);
  }
  const size_t member_fields = n - kFirstMember - 1;
  if (member_fields % kMemberFields != 0 ||
      fields[kMemberCount] != std::to_string(member_fields / kMemberFields)) {
    throw_malformed(file);
  }
  PartyRecord party;
  party.id = fields[kId].substr(2);
  party.name = fields[kName];
  party.flags = fields[kFlags];
  party.menu = fields[kMenu];
  party.party_template = fields[kTemplate];
  party.faction = fields[kFaction];
  party.personality = fields[kPersonality];
  party.ai_behaviour = fields[kBehaviour];
  party.ai_target = fields[kTarget];
  party.x = fields[kX];
  party.y = fields[kY];
  for (size_t k = kFirstMember; k + 1 < n; k += kMemberFields) {
    if (!is_decimal(fields[k]) || !is_decimal(fields[k + 1]) ||
        !is_decimal(fields[k + 3])) {
      throw_malformed(file);
    }
    party.members.push_back({std::string(fields[k]),
                             std::string(fields[k + 1]),
                             std::string(fields[k + 3])});
  }

  const std::string place = std::to_string(position);
  copies->expect(place, fields[kPosition]);
  copies->expect(place, fields[kPositionCopy]);
  copies->expect(fields[kPersonality], fields[kPersonalityCopy]);
  copies->expect(fields[kTarget], fields[kTargetCopy]);
  for (size_t k = kY + 1; k < kLiteralZero; ++k) {
    copies->expect(fields[(k - kX) % 2 == 0 ? kX : kY], fields[k]);
  }
  copies->expect("0.0", fields[kLiteralZero]);
  for (size_t k = kFirstMember; k + 1 < n; k += kMemberFields) {
    copies->expect("0", fields[k + 2]);
  }
  return party;
}

}  // namespace

Bearing bearing_in_degrees(std::string_view radians) {
  const double approx = fixed6_value(radians) * 180.0 / 3.1415926;
  if (!std::isfinite(approx)) return {"0", false};
  char buffer[400];
  for (int decimals = 0; decimals <= 17; ++decimals) {
    auto end = std::to_chars(buffer, buffer + sizeof(buffer), approx,
                             std::chars_format::fixed, decimals)
                   .ptr;
    std::string text(buffer, end);
    // Whole degrees are a Python int, which has no negative zero.
    if (text == "-0") text = "0";
    if (prints_as(fixed6_value(text), radians)) return {text, true};
  }
  auto end = std::to_chars(buffer, buffer + sizeof(buffer), approx).ptr;
  return {std::string(buffer, end), false};
}

std::vector<PartyRecord> load_parties(const LoadContext& context) {
  TextFile file = open_module_file(kFileName);
  read_header_line(file, "partiesfile version 1");
  std::string line;
  std::vector<std::string_view> fields = read_fields(file, &line);
  if (fields.size() != 2 || !decimal_value(fields[0]) ||
      !decimal_value(fields[1]) || fields[0].starts_with('-') ||
      fields[1].starts_with('-')) {
    throw_malformed(file);
  }
  if (fields[0] != fields[1]) {
    report(*context.reporter, MessageId::kCountCopiesDiffer,
           {kFileName, fields[0], fields[1]});
  }
  const int64_t count = *decimal_value(fields[0]);

  std::vector<PartyRecord> parties;
  bool id_rule_told = false;
  for (int64_t i = 0; i < count; ++i) {
    fields = read_fields(file, &line);
    CopyCheck copies;
    PartyRecord party =
        parse_party_line(file, fields, static_cast<size_t>(i), &copies);
    if (copies.differs) {
      report(*context.reporter, MessageId::kPartyCopiesDiffer,
             {MessageArg::input(party.id), MessageArg::input(copies.first),
              MessageArg::input(copies.copy)});
    }
    if (!id_rule_told && identifier_rule(party.id) != party.id) {
      report(*context.reporter, MessageId::kIdOutsideIdentifierRule,
             {kFileName, MessageArg::input(fields[kId])});
      id_rule_told = true;
    }

    fields = read_fields(file, &line);
    if (fields.size() != 1 || !is_fixed6(fields[0])) throw_malformed(file);
    // "0.000000" is what no bearing at all prints.
    if (fields[0] != "0.000000") {
      Bearing bearing = bearing_in_degrees(fields[0]);
      if (!bearing.exact) {
        report(*context.reporter, MessageId::kBearingNotExact,
               {MessageArg::input(party.id), fields[0]});
      }
      party.bearing = std::move(bearing.degrees);
    }
    parties.push_back(std::move(party));
  }
  expect_end_of_file(file);
  return parties;
}

OutputFile write_module_parties(const std::vector<PartyRecord>& parties,
                                const WriteContext& context) {
  ReferenceWriter refs{context.ids};
  std::string body("parties = [\n");
  for (const PartyRecord& party : parties) {
    body.append("  (");
    append_quoted_bytes(body, party.id);
    body.append(", ");
    append_quoted_bytes(body, party.name);
    body.append(", ").append(party.flags).append(", ");
    // Menu 0 and AI target 0 are what the sources write for none.
    if (party.menu == "0") {
      body.push_back('0');
    } else {
      append_reference(body, refs, kMenusTag, party.menu);
    }
    body.append(", ");
    append_reference(body, refs, kPartyTemplatesTag, party.party_template);
    body.append(", ");
    append_reference(body, refs, kFactionsTag, party.faction);
    body.append(", ").append(party.personality);
    body.append(", ").append(party.ai_behaviour).append(", ");
    if (party.ai_target == "0") {
      body.push_back('0');
    } else {
      append_reference(body, refs, kPartiesTag, party.ai_target);
    }
    // The location is formatted as one argument, so it is a tuple.
    body.append(", (");
    append_float_literal(body, party.x);
    body.append(", ");
    append_float_literal(body, party.y);
    body.append("), [");
    for (size_t k = 0; k < party.members.size(); ++k) {
      const PartyMember& member = party.members[k];
      if (k > 0) body.append(", ");
      body.push_back('(');
      append_reference(body, refs, kTroopsTag, member.troop);
      body.append(", ").append(member.count);
      body.append(", ").append(member.flags).push_back(')');
    }
    body.push_back(']');
    if (!party.bearing.empty()) body.append(", ").append(party.bearing);
    body.append("),\n");
  }
  body.append("]\n");
  return {"module_parties.py", reference_imports(refs) + body};
}
