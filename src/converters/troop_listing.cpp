// The troop listing of modes 0 and 1, a text for reading only.
//
// It keeps the numbers of the file, spells the number lines as the header's
// expressions and the face keys in hexadecimal, and names the upgrade
// targets.
#include <cstdint>
#include <iterator>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "converters/troops.h"
#include "converters/source_imports.h"
#include "base/output.h"
#include "base/text.h"

namespace {

// One term of a troop expression: the text before and after its number.
struct Term {
  std::string_view before;
  std::string_view after;
};

constexpr Term kProficiencyTerms[] = {
    {"wp_one_handed(", ")"}, {"wp_two_handed(", ")"}, {"wp_polearm(", ")"},
    {"wp_archery(", ")"},    {"wp_crossbow(", ")"},   {"wp_throwing(", ")"},
    {"wp_firearm(", ")"},
};
constexpr Term kAttributeTerms[] = {
    {"(", ")"}, {"(", "<<8)"}, {"(", "<<16)"}, {"(", "<<24)"}, {"level(", ")"},
};
// Each skill number is one 32-bit word of the packed skill levels.
constexpr Term kSkillTerms[] = {
    {"(", ")"},     {"(", "<<32)"},  {"(", "<<64)"},
    {"(", "<<96)"}, {"(", "<<128)"}, {"(", "<<160)"},
};
static_assert(std::size(kProficiencyTerms) == kProficiencyCount);
static_assert(std::size(kAttributeTerms) == kAttributeCount);
static_assert(std::size(kSkillTerms) == kSkillWords);

// The terms filled with the numbers in order, joined by "|".
void append_terms(std::string& out, std::span<const Term> terms,
                  std::span<const int64_t> numbers) {
  for (size_t i = 0; i < terms.size(); ++i) {
    if (i > 0) out.push_back('|');
    out.append(terms[i].before);
    append_decimal(out, numbers[i]);
    out.append(terms[i].after);
  }
}

// "0x" and the words of a face code, 16 hex digits each, the first word
// first.
void append_face_key(std::string& out, std::span<const uint64_t> words) {
  static constexpr char kDigits[] = "0123456789ABCDEF";
  out.append("0x");
  for (uint64_t word : words) {
    for (int shift = 60; shift >= 0; shift -= 4) {
      out.push_back(kDigits[(word >> shift) & 0xF]);
    }
  }
}

// The inventory as the listing shows it: the line that the compiler writes
// for the pairs (padded with empty slots to 64, words apart at single
// blanks) cut at " 0", each piece without its blanks. That leaves one piece
// per slot whose modifier is 0, and the items of a non-zero modifier
// together with it.
std::vector<std::string> inventory_pieces(const TroopRecord& troop) {
  std::string line;
  const auto append_slot = [&line](const InventorySlot& slot) {
    if (!line.empty()) line.push_back(' ');
    append_decimal(line, slot.item);
    line.push_back(' ');
    append_decimal(line, slot.modifier);
  };
  for (const InventorySlot& slot : troop.inventory) append_slot(slot);
  for (size_t k = troop.inventory.size(); k < kInventoryPairs; ++k) {
    append_slot(InventorySlot());
  }
  std::vector<std::string> pieces;
  split_line(line, " 0", &pieces);
  for (std::string& piece : pieces) piece = std::string(trim_blanks(piece));
  return pieces;
}

// The id of the troop that an upgrade field names, or the field's number
// when it names none (resolve_troops has told that).
std::string_view upgrade_name(const std::vector<TroopRecord>& troops,
                              const std::string& field) {
  const TroopRecord* target = upgrade_target(troops, field);
  return target != nullptr ? std::string_view(target->id)
                           : std::string_view(field);
}

// "upgrade(troops,ID,TARGET)" or "upgrade2(troops,ID,TARGET1,TARGET2)";
// nothing for a troop without upgrades. Only the text "0" means "no
// upgrade"; without a first target the second is not looked at, and
// whether there is a second is decided on its field (the id that the field
// names may itself read "0").
void append_upgrade_statement(std::string& out, const TroopRecord& troop,
                              const std::vector<TroopRecord>& troops) {
  if (troop.upgrade1 == "0") return;
  const bool two_targets = troop.upgrade2 != "0";
  out.append(two_targets ? "upgrade2(troops," : "upgrade(troops,");
  append_quoted(out, troop.id);
  out.push_back(',');
  append_quoted(out, upgrade_name(troops, troop.upgrade1));
  if (two_targets) {
    out.push_back(',');
    append_quoted(out, upgrade_name(troops, troop.upgrade2));
  }
  out.append(")\n");
}

bool face_code_is_zero(std::span<const uint64_t> words) {
  for (uint64_t word : words) {
    if (word != 0) return false;
  }
  return true;
}

void append_troop(std::string& out, const TroopRecord& troop) {
  out.append("#=====================New Troop Begin=====================\n");

  out.append("  [");
  append_quoted(out, troop.id);
  out.push_back(',');
  append_quoted(out, troop.name);
  out.push_back(',');
  append_quoted(out, troop.plural_name);
  // The number fields stand bare, as "%d" spells them; they are written as
  // readable text all the same, so that the listing stays valid UTF-8
  // whatever a record holds.
  for (const std::string* field :
       {&troop.flags, &troop.scene, &troop.reserved, &troop.faction}) {
    out.push_back(',');
    append_readable_text(out, *field);
  }
  out.append(",\n");

  // Empty slots ("-1") are dropped; the comma after a piece depends only on
  // its position, so a list ending in empty slots keeps a trailing comma.
  out.append("  [");
  const std::vector<std::string> pieces = inventory_pieces(troop);
  for (size_t j = 0; j < pieces.size(); ++j) {
    if (pieces[j] == "-1") continue;
    append_readable_text(out, pieces[j]);
    if (j + 1 != pieces.size()) out.push_back(',');
  }
  out.append("],\n");

  out.append("  ");
  append_terms(out, kAttributeTerms, troop.attributes);
  out.push_back(',');
  append_terms(out, kProficiencyTerms, troop.proficiencies);
  out.append(",\n  ");
  append_terms(out, kSkillTerms, troop.skill_words);
  out.append(",\n");

  // The second face key is left out when it is all zeros.
  const std::span<const uint64_t> words(troop.face_words);
  out.append("  ");
  append_face_key(out, words.first(kFaceCodeWords));
  if (!face_code_is_zero(words.subspan(kFaceCodeWords))) {
    out.push_back(',');
    append_face_key(out, words.subspan(kFaceCodeWords));
  }
  if (troop.image != "0") {
    out.push_back(',');
    append_readable_text(out, troop.image);
  }
  out.append("],\n");
}

}  // namespace

OutputFile write_troop_listing(const TroopTable& table) {
  std::string out("import random\n\n");
  append_imports(out,
                 {"header_common", "header_items", "header_troops",
                  "header_skills", "ID_factions", "ID_items", "ID_scenes"},
                 ImportsEnd::kBlankLine, "\ntroops = [\n");
  for (const TroopRecord& troop : table.troops) append_troop(out, troop);
  out.append("]\n\n");
  for (const TroopRecord& troop : table.troops) {
    append_upgrade_statement(out, troop, table.troops);
  }
  // The listing is a text for reading, but it reads as a source and quotes
  // its texts as one: the same coding line tells editors, and Python when a
  // modder takes entries into a source, that they are UTF-8.
  return {std::string(troop_listing_name()), std::move(out),
          /*python_source=*/true};
}

OutputFile write_troops(const TroopTable& table, const WriteContext& context) {
  return context.mode == RunMode::kReadable
             ? write_module_troops(table, context)
             : write_troop_listing(table);
}
