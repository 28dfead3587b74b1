// Packed fields spelled with the headers' helper functions. Each formula
// below is the helper's own, as the headers define it (checked against real
// compiled files): a helper puts its argument into one bit window, and the
// spelling is right when the windows OR back to the field.
#include "tables/header_helpers.h"

#include <charconv>
#include <cstddef>
#include <iterator>

#include "base/text.h"

namespace {

// ---- Numbers ----

constexpr char kLowerDigits[] = "0123456789abcdef";
constexpr char kUpperDigits[] = "0123456789ABCDEF";

// Appends "0x" and the hexadecimal digits of `nibbles`, the least
// significant first, without leading zeros. One of them must not be 0.
void append_hex_nibbles(std::string& out, std::span<const uint8_t> nibbles) {
  size_t top = nibbles.size();
  while (top > 0 && nibbles[top - 1] == 0) --top;
  out.append("0x");
  while (top > 0) out.push_back(kLowerDigits[nibbles[--top]]);
}

void append_hex(std::string& out, uint64_t value) {
  uint8_t nibbles[16];
  for (size_t k = 0; k < std::size(nibbles); ++k) {
    nibbles[k] = static_cast<uint8_t>((value >> (4 * k)) & 0xF);
  }
  append_hex_nibbles(out, nibbles);
}

// Appends the shortest decimal text, from the lowest at or above
// `numerator` / `denominator` on, whose double `reads_back` accepts (as
// Python reads the literal). The floats of pack2f and pack4f stand for
// windows of 1/255, which three decimals always reach.
template <typename ReadsBack>
void append_shortest_decimal(std::string& out, int64_t numerator,
                             int64_t denominator, ReadsBack reads_back) {
  int64_t scale = 1;
  for (int decimals = 0; decimals <= 7; ++decimals, scale *= 10) {
    const int64_t lowest = (numerator * scale + denominator - 1) / denominator;
    // The next decimal as well, in case the double of the lowest falls just
    // below its exact value.
    for (int64_t digits = lowest; digits <= lowest + 1; ++digits) {
      char text[32];
      char* end = std::to_chars(text, std::end(text), digits / scale).ptr;
      if (decimals > 0) {
        *end++ = '.';
        int64_t fraction = digits % scale;
        for (int k = decimals - 1; k >= 0; --k) {
          end[k] = static_cast<char>('0' + fraction % 10);
          fraction /= 10;
        }
        end += decimals;
      }
      double value = 0;
      std::from_chars(text, end, value);
      if (reads_back(value)) {
        out.append(text, end);
        return;
      }
    }
  }
}

// ---- Item stats ----

constexpr uint64_t kItemTypeMask = 0xFF;
constexpr uint64_t kItemFood = 0x80000;  // itp_food
constexpr uint64_t kTypeHorse = 1;
constexpr uint64_t kTypeGoods = 11;
constexpr uint64_t kTypeShield = 7;
constexpr uint64_t kTypePistol = 16;
constexpr uint64_t kTypeMusket = 17;

// The item kinds whose windows have helpers of their own.
enum ItemClass { kBaseItem, kHorse, kShield, kFood, kGun, kItemClassCount };

ItemClass item_class(uint64_t item_flags) {
  switch (item_flags & kItemTypeMask) {
    case kTypeHorse: return kHorse;
    case kTypeShield: return kShield;
    case kTypePistol:
    case kTypeMusket: return kGun;
    case kTypeGoods: return (item_flags & kItemFood) != 0 ? kFood : kBaseItem;
    default: return kBaseItem;
  }
}

enum class StatForm { kWeight, kValue, kHitPoints, kDamage };

// One printed stat, in file order, with its helper by item class (an empty
// alias is the base helper).
struct StatWindow {
  int ItemStatWindows::*value;
  int width;
  StatForm form;
  std::string_view helpers[kItemClassCount];
};

// Bits 10 to 15 of the hit points are bits 0 to 5 of the swing damage.
constexpr int kSharedShift = 10;
constexpr int kSharedMask = 0x3F;

constexpr StatWindow kStatWindows[] = {
    {&ItemStatWindows::weight_quarters, 8, StatForm::kWeight, {"weight"}},
    {&ItemStatWindows::abundance, 8, StatForm::kValue, {"abundance"}},
    {&ItemStatWindows::head_armor, 8, StatForm::kValue,
     {"head_armor", {}, {}, "food_quality"}},
    {&ItemStatWindows::body_armor, 8, StatForm::kValue, {"body_armor"}},
    {&ItemStatWindows::leg_armor, 8, StatForm::kValue,
     {"leg_armor", {}, {}, {}, "accuracy"}},
    {&ItemStatWindows::difficulty, 8, StatForm::kValue, {"difficulty"}},
    {&ItemStatWindows::hit_points, 16, StatForm::kHitPoints, {"hit_points"}},
    {&ItemStatWindows::speed_rating, 8, StatForm::kValue,
     {"spd_rtng", "horse_maneuver"}},
    {&ItemStatWindows::missile_speed, 10, StatForm::kValue,
     {"shoot_speed", "horse_speed", "shield_height"}},
    {&ItemStatWindows::weapon_length, 10, StatForm::kValue,
     {"weapon_length", "horse_scale", "shield_width"}},
    {&ItemStatWindows::max_ammo, 8, StatForm::kValue, {"max_ammo"}},
    // A horse's charge is a thrust damage of type 0.
    {&ItemStatWindows::thrust_damage, 10, StatForm::kDamage,
     {"thrust_damage", "horse_charge"}},
    {&ItemStatWindows::swing_damage, 10, StatForm::kDamage, {"swing_damage"}},
};

constexpr std::string_view kDamageTypes[] = {"cut", "pierce", "blunt"};

void append_call(std::string& out, bool* first, std::string_view helper) {
  if (!*first) out.push_back('|');
  *first = false;
  out.append(helper).push_back('(');
}

// The weight in kilos, exactly the quarters that the game holds, in its
// shortest form ("0.25", "1.75", "3"): a decimal that only truncates back to
// them ("1.8" for 1.75) would say another weight than the game has. Every
// quarter is exact in a double, so int(4.0*w) gives the quarters again.
void append_weight(std::string& out, int quarters) {
  static constexpr std::string_view kQuarters[] = {"", ".25", ".5", ".75"};
  append_decimal(out, quarters / 4);
  out.append(kQuarters[quarters % 4]);
}

}  // namespace

bool append_item_stat_helpers(std::string& out, const ItemStatWindows& stats,
                              uint64_t item_flags) {
  for (const StatWindow& window : kStatWindows) {
    const int value = stats.*window.value;
    if (value < 0 || value >= (1 << window.width)) return false;
  }
  const ItemClass kind = item_class(item_flags);
  bool first = true;
  for (const StatWindow& window : kStatWindows) {
    int value = stats.*window.value;
    if (window.form == StatForm::kHitPoints) {
      value &= ~((stats.swing_damage & kSharedMask) << kSharedShift);
    }
    if (value == 0) continue;
    const int amount = value & 0xFF;
    const int type = value >> 8;
    // horse_charge(x) is thrust_damage(x, cut): a damage of another type
    // keeps the base helper.
    const bool charge = window.form == StatForm::kDamage &&
                        kind != kBaseItem && !window.helpers[kind].empty() &&
                        type == 0;
    const bool with_type = window.form == StatForm::kDamage && !charge;
    std::string_view helper = window.helpers[kind];
    if (helper.empty() || with_type) helper = window.helpers[kBaseItem];
    append_call(out, &first, helper);
    if (window.form == StatForm::kWeight) {
      append_weight(out, value);
    } else if (with_type) {
      append_decimal(out, amount);
      out.append(", ");
      if (type < static_cast<int>(std::size(kDamageTypes))) {
        out.append(kDamageTypes[type]);
      } else {
        append_decimal(out, type);
      }
    } else {
      append_decimal(out, value);
    }
    out.push_back(')');
  }
  if (first) out.push_back('0');
  return true;
}

// ---- Troops ----

namespace {

constexpr std::string_view kAttributePrefixes[] = {"str_", "agi_", "int_",
                                                   "cha_"};
// str_N ... cha_N exist for these N only.
constexpr uint64_t kLowestAttributeName = 3;
constexpr uint64_t kHighestAttributeName = 30;
constexpr uint64_t kByteMax = 0xFF;

// One 10-bit window each, one-handed lowest.
constexpr std::string_view kProficiencyHelpers[] = {
    "wp_one_handed", "wp_two_handed", "wp_polearm", "wp_archery",
    "wp_crossbow",   "wp_throwing",   "wp_firearm",
};
constexpr uint64_t kProficiencyMax = 0x3FF;

// The skills by their skl_ numbers, less the prefix.
constexpr std::string_view kSkillNames[] = {
    "trade",          "leadership",       "prisoner_management",
    "reserved_1",     "reserved_2",       "reserved_3",
    "reserved_4",     "persuasion",       "engineer",
    "first_aid",      "surgery",          "wound_treatment",
    "inventory_management", "spotting",   "pathfinding",
    "tactics",        "tracking",         "trainer",
    "reserved_5",     "reserved_6",       "reserved_7",
    "reserved_8",     "looting",          "horse_archery",
    "riding",         "athletics",        "shield",
    "weapon_master",  "reserved_9",       "reserved_10",
    "reserved_11",    "reserved_12",      "reserved_13",
    "power_draw",     "power_throw",      "power_strike",
    "ironflesh",      "reserved_14",      "reserved_15",
    "reserved_16",    "reserved_17",      "reserved_18",
};
// knows_<skill>_<n> exist for these n only.
constexpr uint64_t kHighestSkillName = 10;
constexpr size_t kSkillWords = 6;
constexpr size_t kSkillsPerWord = 8;
constexpr uint64_t kSkillWordMax = 0xFFFFFFFF;

constexpr int64_t kSceneFieldMax = 0xFFFFFF;
constexpr int64_t kSiteMask = 0xFFFF;
constexpr int kEntryShift = 16;

void append_bar(std::string& out, bool* first) {
  if (!*first) out.push_back('|');
  *first = false;
}

}  // namespace

bool append_troop_attribute_names(std::string& out,
                                  std::span<const uint64_t, 5> values) {
  for (uint64_t value : values) {
    if (value > kByteMax) return false;
  }
  bool first = true;
  uint64_t unnamed = 0;
  for (size_t k = 0; k < std::size(kAttributePrefixes); ++k) {
    const uint64_t value = values[k];
    if (value >= kLowestAttributeName && value <= kHighestAttributeName) {
      append_bar(out, &first);
      out.append(kAttributePrefixes[k]);
      append_decimal(out, static_cast<int64_t>(value));
    } else {
      unnamed |= value << (8 * k);
    }
  }
  if (values[4] != 0) {
    append_bar(out, &first);
    out.append("level(");
    append_decimal(out, static_cast<int64_t>(values[4]));
    out.push_back(')');
  }
  if (unnamed != 0) {
    append_bar(out, &first);
    append_hex(out, unnamed);
  }
  if (first) out.push_back('0');
  return true;
}

bool append_troop_proficiency_helpers(std::string& out,
                                      std::span<const uint64_t, 7> values) {
  for (uint64_t value : values) {
    if (value > kProficiencyMax) return false;
  }
  bool first = true;
  for (size_t k = 0; k < values.size(); ++k) {
    if (values[k] == 0) continue;
    append_bar(out, &first);
    out.append(kProficiencyHelpers[k]).push_back('(');
    append_decimal(out, static_cast<int64_t>(values[k]));
    out.push_back(')');
  }
  if (first) out.push_back('0');
  return true;
}

bool append_troop_skill_names(std::string& out,
                              std::span<const uint64_t, 6> words) {
  for (uint64_t word : words) {
    if (word > kSkillWordMax) return false;
  }
  bool first = true;
  uint8_t unnamed[kSkillWords * kSkillsPerWord] = {};
  bool any_unnamed = false;
  for (size_t skill = 0; skill < std::size(unnamed); ++skill) {
    const uint64_t level =
        (words[skill / kSkillsPerWord] >> (4 * (skill % kSkillsPerWord))) & 0xF;
    if (level == 0) continue;
    if (skill < std::size(kSkillNames) && level <= kHighestSkillName) {
      append_bar(out, &first);
      out.append("knows_").append(kSkillNames[skill]).push_back('_');
      append_decimal(out, static_cast<int64_t>(level));
    } else {
      unnamed[skill] = static_cast<uint8_t>(level);
      any_unnamed = true;
    }
  }
  if (any_unnamed) {
    append_bar(out, &first);
    append_hex_nibbles(out, unnamed);
  }
  if (first) out.push_back('0');
  return true;
}

std::string_view header_skill_name(int skill) {
  if (skill < 0 || skill >= static_cast<int>(std::size(kSkillNames))) return {};
  return kSkillNames[skill];
}

bool append_troop_scene_entry(std::string& out, int64_t field,
                              std::string_view site) {
  if (field < 0 || field > kSceneFieldMax) return false;
  if (site.empty() != ((field & kSiteMask) == 0)) return false;
  const int64_t entry = field >> kEntryShift;
  out.append(site);
  if (entry != 0) {
    if (!site.empty()) out.push_back('|');
    out.append("entry(");
    append_decimal(out, entry);
    out.push_back(')');
  } else if (site.empty()) {
    out.push_back('0');
  }
  return true;
}

// ---- Helpers of one bit window ----

namespace {

enum class Argument {
  kDecimal,  // the window's value
  kRating,   // 100 less the window's value
  kColour,   // the window's value as eight hexadecimal digits
};

struct WindowRow {
  WindowHelper helper;
  std::string_view name;
  int shift;
  int width;
  Argument argument;
  // Bits of the window that flag names spell when nothing else is set.
  uint64_t flag_bits;
};

// sokf_enforce_shadows, sokf_dont_move_agent_over, sokf_handle_as_flora and
// sokf_static_movement: bits 20, 21, 24 and 25 of the scene prop flags.
constexpr uint64_t kSceneFlagsInHitPoints = 0x33;

constexpr WindowRow kWindowRows[] = {
    {WindowHelper::kMaxPlayerRating, "max_player_rating", 8, 8,
     Argument::kRating, 0},
    {WindowHelper::kMenuTextColor, "menu_text_color", 32, 32,
     Argument::kColour, 0},
    {WindowHelper::kCarriesGoods, "carries_goods", 48, 8, Argument::kDecimal,
     0},
    {WindowHelper::kSprHitPoints, "spr_hit_points", 20, 8, Argument::kDecimal,
     kSceneFlagsInHitPoints},
    {WindowHelper::kSprUseTime, "spr_use_time", 28, 8, Argument::kDecimal, 0},
    {WindowHelper::kAcfAnimLength, "acf_anim_length", 24, 8,
     Argument::kDecimal, 0},
    {WindowHelper::kOther, "other", 20, 12, Argument::kDecimal, 0},
};

constexpr int64_t kRatingBase = 100;

}  // namespace

uint64_t append_window_helper(std::string& out, WindowHelper helper,
                              uint64_t field) {
  for (const WindowRow& row : kWindowRows) {
    if (row.helper != helper) continue;
    const uint64_t mask = (uint64_t{1} << row.width) - 1;
    const uint64_t value = (field >> row.shift) & mask;
    if (value == 0 || (value & ~row.flag_bits) == 0) return 0;
    out.append(row.name).push_back('(');
    switch (row.argument) {
      case Argument::kDecimal:
        append_decimal(out, static_cast<int64_t>(value));
        break;
      case Argument::kRating:
        append_decimal(out, kRatingBase - static_cast<int64_t>(value));
        break;
      case Argument::kColour:
        out.append("0x");
        for (int shift = row.width - 4; shift >= 0; shift -= 4) {
          out.push_back(kUpperDigits[(value >> shift) & 0xF]);
        }
        break;
    }
    out.push_back(')');
    return mask << row.shift;
  }
  return 0;
}

// ---- Animation sequences ----

namespace {

constexpr uint64_t kPackWordMax = 0xFFFFFFFF;
constexpr int64_t kByteScale = 255;

// The headers' get_byte(f): 0 for 0.0, else int(f * 255) held to 1..255.
int64_t get_byte(double f) {
  if (f == 0.0) return 0;
  const double scaled = f * static_cast<double>(kByteScale);
  if (scaled < 1) return 1;
  if (scaled >= kByteScale) return kByteScale;
  return static_cast<int64_t>(scaled);
}

void append_byte_float(std::string& out, int64_t byte) {
  if (byte == 0) {
    out.push_back('0');
    return;
  }
  append_shortest_decimal(out, byte, kByteScale, [byte](double f) {
    return get_byte(f) == byte;
  });
}

}  // namespace

bool append_pack_floats(std::string& out, uint64_t word) {
  if (word == 0 || word > kPackWordMax) return false;
  const size_t count = (word >> 16) == 0 ? 2 : 4;
  out.append(count == 2 ? "pack2f(" : "pack4f(");
  for (size_t k = 0; k < count; ++k) {
    if (k > 0) out.append(", ");
    append_byte_float(out, static_cast<int64_t>((word >> (8 * k)) & 0xFF));
  }
  out.push_back(')');
  return true;
}
