// module_troops.py of mode 3, which the compiler turns into troops.txt.
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/output.h"
#include "base/text.h"
#include "converters/troops.h"
#include "converters/layout.h"
#include "converters/source_imports.h"
#include "tables/field_spelling.h"
#include "tables/header_helpers.h"

namespace {

// Where the entry point starts in the scene field (the header's
// tsf_entry_bits); the scene number is below it.
constexpr unsigned kSceneEntryShift = 16;

// A non-negative integer of any width, built by OR-ing words in at bit
// offsets, written as a hexadecimal literal.
class PackedNumber {
 public:
  void add(uint64_t word, unsigned shift) {
    const size_t limb = shift / 32;
    const unsigned offset = shift % 32;
    if (limbs_.size() < limb + 4) limbs_.resize(limb + 4, 0);
    // The word spread over up to three 32-bit limbs.
    limbs_[limb] |= static_cast<uint32_t>(word << offset);
    limbs_[limb + 1] |= static_cast<uint32_t>(word >> (32 - offset));
    if (offset > 0)
      limbs_[limb + 2] |= static_cast<uint32_t>(word >> (64 - offset));
  }

  void append_to(std::string& out) const {
    size_t top = limbs_.size();
    while (top > 0 && limbs_[top - 1] == 0) --top;
    if (top == 0) {
      out.push_back('0');
      return;
    }
    static constexpr char kDigits[] = "0123456789abcdef";
    out.append("0x");
    bool leading = true;
    for (size_t i = top; i-- > 0;) {
      for (int shift = 28; shift >= 0; shift -= 4) {
        const unsigned digit = (limbs_[i] >> shift) & 0xF;
        if (leading && digit == 0) continue;
        leading = false;
        out.push_back(kDigits[digit]);
      }
    }
  }

 private:
  std::vector<uint32_t> limbs_;  // least significant first
};

// The numbers, each `bits` wide (masked to them, a negative one as its
// two's complement), the first lowest.
template <size_t N>
void append_packed(std::string& out, const std::array<int64_t, N>& numbers,
                   unsigned bits) {
  PackedNumber number;
  const uint64_t mask = bits >= 64 ? UINT64_MAX : (uint64_t{1} << bits) - 1;
  for (size_t k = 0; k < N; ++k) {
    number.add(static_cast<uint64_t>(numbers[k]) & mask,
               static_cast<unsigned>(k * bits));
  }
  number.append_to(out);
}

// A face code: its words, the first the most significant.
void append_face_code(std::string& out, std::span<const uint64_t> words) {
  PackedNumber number;
  for (size_t k = 0; k < words.size(); ++k) {
    const size_t below = words.size() - 1 - k;
    number.add(words[k], static_cast<unsigned>(kFaceKeyWordBits * below));
  }
  number.append_to(out);
}

// The values as the header helpers take them, a negative one as a value
// beyond every helper's range.
template <size_t N>
std::array<uint64_t, N> helper_values(const std::array<int64_t, N>& values) {
  std::array<uint64_t, N> unsigned_values;
  for (size_t k = 0; k < N; ++k) {
    unsigned_values[k] = static_cast<uint64_t>(values[k]);
  }
  return unsigned_values;
}

// The attributes: "str_9|agi_8|int_4|cha_4|level(12)" by the headers' names,
// or where a value lies beyond the names' reach (an attribute above a byte,
// a level above 255, which level() would clamp), strength, agility,
// intelligence and charisma a byte each and the level from its shift on,
// as one integer.
void append_attributes(std::string& out, const TroopRecord& troop) {
  if (append_troop_attribute_names(out, helper_values(troop.attributes))) {
    return;
  }
  PackedNumber number;
  constexpr uint64_t kByteMask = (uint64_t{1} << kAttributeBits) - 1;
  for (size_t k = 0; k < kByteAttributes; ++k) {
    number.add(static_cast<uint64_t>(troop.attributes[k]) & kByteMask,
               static_cast<unsigned>(kAttributeBits * k));
  }
  number.add(static_cast<uint64_t>(troop.attributes[kByteAttributes]),
             kLevelShift);
  number.append_to(out);
}

// The items, the first word of each pair. A line of exactly 64 pairs ends
// in empty slots, which the compiler writes again: those are left out,
// whatever their modifiers (the loader has told a non-zero one).
void append_inventory(std::string& out, const TroopRecord& troop,
                      const IdConstants& items) {
  std::span<const InventorySlot> slots(troop.inventory);
  if (slots.size() <= kInventoryPairs) {
    while (!slots.empty() && slots.back().item == kNoItem) {
      slots = slots.first(slots.size() - 1);
    }
  }
  out.push_back('[');
  for (size_t k = 0; k < slots.size(); ++k) {
    if (k > 0) out.append(", ");
    append_id_constant(out, items, slots[k].item);
  }
  out.push_back(']');
}

// The proficiencies by wp_one_handed(N) ... wp_firearm(N), or as one integer
// where one lies beyond its 10 bits.
void append_proficiencies(std::string& out, const TroopRecord& troop) {
  if (!append_troop_proficiency_helpers(out,
                                        helper_values(troop.proficiencies))) {
    append_packed(out, troop.proficiencies, kProficiencyBits);
  }
}

// The skills by knows_<skill>_<n>, or as one integer where a word lies
// beyond its 32 bits.
void append_skills(std::string& out, const TroopRecord& troop) {
  if (!append_troop_skill_names(out, helper_values(troop.skill_words))) {
    append_packed(out, troop.skill_words, kSkillWordBits);
  }
}

// A field of flags, a "%d" text: by the headers' names where it holds a
// value of 64 bits, else as the number it is.
void append_flags(std::string& out, const std::string& field) {
  if (const std::optional<uint64_t> value = unsigned_value(field)) {
    append_field_spelling(out, RecordField::kTroopFlags, *value);
  } else {
    out.append(field);
  }
}

void append_number_field(std::string& out, const IdConstants& constants,
                         const std::string& field) {
  append_id_constant(out, constants, parse_int64(field));
}

// A field where 0 means "none" (the scene, the upgrades): 0 is written as
// 0, not as the record at position 0, which compiles alike but reads wrong.
void append_optional_field(std::string& out, const IdConstants& constants,
                           const std::string& field) {
  if (field == "0") {
    out.push_back('0');
  } else {
    append_number_field(out, constants, field);
  }
}

// The scene field as the authors write it, "scn_town_5_arena|entry(52)":
// the scene's ID constant where one names it, else its number, in bits 0
// to 15, entry(n) for the entry point in bits 16 to 23, and bits above them
// as one hex number; a field that is no 64-bit value as the number field it
// is.
void append_scene(std::string& out, const IdConstants& scenes,
                  const std::string& field) {
  const std::optional<uint64_t> value = unsigned_value(field);
  if (!value) {
    append_optional_field(out, scenes, field);
    return;
  }
  const auto spell = [&scenes](std::string& text, FieldWindow window,
                               uint64_t bits) {
    if (window == FieldWindow::kTroopSceneNumber) {
      append_id_constant(text, scenes, static_cast<int64_t>(bits));
      return true;
    }
    // entry(n) alone: the field of that entry point and no scene.
    return window == FieldWindow::kTroopEntryPoint && bits != 0 &&
           append_troop_scene_entry(
               text, static_cast<int64_t>(bits) << kSceneEntryShift, {});
  };
  append_field_spelling(out, RecordField::kTroopScene, *value,
                        {.spell_window = spell});
}

}  // namespace

OutputFile write_module_troops(const TroopTable& table,
                               const WriteContext& context) {
  const ModuleIds& ids = *context.ids;
  const IdConstants& items = ids.by_tag[kItemTag];
  const IdConstants& troops = ids.by_tag[kTroopTag];
  const IdConstants& factions = ids.by_tag[kFactionTag];
  const IdConstants& scenes = ids.by_tag[kSceneTag];
  // Reserved up front, above what a troop's lines take, so that the text
  // never passes through a copy of twice its size as it grows; the pages
  // that it does not fill are never touched.
  size_t estimate = 512;
  for (const TroopRecord& troop : table.troops) {
    estimate += 1024 + 2 * (troop.id.size() + troop.name.size() +
                            troop.plural_name.size() + troop.image.size()) +
                64 * troop.inventory.size();
  }
  std::string out;
  out.reserve(estimate);
  append_imports(out,
                 {"header_common", "header_troops", "header_skills",
                  "ID_factions", "ID_items", "ID_scenes", "ID_troops"},
                 ImportsEnd::kBlankLine, "troops = [\n");
  for (const TroopRecord& troop : table.troops) {
    out.append("    [");
    append_quoted(out, troop.id);
    out.append(", ");
    // The compiler writes the names' blanks as "_"; the id keeps its own.
    append_quoted_with_blanks(out, troop.name);
    out.append(", ");
    append_quoted_with_blanks(out, troop.plural_name);
    out.append(", ");
    append_flags(out, troop.flags);
    out.append(", ");
    append_scene(out, scenes, troop.scene);
    out.append(", ").append(troop.reserved).append(", ");
    append_number_field(out, factions, troop.faction);
    out.append(",\n        ");
    append_inventory(out, troop, items);
    out.append(",\n        ");
    append_attributes(out, troop);
    out.append(", ");
    append_proficiencies(out, troop);
    out.append(", ");
    append_skills(out, troop);
    out.append(",\n        ");
    const std::span<const uint64_t> face_words(troop.face_words);
    append_face_code(out, face_words.first(kFaceCodeWords));
    out.append(", ");
    append_face_code(out, face_words.subspan(kFaceCodeWords));
    out.append(",\n        ");
    // An image "0" is the number the source gave; any other is a text.
    if (troop.image == "0") {
      out.push_back('0');
    } else {
      append_quoted(out, troop.image);
    }
    out.append(", ");
    append_optional_field(out, troops, troop.upgrade1);
    out.append(", ");
    append_optional_field(out, troops, troop.upgrade2);
    out.append("],\n");
  }
  out.append("]\n");
  return {"module_troops.py", std::move(out)};
}
