#ifndef MSREVERSE_CONVERTERS_ITEMS_H_
#define MSREVERSE_CONVERTERS_ITEMS_H_

// item_kinds1.txt -> module_items.py (mode 3).

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "converters/triggers.h"

// A header and a count, then per item:
//   " itm_ID NAME NAME MESHES " and per mesh " MESH BITS ", then
//   " FLAGS CAPABILITIES VALUE MODIFIERS" and the thirteen stats, on one line;
//   " FACTION_COUNT", the factions line " F1 F2 ..." (present whenever the
//   source has the factions field, even an empty one), and the item's
//   simple trigger list.
// The file is read as the game reads it, as tokens, except for the item
// line where it keeps the compiler's layout: the mesh names are raw and may
// hold blanks, so that line is read from both ends, seventeen numbers from
// the right, the fixed fields from the left and the mesh groups in between.

struct ItemMesh {
  std::string name;  // raw
  std::string bits;  // the modifier bits it stands for, a decimal text
};

// The thirteen stats that the compiler prints from an item's one packed
// number, as the header's helpers take them back: every value within its
// bit window, so that the helpers joined by "|" give that number again.
struct ItemStats {
  int weight_quarters = 0;  // weight(w) with w = quarters / 4
  int abundance = 0;        // 0 stands for the default, printed as 100
  int head_armor = 0;
  int body_armor = 0;
  int leg_armor = 0;
  int difficulty = 0;
  // Bits 40 to 55 of the number and bits 50 to 59: the six bits that they
  // share stand in one of the two (see read_item_stats).
  int hit_points = 0;
  int speed_rating = 0;
  int missile_speed = 0;
  int weapon_length = 0;
  int max_ammo = 0;
  int thrust_damage = 0;  // amount | type << 8
  int swing_damage = 0;   // amount | type << 8
};

// What reading the printed stats found that a rebuild cannot give back.
struct ItemStatsLoss {
  // The printed hit points lack the six bits that they share with the swing
  // damage (files of another compiler): the swing damage keeps them.
  bool hit_points = false;
  // A weight that is no multiple of 0.25 from 0 to 63.75 in "%f", an
  // abundance of 0 or a value beyond its bit window: cut to what the window
  // holds.
  bool range = false;
};

// Reads the thirteen printed stats (weight to swing damage, in file order)
// into `stats` and notes in `loss` what cannot come back. The bits that the
// hit points share with the swing damage go to the swing damage, unless the
// hit points have low bits of their own and the swing damage is below 8 with
// no damage type (a shield of 1200 hit points). The weight is a "%f" text
// (the loader reads other spellings by their value), every other field an
// integer as "%d" prints one that fits in 64 bits; returns false for
// anything else, leaving `stats` partly filled.
bool read_item_stats(std::span<const std::string_view> printed,
                     ItemStats* stats, ItemStatsLoss* loss);

// Appends the stats as the header's helpers joined by "|", in file order,
// leaving out those that add no bits ("0" when none is left):
// "weight(1.75)|spd_rtng(98)|weapon_length(70)|swing_damage(14, 2)".
void append_item_stats(std::string& out, const ItemStats& stats);

struct ItemRecord {
  std::string id;    // without "itm_"
  std::string name;  // the first of the two copies
  std::vector<ItemMesh> meshes;
  std::string flags;
  std::string capabilities;
  std::string value;
  std::string modifiers;
  ItemStats stats;
  std::vector<SimpleTrigger> triggers;
  bool has_factions = false;          // the source has the factions field
  std::vector<std::string> factions;  // decimal texts, faction positions
};

// Reads the file as tokens (base/tokens.h), its item lines by the
// compiler's layout where they keep it, and exactly the items that its
// count announces; what follows them is told and not read. A faction count
// of 0 stands for an empty factions field where the next line holds no
// token (the compiler's empty factions line), else for none. Throws the
// file's format error at the first token that the item does not take, and
// the cut-short error when the file ends inside an item. Reports, once each
// and naming the first item concerned: names whose two copies differ (the
// first is kept), ids that the compiler's identifier rule would change,
// hit points without the swing damage's bits, and other stats that this
// compiler cannot print.
std::vector<ItemRecord> load_items(const LoadContext& context);
void resolve_items(std::vector<ItemRecord>& items,
                   const ResolveContext& context);

// The source: `items = [...]` of [id, name, meshes, flags, capabilities,
// value, stats, modifiers, triggers, factions] lists, the last two only
// where the item has them (the factions field needs the triggers field).
// The factions are written as ID constants where one names the faction.
OutputFile write_module_items(const std::vector<ItemRecord>& items,
                              const WriteContext& context);

#endif  // MSREVERSE_CONVERTERS_ITEMS_H_
