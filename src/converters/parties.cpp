// parties.txt -> reversed/module_parties.py
#include "converters/parties.h"

#include <charconv>
#include <cmath>
#include <span>

#include "base/output.h"
#include "converters/counted_records.h"
#include "converters/layout.h"
#include "converters/party_opening.h"
#include "converters/readable_fields.h"
#include "converters/references.h"

namespace {

constexpr std::string_view kFileName = "parties.txt";

// The compiler's factor, with its constant for pi, in this order.
constexpr double kRadiansPerDegree = 3.1415926 / 180.0;

constexpr std::string_view kHeader = "partiesfile version 1";
constexpr std::string_view kPrefix = "p_";
// What the compiler writes after the locations, and in each member.
constexpr std::string_view kLiteralZero = "0.0";
constexpr std::string_view kMemberZero = "0";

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

// Fields of a party line as the compiler lays it out, counted from the
// empty field before its leading blank.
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
  kLiteralZeroField = 21,  // after the two copies of the location
  kMemberCount = 22,
  kFirstMember = 23,
};
constexpr size_t kMemberFields = 4;

// The member count and the members "TROOP NUMBER 0 FLAGS" of a party line,
// which `fields` holds exactly; false unless the count is theirs and every
// member field but the literal 0 is a number.
bool fit_members(std::span<const std::string_view> fields,
                 std::vector<PartyMember>* members) {
  const size_t member_fields = fields.size() - 1;
  if (member_fields % kMemberFields != 0 ||
      fields[0] != std::to_string(member_fields / kMemberFields)) {
    return false;
  }
  for (size_t k = 1; k < fields.size(); k += kMemberFields) {
    if (!is_decimal(fields[k]) || !is_decimal(fields[k + 1]) ||
        !is_decimal(fields[k + 3])) {
      return false;
    }
    members->push_back({std::string(fields[k]), std::string(fields[k + 1]),
                        std::string(fields[k + 3])});
  }
  return true;
}

// Notes, in the order of the line, the copies among the fields of the
// party line at `position` that differ from what they copy.
void expect_line_copies(std::span<const std::string_view> fields,
                        size_t position, CopyCheck* copies) {
  const std::string place = std::to_string(position);
  copies->expect(place, fields[kPosition]);
  copies->expect(place, fields[kPositionCopy]);
  copies->expect(fields[kPersonality], fields[kPersonalityCopy]);
  copies->expect(fields[kTarget], fields[kTargetCopy]);
  for (size_t k = kY + 1; k < kLiteralZeroField; ++k) {
    copies->expect(fields[(k - kX) % 2 == 0 ? kX : kY], fields[k]);
  }
  copies->expect(kLiteralZero, fields[kLiteralZeroField]);
  for (size_t k = kFirstMember; k + 1 < fields.size(); k += kMemberFields) {
    copies->expect(kMemberZero, fields[k + 2]);
  }
}

// A party line as the compiler lays it out, " 1 POSITION POSITION p_ID NAME
// ... " (see parties.h), which ends in a blank. The name may be empty (a
// doubled blank) or hold a carriage return, which the game reads
// otherwise; the line keeps the compiler's meaning where it keeps to its
// layout.
LineFit fit_party_line(std::string_view line, size_t position,
                       PartyRecord* party, CopyCheck* copies) {
  std::vector<std::string_view> fields = split_fields(line);
  const size_t n = fields.size();
  const std::span<const std::string_view> all(fields);
  if (n < kFirstMember + 1 || !fields[0].empty() ||
      fields[kLiteralOne] != "1" || !fields[n - 1].empty() ||
      !is_fixed6(fields[kX]) || !is_fixed6(fields[kY]) ||
      !fit_party_opening(all.subspan(kId), kPrefix, party)) {
    return LineFit::kNo;
  }
  for (size_t k : {kPosition, kPositionCopy, kTemplate, kFaction,
                   kPersonality, kPersonalityCopy, kBehaviour, kTarget,
                   kTargetCopy}) {
    if (!is_decimal(fields[k])) return LineFit::kNo;
  }
  if (!fit_members(all.subspan(kMemberCount, n - 1 - kMemberCount),
                   &party->members)) {
    return LineFit::kNo;
  }
  party->party_template = fields[kTemplate];
  party->faction = fields[kFaction];
  party->personality = fields[kPersonality];
  party->ai_behaviour = fields[kBehaviour];
  party->ai_target = fields[kTarget];
  party->x = fields[kX];
  party->y = fields[kY];
  expect_line_copies(fields, position, copies);
  return LineFit::kYes;
}

// Reads the token "1" that opens every party (any spelling of that number).
void expect_one(TokenReader& reader) {
  Token token;
  if (!next_token(reader, &token)) {
    throw_ended(reader, MessageId::kExpectWord, "1");
  }
  std::string value;
  if (!append_integer(value, token.text) || value != "1") {
    throw_unexpected(reader, token, MessageId::kExpectWord, "1");
  }
}

// Reads the party at `position` of the file as the game reads it, as
// tokens, up to its bearing; the copies go to `copies`.
void read_party_tokens(TokenReader& reader, size_t position,
                       PartyRecord* party, CopyCheck* copies) {
  const std::string place = std::to_string(position);
  expect_one(reader);
  copies->expect(place, read_integer(reader));
  copies->expect(place, read_integer(reader));
  read_party_opening(reader, kPrefix, party);
  party->party_template = read_integer(reader);
  party->faction = read_integer(reader);
  party->personality = read_integer(reader);
  copies->expect(party->personality, read_integer(reader));
  party->ai_behaviour = read_integer(reader);
  party->ai_target = read_integer(reader);
  copies->expect(party->ai_target, read_integer(reader));
  party->x = read_fixed6(reader);
  party->y = read_fixed6(reader);
  for (int k = 0; k < 2; ++k) {
    copies->expect(party->x, read_fixed6(reader));
    copies->expect(party->y, read_fixed6(reader));
  }
  // A literal, not a value: compared as written.
  copies->expect(kLiteralZero, read_token(reader, MessageId::kExpectNumber));
  const int64_t members = read_count(reader);
  for (int64_t k = 0; k < members; ++k) {
    PartyMember member;
    member.troop = read_integer(reader);
    member.count = read_integer(reader);
    copies->expect(kMemberZero, read_integer(reader));
    member.flags = read_integer(reader);
    party->members.push_back(std::move(member));
  }
}

// Reads a party at `position` of the file, its bearing included; the copies
// go to `copies`, the compiled bearing to `radians`.
PartyRecord read_party(TokenReader& reader, size_t position,
                       CopyCheck* copies, std::string* radians) {
  PartyRecord party;
  if (!take_fitting_line(reader, kPrefix, [&](std::string_view line) {
        return fit_party_line(line, position, &party, copies);
      })) {
    party = PartyRecord();
    *copies = CopyCheck();
    read_party_tokens(reader, position, &party, copies);
  }
  *radians = read_fixed6(reader);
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

namespace {

// The count of parties, which the file holds twice: the first is the one
// that the game reads, and a copy that differs is told.
int64_t read_party_count(TokenReader& reader, Reporter& reporter) {
  const int64_t count = read_count(reader);
  const int64_t count_copy = read_count(reader);
  if (count != count_copy) {
    report(reporter, MessageId::kCountCopiesDiffer,
           {kFileName, count, count_copy});
  }
  return count;
}

// Sets the bearing in degrees that the source gives `party`, whose
// compiled bearing is `radians`; tells where no such bearing prints the
// same radians.
void set_bearing(std::string_view radians, Reporter& reporter,
                 PartyRecord* party) {
  // "0.000000" is what no bearing at all prints.
  if (radians == "0.000000") return;
  Bearing bearing = bearing_in_degrees(radians);
  if (!bearing.exact) {
    report_once_per_kind(reporter, MessageId::kBearingNotExact,
                         {MessageArg::input(party->id), radians});
  }
  party->bearing = std::move(bearing.degrees);
}

}  // namespace

std::vector<PartyRecord> load_parties(const LoadContext& context) {
  Reporter& reporter = *context.reporter;
  bool id_rule_told = false;
  return load_counted_records<PartyRecord>(
      {.name = kFileName, .header = kHeader}, reporter,
      [&](TokenReader& in) {
        CopyCheck copies;
        std::string radians;
        PartyRecord party = read_party(
            in, static_cast<size_t>(in.record - 1), &copies, &radians);
        if (copies.differs) {
          report_once_per_kind(reporter, MessageId::kPartyCopiesDiffer,
                               {MessageArg::input(party.id),
                                MessageArg::input(copies.first),
                                MessageArg::input(copies.copy)});
        }
        if (!id_rule_told && identifier_rule(party.id) != party.id) {
          report(reporter, MessageId::kIdOutsideIdentifierRule,
                 {kFileName,
                  MessageArg::input(std::string(kPrefix) + party.id)});
          id_rule_told = true;
        }
        set_bearing(radians, reporter, &party);
        return party;
      },
      [&](TokenReader& in) { return read_party_count(in, reporter); });
}

namespace {

// A party's line of the source, its references noted in `refs`.
void append_party(std::string& body, const PartyRecord& party,
                  ReferenceWriter& refs) {
  body.append("  (");
  append_quoted_bytes(body, party.id);
  body.append(", ");
  append_quoted_bytes_with_blanks(body, party.name);
  body.append(", ");
  append_party_flags(body, refs, party.flags);
  body.append(", ");
  // Menu 0 and AI target 0 are what the sources write for none.
  if (party.menu == "0") {
    body.push_back('0');
  } else {
    append_reference(body, refs, kMenuTag, party.menu);
  }
  body.append(", ");
  append_reference(body, refs, kPartyTemplateTag, party.party_template);
  body.append(", ");
  append_reference(body, refs, kFactionTag, party.faction);
  body.append(", ");
  append_flag_field(body, RecordField::kPartyPersonality, party.personality);
  body.append(", ");
  append_flag_field(body, RecordField::kPartyAiBehavior, party.ai_behaviour);
  body.append(", ");
  if (party.ai_target == "0") {
    body.push_back('0');
  } else {
    append_reference(body, refs, kPartyTag, party.ai_target);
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
    append_reference(body, refs, kTroopTag, member.troop);
    body.append(", ").append(member.count).append(", ");
    append_flag_field(body, RecordField::kPartyMemberFlags, member.flags);
    body.push_back(')');
  }
  body.push_back(']');
  if (!party.bearing.empty()) body.append(", ").append(party.bearing);
  body.append("),\n");
}

}  // namespace

OutputFile write_module_parties(const std::vector<PartyRecord>& parties,
                                const WriteContext& context) {
  ReferenceWriter refs{context.ids};
  std::string body("parties = [\n");
  for (const PartyRecord& party : parties) append_party(body, party, refs);
  body.append("]\n");
  std::vector<std::string_view> headers;
  for (RecordField field :
       {RecordField::kPartyFlags, RecordField::kPartyPersonality,
        RecordField::kPartyAiBehavior, RecordField::kPartyMemberFlags}) {
    add_field_headers(headers, field);
  }
  return {"module_parties.py", reference_imports(refs, headers) + body};
}
