#ifndef MSREVERSE_TABLES_HEADER_HELPERS_H_
#define MSREVERSE_TABLES_HEADER_HELPERS_H_

// Packed fields spelled with the helper functions of the game maker's
// header files, as authors write them: "weight(1.5)|abundance(90)",
// "str_9|agi_8|level(12)", "scn_town_5_arena|entry(52)", "pack2f(0.4, 0.9)".
// Every spelling, evaluated by Python under the headers, gives back exactly
// the bits that the compiler reads from the field. Where no spelling does,
// a function appends nothing and says so, and the caller keeps its number.
// Only names and helpers that the headers define are ever written (the
// headers' names, checked against real compiled files); the module-defined
// helpers that authors also use (wp(x), wpe, knows_common, def_attrib, ...)
// never are. Nothing here allocates beyond what it appends to `out`.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

// ---- Item stats (the thirteen printed stats of item_kinds1.txt) ----

// The thirteen stats as the items loader holds them, each within its bit
// window of the packed number (widths in brackets).
struct ItemStatWindows {
  int weight_quarters = 0;  // [8] the weight in quarter kilos
  int abundance = 0;        // [8] 0 is the default, printed as 100
  int head_armor = 0;       // [8]
  int body_armor = 0;       // [8]
  int leg_armor = 0;        // [8]
  int difficulty = 0;       // [8]
  int hit_points = 0;       // [16] bits 40 to 55; see below
  int speed_rating = 0;     // [8]
  int missile_speed = 0;    // [10]
  int weapon_length = 0;    // [10]
  int max_ammo = 0;         // [8]
  int thrust_damage = 0;    // [10] amount | type << 8
  int swing_damage = 0;     // [10] amount | type << 8, bits 50 to 59
};

// Appends the stats as helpers joined by "|", in file order, each window
// that is not 0 once: "weight(1.75)|spd_rtng(98)|weapon_length(70)|
// swing_damage(14, blunt)", or "0" when every window is 0. The number that
// the spelling stands for is the OR of every window at its bits.
//
// The helper of a window follows the item type in the low byte of
// `item_flags`: a horse has horse_maneuver, horse_speed, horse_scale and
// horse_charge (this last only for a thrust damage of type 0, else
// thrust_damage), a good with itp_food has food_quality, a shield
// shield_width and shield_height, a pistol or musket accuracy; every other
// window and type has the base helper. A damage type is spelled cut,
// pierce or blunt, type 3 (which has no name) as the number. The weight is
// exactly its quarters in kilos, in the shortest form ("weight(1.75)" for 7
// quarters, "weight(3)", "weight(0.25)"), which int(4.0*w) takes back to
// them. The hit points share bits 50 to 55 with
// the swing damage: bits that the swing damage already sets are left out
// of hit_points, so "hit_points(480)|swing_damage(14, blunt)" stands for
// both a holding of 480 and one of 14816 (480 and the shared bits) hit
// points. Returns false, appending nothing, when a stat lies beyond its
// window (a negative value included).
bool append_item_stat_helpers(std::string& out, const ItemStatWindows& stats,
                              uint64_t item_flags);

// ---- Troops ----

// Appends the attribute field of `values` (strength, agility, intelligence,
// charisma, level as the troops loader holds them): "str_9|agi_8|int_4|
// cha_4|level(12)". A byte of 0 and a level of 0 are left out; an
// attribute byte that no name spells (1, 2 or above 30) goes into one
// hexadecimal number at the end of the same expression ("str_7|level(2)|
// 0x1f0200"), or "0" when nothing is left. The names carry the headers'
// bignum in bit 126 and level() one in bit 158; the troops step reads
// only bits 0 to 39, where the spelling equals the field. Returns false,
// appending nothing, for an attribute above 255 or a level above 255
// (which level() would clamp).
bool append_troop_attribute_names(std::string& out,
                                  std::span<const uint64_t, 5> values);

// Appends the seven proficiencies of `values` (one-handed to firearm) as
// "wp_one_handed(N)|wp_two_handed(N)|wp_polearm(N)|wp_archery(N)|
// wp_crossbow(N)|wp_throwing(N)|wp_firearm(N)", the proficiencies of 0 left
// out, or "0" when all are 0. Never wp(N): that helper is the module's
// own, not the headers'. Returns false, appending nothing, for a value
// above 1023.
bool append_troop_proficiency_helpers(std::string& out,
                                      std::span<const uint64_t, 7> values);

// Appends the six skill words of `words` (32 bits each, skill k in bits
// 4k to 4k+3 of the whole) as "knows_<skill>_<n>" names in skill order:
// "knows_trade_2|knows_riding_3". A level of 0 is left out; a level from 11
// to 15, or any level of a skill without a name (42 to 47), goes into one
// hexadecimal number at the end of the same expression; "0" when nothing
// is left. Returns false, appending nothing, for a word above 32 bits.
bool append_troop_skill_names(std::string& out,
                              std::span<const uint64_t, 6> words);

// The name of skill `skill` less its "skl_" prefix ("trade" for 0,
// "reserved_1" for 3), or an empty text for a number that no skill has.
std::string_view header_skill_name(int skill);

// Appends the troop scene field `field`: `site`, the caller's spelling of
// the scene number in bits 0 to 15 (a scene's ID constant or a number; an
// empty text when those bits are 0), then "|entry(n)" for the entry point
// in bits 16 to 23 when it is not 0: "scn_town_5_arena|entry(52)",
// "entry(3)", or "0" when the field is 0. Returns false, appending
// nothing, for a field outside 0 to 0xffffff, and for a `site` that is
// empty while bits 0 to 15 are not 0 or not empty while they are.
bool append_troop_scene_entry(std::string& out, int64_t field,
                              std::string_view site);

// ---- Helpers of one bit window inside a field of flags ----

enum class WindowHelper {
  kMaxPlayerRating,  // faction flags, bits 8..15: max_player_rating(r)
  kMenuTextColor,    // menu flags, bits 32..63: menu_text_color(0xAARRGGBB)
  kCarriesGoods,     // party and template flags, bits 48..55: carries_goods(x)
  kSprHitPoints,     // scene prop flags, bits 20..27: spr_hit_points(x)
  kSprUseTime,       // scene prop flags, bits 28..35: spr_use_time(x)
  kAcfAnimLength,    // action flags, bits 24..31: acf_anim_length(x)
  kOther,            // dialog partner field, bits 20..31: other(t)
};

// Appends the helper of `helper` for its window of `field` and returns the
// bits of `field` that the helper stands for; the caller spells the other
// bits with flag names or a number and joins them with "|". Appends
// nothing and returns 0 when the window is 0. The faction rating is
// r = 100 - byte (-155 to 100; a byte of 0 is r = 100, the default). The
// scene prop hit points are left to the flags (returns 0) when the window
// holds nothing but the bits of sokf_enforce_shadows,
// sokf_dont_move_agent_over, sokf_handle_as_flora and sokf_static_movement,
// which lie inside it. Bits 56 to 63 of a party are never spelled here:
// carries_gold() cannot run under the headers.
uint64_t append_window_helper(std::string& out, WindowHelper helper,
                              uint64_t field);

// ---- Animation sequences ----

// Appends the pack word `word` of an animation sequence as
// "pack2f(a, b)" when its bytes 2 and 3 are 0, else as
// "pack4f(a, b, c, d)", each float the shortest decimal f that the
// headers' get_byte(f) turns back into its byte (byte 0 as "0", 255 as
// "1", 102 as "0.4"). Returns false, appending nothing, for a word of 0
// (the default, written as the caller's number or left out) and for one
// beyond 32 bits.
bool append_pack_floats(std::string& out, uint64_t word);

#endif  // MSREVERSE_TABLES_HEADER_HELPERS_H_
