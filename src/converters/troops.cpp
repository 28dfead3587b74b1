// troops.txt: the loader, and the troop converter's phases in each mode.
//
// After its header and count the file holds per troop the troop fields
// (identifier, names, flags and the upgrade targets), 64 inventory pairs,
// the attributes, the weapon proficiencies, the skills and the face keys,
// read as the game reads them: tokens apart at any blanks, tabs and line
// ends, numbers by their value. The compiler puts each part on a line of
// its own. Modes 0 and 1 write a listing for reading (troop_listing.cpp),
// mode 3 a source that compiles (troop_source.cpp), both from the one
// record that the loader makes.
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "converters/troops.h"
#include "base/input.h"
#include "base/output.h"
#include "base/text.h"
#include "base/tokens.h"
#include "converters/layout.h"
#include "converters/counted_records.h"
#include "converters/source_imports.h"

namespace {

constexpr std::string_view kTroopsFile = "troops.txt";
constexpr std::string_view kHeader = "troopsfile version 2";
constexpr std::string_view kPrefix = "trp_";

// The lines on which the parts of a troop start, for the reports of mode 3.
struct TroopLines {
  int troop = 0;
  int inventory = 0;
};

// What the mode 3 reading of troops has told already: each kind of loss is
// told once per file.
struct TroopWarnings {
  bool modifier_lost = false;
  bool value_beyond_bits = false;
  bool upper_case_id = false;
};

// Whether `value` is one of `bits` bits, unsigned.
bool fits(int64_t value, unsigned bits) {
  if (value < 0) return false;
  return bits >= 64 || static_cast<uint64_t>(value) >> bits == 0;
}

template <size_t N>
bool all_fit(const std::array<int64_t, N>& values, unsigned bits) {
  for (int64_t value : values) {
    if (!fits(value, bits)) return false;
  }
  return true;
}

// Whether the number lines hold only parts that the packed integers of the
// source give back: each within its bits, none negative (a face key word
// below 0 is no word as the compiler prints one).
bool packs_back(const TroopRecord& troop, bool negative_face_word) {
  for (size_t k = 0; k < kAttributeCount; ++k) {
    const unsigned bits = k < kByteAttributes ? kAttributeBits : kLevelBits;
    if (!fits(troop.attributes[k], bits)) return false;
  }
  return all_fit(troop.proficiencies, kProficiencyBits) &&
         all_fit(troop.skill_words, kSkillWordBits) && !negative_face_word;
}

// What the source of mode 3, which writes every number bare and packs the
// number lines into whole integers, cannot give back, is told.
void check_troop_for_source(const TroopRecord& troop, const TroopLines& lines,
                            bool negative_face_word,
                            const LoadContext& context, TroopWarnings* told) {
  Reporter& reporter = *context.reporter;
  for (const InventorySlot& slot : troop.inventory) {
    if (slot.modifier != kNoModifier && !told->modifier_lost) {
      told->modifier_lost = true;
      report(reporter, MessageId::kTroopModifierLost,
             {lines.inventory, MessageArg::input(troop.id)});
    }
  }
  if (!packs_back(troop, negative_face_word) && !told->value_beyond_bits) {
    told->value_beyond_bits = true;
    report(reporter, MessageId::kTroopValueBeyondBits,
           {lines.troop, MessageArg::input(troop.id)});
  }
  if (identifier_rule(troop.id) != troop.id && !told->upper_case_id) {
    told->upper_case_id = true;
    report(reporter, MessageId::kUpperCaseIds, {kTroopsFile});
  }
}

// An inventory line of more than 64 pairs as the compiler lays it out (its
// words apart at single blanks, numbers as "%d" prints them): the compiler
// writes every item of a longer inventory and no padding, and the line
// holds them all, so it is read whole; reading 64 pairs would take the
// rest as the attributes.
LineFit fit_long_inventory_line(std::string_view line,
                                std::vector<InventorySlot>* slots) {
  std::vector<std::string_view> fields = split_fields(trim_blanks(line));
  if (fields.size() <= 2 * kInventoryPairs || fields.size() % 2 != 0) {
    return LineFit::kNo;
  }
  std::vector<int64_t> values;
  values.reserve(fields.size());
  for (std::string_view field : fields) {
    const std::optional<int64_t> value = decimal_value(field);
    if (!value) return LineFit::kNo;
    values.push_back(*value);
  }
  slots->clear();
  slots->reserve(values.size() / 2);
  for (size_t k = 0; k < values.size(); k += 2) {
    slots->push_back({values[k], values[k + 1]});
  }
  return LineFit::kYes;
}

// The inventory of a troop: its 64 pairs less the padding at their end, or
// a longer line in the compiler's layout.
std::vector<InventorySlot> read_inventory(TokenReader& reader) {
  std::vector<InventorySlot> slots;
  if (take_fitting_line(reader, {}, [&](std::string_view line) {
        return fit_long_inventory_line(line, &slots);
      })) {
    return slots;
  }
  slots.clear();
  slots.reserve(kInventoryPairs);
  for (size_t k = 0; k < kInventoryPairs; ++k) {
    const int64_t item = read_int64(reader);
    slots.push_back({item, read_int64(reader)});
  }
  // The compiler writes the padding again; the store keeps every troop.
  while (!slots.empty() && slots.back().item == kNoItem &&
         slots.back().modifier == kNoModifier) {
    slots.pop_back();
  }
  slots.shrink_to_fit();
  return slots;
}

template <size_t N>
void read_numbers(TokenReader& reader, std::array<int64_t, N>* numbers) {
  for (int64_t& number : *numbers) number = read_int64(reader);
}

// The line of the next token, where a part of a troop starts.
int next_line_number(const TokenReader& reader) {
  Token token;
  return peek_token(reader, &token) ? token.line : reader.line;
}

// Reads one troop; its texts are escaped for a quoted text. Sets
// `*negative_face_word` to whether a face key word is below 0.
TroopRecord read_troop(TokenReader& reader, TroopLines* lines,
                       bool* negative_face_word) {
  TroopRecord troop;
  lines->troop = next_line_number(reader);
  troop.id = escape_quotes(read_prefixed(reader, kPrefix));
  troop.name = escape_quotes(read_token(reader));
  troop.plural_name = escape_quotes(read_token(reader));
  troop.image = escape_quotes(read_token(reader));
  for (std::string* field :
       {&troop.flags, &troop.scene, &troop.reserved, &troop.faction,
        &troop.upgrade1, &troop.upgrade2}) {
    *field = read_integer(reader);
  }
  lines->inventory = next_line_number(reader);
  troop.inventory = read_inventory(reader);
  read_numbers(reader, &troop.attributes);
  read_numbers(reader, &troop.proficiencies);
  read_numbers(reader, &troop.skill_words);
  // A face key word that does not fit in 64 bits cannot be written back
  // exactly; refusing it beats writing a key the file never held.
  *negative_face_word = false;
  for (uint64_t& word : troop.face_words) {
    bool negative;
    word = read_word64(reader, &negative);
    *negative_face_word = *negative_face_word || negative;
  }
  return troop;
}

}  // namespace

TroopTable load_troops(const LoadContext& context) {
  // In modes 0 and 1 the one module file that may be missing: it then
  // reads as empty, and so does a file that holds nothing.
  TroopTable table;
  // Mode 3 tells a missing file as it tells every other.
  const WhenMissing when_missing = context.mode == RunMode::kReadable
                                       ? WhenMissing::kFails
                                       : WhenMissing::kReadsAsEmpty;
  const bool for_source = context.mode == RunMode::kReadable;
  TroopWarnings told;
  table.troops = load_counted_records<TroopRecord>(
      {.name = kTroopsFile,
       .header = kHeader,
       .any_header_line = true,
       .empty_holds_none = true,
       .when_missing = when_missing,
       .found = &table.file_found},
      *context.reporter, [&](TokenReader& reader) {
        TroopLines lines;
        bool negative_face_word;
        TroopRecord troop = read_troop(reader, &lines, &negative_face_word);
        if (for_source) {
          check_troop_for_source(troop, lines, negative_face_word, context,
                                 &told);
        }
        return troop;
      });
  return table;
}

const TroopRecord* upgrade_target(const std::vector<TroopRecord>& troops,
                                  std::string_view field) {
  const int32_t number = parse_int32(field);
  if (number < 0 || static_cast<size_t>(number) >= troops.size()) {
    return nullptr;
  }
  return &troops[static_cast<size_t>(number)];
}

void resolve_troops(TroopTable& table, const ResolveContext& context) {
  if (context.mode == RunMode::kReadable) return;
  for (const TroopRecord& troop : table.troops) {
    // Only the text "0" means "no upgrade"; without a first target the
    // second is not looked at.
    if (troop.upgrade1 == "0") continue;
    for (const std::string* field : {&troop.upgrade1, &troop.upgrade2}) {
      if (*field == "0") break;
      if (upgrade_target(table.troops, *field) == nullptr) {
        report(*context.reporter, MessageId::kUpgradeOutOfRange,
               {MessageArg::input(troop.id), MessageArg::input(*field)});
      }
    }
  }
}
