#ifndef MSREVERSE_CONVERTERS_ITEMS_H_
#define MSREVERSE_CONVERTERS_ITEMS_H_

// item_kinds1.txt -> module_items.py (mode 3).

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "converters/triggers.h"
#include "tables/header_helpers.h"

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
// bit window, so that the helpers joined by "|" give that number again. The
// hit points (bits 40 to 55) and the swing damage (bits 50 to 59) share six
// bits, which stand in one of the two (see read_item_stats).
using ItemStats = ItemStatWindows;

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
// The fields read as the authors write them: the name with a blank for each
// "_" (the compiler turns blanks into "_" again; the id and the mesh names
// keep theirs), the flags, the capabilities, the modifier bits and each
// mesh's bits by the headers' names ("itp_type_one_handed_wpn|itp_primary",
// "ixmesh_carry|imodbit_large_bag"), bits that no name covers as one hex
// number in the same expression, a field beyond 64 bits as its number; the
// stats by the helpers that fit the item's type ("weight(1.75)|
// horse_speed(40)|swing_damage(14, blunt)"). The factions are written as ID
// constants where one names the faction.
OutputFile write_module_items(const std::vector<ItemRecord>& items,
                              const WriteContext& context);

#endif  // MSREVERSE_CONVERTERS_ITEMS_H_
